/*
 * ThisProcessInputs gathers the executable's folder, the environment and the home folder once.
 * FindPlaces then applies the precedence to those inputs alone. It touches the disk only to look
 * for data/ and to test write access to the executable folder.
 */
#include "kit/PlaceFinder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* GameFolderName = "verdelune";

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// Creating a file in a folder needs both write and search permission on that folder.
bool CanWrite(const fs::path& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

std::string UserSaveFolder(const PlaceInputs& inputs) {
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (!inputs.xdgDataHome.empty() && inputs.xdgDataHome.front() == '/') {
        return (fs::path(inputs.xdgDataHome) / GameFolderName).string();
    }
    return (fs::path(inputs.home) / ".local" / "share" / GameFolderName).string();
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    // When HOME is unset or empty, the password entry of the real user supplies the home folder,
    // and failing that the root folder is used.
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    return "/";
}

}  // namespace

Places FindPlaces(const PlaceInputs& inputs) {
    if (!inputs.dataOverride.empty()) return {inputs.dataOverride, UserSaveFolder(inputs)};
    if (!inputs.executableFolder.empty()) {
        const fs::path beside = fs::path(inputs.executableFolder) / "data";
        if (IsFolder(beside)) {
            // When the executable's folder cannot be written, the data still comes from beside the
            // executable, but the player's files go to the user's data folder.
            const std::string saves = CanWrite(inputs.executableFolder) ? inputs.executableFolder
                                                                         : UserSaveFolder(inputs);
            return {beside.string(), saves};
        }
    }
    return {inputs.installedData, UserSaveFolder(inputs)};
}

PlaceInputs ThisProcessInputs() {
    PlaceInputs inputs;
    std::error_code error;
    // /proc/self/exe names the running binary on Linux. When it cannot be read, executableFolder
    // stays empty and the data beside the executable is never tried.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) inputs.executableFolder = executable.parent_path().string();
    inputs.dataOverride = Environment("VERDELUNE_DATA_DIR");
    inputs.installedData = VERDELUNE_INSTALLED_DATA_DIR;
    inputs.xdgDataHome = Environment("XDG_DATA_HOME");
    inputs.home = HomeFolder();
    return inputs;
}
