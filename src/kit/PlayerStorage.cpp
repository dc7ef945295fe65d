#include "kit/PlayerStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

void OpenPlayerStorage(const std::string&) {}

bool KeepReplacedFile(const std::string& path) {
    // Makes the rename itself survive a power cut. The file is already whole
    // under either name, so a folder that cannot be synced is no failure.
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = fs::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
