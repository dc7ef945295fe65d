#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Tells which files under a folder were opened since it last asked (Linux
// inotify). The folder should be private to the caller: any process's opens
// are seen.
class OpenWatch {
public:
    // root: a folder that the game names as `name` ("data/img").
    OpenWatch(const std::filesystem::path& root, const std::string& name);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool ready() const { return fd_ >= 0; }
    // The files opened since the last call, as the game names them.
    std::vector<std::string> Opened();

private:
    int fd_ = -1;
    std::map<int, std::string> folders_;  // watch descriptor -> "data/img/"
};
