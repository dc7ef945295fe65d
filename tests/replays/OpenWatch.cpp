/*
 * Watches a folder tree with inotify for file opens and turns each event into a path as the game
 * names it. The constructor puts one IN_OPEN watch on the root and one on each subfolder present
 * at that moment, and maps each watch descriptor to that folder's prefix. Opened then drains the
 * nonblocking descriptor and joins each event's file name onto its prefix.
 */
#include "OpenWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace fs = std::filesystem;

OpenWatch::OpenWatch(const fs::path& root, const std::string& name)
    : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // If inotify cannot be set up, no watches are added, ready() is false, and Opened reads
    // nothing.
    if (fd_ < 0) return;
    auto add = [&](const fs::path& folder, const std::string& named) {
        const int wd = inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
        if (wd >= 0) folders_[wd] = named + "/";
    };
    add(root, name);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_directory()) add(entry.path(), name + "/" + fs::relative(entry.path(), root).string());
    }
}

OpenWatch::~OpenWatch() {
    if (fd_ >= 0) close(fd_);
}

std::vector<std::string> OpenWatch::Opened() {
    std::vector<std::string> opened;
    alignas(inotify_event) char buffer[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
        const ssize_t got = read(fd_, buffer, sizeof buffer);
        // The descriptor is nonblocking, so read fails once the queue is empty, and that ends the
        // drain.
        if (got <= 0) break;
        for (ssize_t at = 0; at < got;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* fileName = buffer + at + sizeof(inotify_event);
            const auto folder = folders_.find(event.wd);
            // Events about a watched folder itself carry no name (len 0). These are skipped, along
            // with events for unknown watches and opens of folders.
            if (folder != folders_.end() && event.len > 0 && (event.mask & IN_ISDIR) == 0) {
                opened.push_back(folder->second + fileName);
            }
            // len counts the name with its padding, so this steps exactly to the next record.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
        }
    }
    return opened;
}
