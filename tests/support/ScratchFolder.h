#pragma once

#include <filesystem>

// A fresh temporary folder, removed with all it holds when the object goes,
// but only by the process that made it: a forked copy leaves it to the
// original. Entered, it is the working folder while it lives.
class ScratchFolder {
public:
    enum Mode { Aside, Entered };

    // Throws std::filesystem::filesystem_error when no folder can be made.
    explicit ScratchFolder(Mode mode);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;  // where to go back to, when entered
    long owner_;
};
