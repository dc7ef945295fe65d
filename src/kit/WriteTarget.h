#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// Where a write of one of the player's files lands, and what the new file
// keeps of the one it replaces.
struct WriteTarget {
    std::string path;  // the name the new file is renamed to
    mode_t mode;
    std::optional<gid_t> group;  // the old file's, kept where the player may
};

// Follows the symbolic links at `path` that only the player could have made
// to the file they lead to; a link someone else may have planted is itself
// the target, so the new file replaces the link. Nothing when the write must
// be refused: the player made the file read-only, or his links lead to a
// file of someone else's, or loop.
std::optional<WriteTarget> FindWriteTarget(const std::string& path);

// Gives the new file at `fd` the old file's permissions and group; where the
// group cannot be kept, no other group gets a way in. A file system that
// keeps no modes leaves the file as private as it was made.
void TakeOverAccess(int fd, const WriteTarget& target);
