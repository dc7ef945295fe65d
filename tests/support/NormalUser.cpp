/*
 * Forks, becomes the given user in the child when running as root, runs the body there and hands
 * its exit code back to the parent through waitpid.
 */
#include "support/NormalUser.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

int InChildAsNormalUser(const std::function<int()>& body, NormalUser user) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        const bool root = ::getuid() == 0;
        // Supplementary groups are dropped and the group is set before the user, since after
        // setresuid the child can no longer change them.
        if (root && (::setgroups(0, nullptr) != 0 ||
                     ::setresgid(user.gid, user.gid, user.gid) != 0 ||
                     ::setresuid(user.uid, user.uid, user.uid) != 0)) {
            ::_exit(CouldNotChangeUser);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, the same value as a failed fork.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
