#include "kit/sdl/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "kit/FileStore.h"

namespace fs = std::filesystem;

namespace {

// The folder with every link in its path resolved, so two ways to the same
// folder take the same lock and the open below never has a link to follow.
std::string RealFolder(const std::string& folder) {
    std::error_code error;
    const fs::path real = fs::canonical(folder.empty() ? "." : folder, error);
    return error ? folder : real.string();
}

}  // namespace

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);
}

bool InstanceLock::Acquire(const std::string& folder) {
    if (fd_ >= 0) return true;
    // The save folder is made here rather than at the first write, so a first
    // run is guarded like any other.
    MakeFolders(folder);
    const std::string real = RealFolder(folder);
    const int fd = open(real.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return true;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return !held;
    }
    fd_ = fd;
    return true;
}
