#include "support/NormalUser.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

}  // namespace

int InChildAsNormalUser(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        const bool root = ::getuid() == 0;
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 ||
                     ::setuid(Nobody) != 0)) {
            ::_exit(CouldNotChangeUser);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
