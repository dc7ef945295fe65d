/*
 * Sets up and resets the folder a fuzz target runs in. It is made and entered once per process,
 * and the real art may then be linked under data. Between inputs everything but those links is
 * wiped, inputs are written into it and outputs are read back whole. Every failed property ends in
 * a message on stderr and abort.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

void EnterScratchFolder() {
    // Removed at exit, with whatever the last input left in it.
    static std::optional<ScratchFolder> scratch;
    try {
        // If the folder cannot be made, the run aborts through Broken rather than running inputs
        // in the start folder.
        scratch.emplace(ScratchFolder::Entered);
    } catch (const fs::filesystem_error&) {
        Broken("cannot make a scratch folder");
    }
}

void LinkRealArt() {
    const char* data = std::getenv("VERDELUNE_DATA_DIR");
    if (data == nullptr) return;
    // Relative to the working folder, so this runs after EnterScratchFolder.
    fs::create_directories("data");
    for (const char* folder : {"img", "se"}) {
        if (fs::is_directory(fs::path(data) / folder)) fs::create_directory_symlink(fs::path(data) / folder, fs::path("data") / folder);
    }
}

namespace {

void ClearAllButLinks(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_symlink()) continue;
        if (entry.is_directory()) {
            ClearAllButLinks(entry.path());
            // A folder is removed once emptied, but one still holding a link, such as data/,
            // stays.
            if (fs::is_empty(entry.path())) fs::remove(entry.path());
        } else {
            fs::remove(entry.path());
        }
    }
}

}  // namespace

void ClearScratchFolder() { ClearAllButLinks("."); }

void WriteInput(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBack(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A missing file reads as an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
