#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Files the player owns (the save and the key configuration). A write goes to
// a temporary file beside the target, is flushed to disk and renamed over the
// old file, so a crash or a full disk never leaves a torn or empty file.
// A symbolic link only the player could have made is written through: the
// link's final target, a file of his, is replaced and the link stays; a link
// someone else may have planted is replaced by the new file. The new file
// keeps the old one's permissions (a new one is the player's alone), and a
// file he made read-only is not replaced. A hard link is let go, as a copy
// that a backup keeps: only a rename replaces the file whole. The folders
// leading to the path are made when missing (not those of a link's target).
// Returns false, leaving the old file as it was, when any step fails.
bool WriteWholeFile(const std::string& path, const void* bytes, std::size_t size);

// Makes a folder and the missing folders above it, each readable by its user
// only. True when the folder stands (an empty path is the working folder).
bool MakeFolders(const std::string& folder);

// The first bytes of a file the player owns, fewer when the file is shorter.
// A file that is there but cannot be read (no permission, a folder, a failing
// disk) is Unreadable, never Missing.
struct FileHead {
    enum class Status { Missing, Read, Unreadable };
    Status status = Status::Missing;
    std::vector<unsigned char> bytes;
};
FileHead ReadFileHead(const std::string& path, std::size_t size);

struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Last-write time of a file as local time; nothing when it cannot be opened.
std::optional<LocalTime> FileModifiedTime(const std::string& path);
