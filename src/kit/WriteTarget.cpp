#include "kit/WriteTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// As many links in a row as the system itself follows before giving up.
constexpr int MaxLinkHops = 40;

constexpr mode_t PermissionBits = 0777;

// A new file is the player's alone, like the folder it lives in.
WriteTarget NewFile(const fs::path& path) { return {path.string(), 0600, std::nullopt}; }

fs::path FolderOf(const fs::path& path) {
    const fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// A link is followed only where no one but the player could have put it: he
// owns it, or no one else may write in its folder. The system keeps the same
// rule in shared folders such as /tmp; a group's shared folder gets it here
// too, so a link planted there never turns the game's write on another file
// of the player's.
bool MayFollow(const fs::path& link, const struct stat& linkInfo) {
    if (linkInfo.st_uid == ::geteuid()) return true;
    struct stat folder {};
    return ::stat(FolderOf(link).c_str(), &folder) == 0 &&
           (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The file at the end of the links followed, as it is now.
std::optional<WriteTarget> Replacing(const fs::path& path, const struct stat& old,
                                     bool reachedByLink) {
    // A link not followed is replaced by a file of the player's own; a
    // folder fails at the rename.
    if (!S_ISREG(old.st_mode)) return NewFile(path);
    // Even the player's own links never lead his bytes into another's file.
    if (reachedByLink && old.st_uid != ::geteuid()) return std::nullopt;
    // The player made it read-only: it stays as he left it.
    if ((old.st_mode & S_IWUSR) == 0) return std::nullopt;
    return WriteTarget{path.string(), old.st_mode & PermissionBits, old.st_gid};
}

}  // namespace

std::optional<WriteTarget> FindWriteTarget(const std::string& path) {
    fs::path current = path;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat info {};
        // Nothing there yet (or nothing reachable, which the write itself
        // then fails on): a new file.
        if (::lstat(current.c_str(), &info) != 0) return NewFile(current);
        if (!S_ISLNK(info.st_mode) || !MayFollow(current, info)) {
            return Replacing(current, info, hop > 0);
        }
        std::error_code unreadable;
        const fs::path next = fs::read_symlink(current, unreadable);
        if (unreadable) return std::nullopt;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return std::nullopt;
}

void TakeOverAccess(int fd, const WriteTarget& target) {
    mode_t mode = target.mode;
    if (target.group && ::fchown(fd, static_cast<uid_t>(-1), *target.group) != 0) {
        mode &= ~static_cast<mode_t>(S_IRWXG);
    }
    ::fchmod(fd, mode);
}
