#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path scratch;

void RemoveScratch() {
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(scratch, ignored);
}

}  // namespace

void EnterScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "verdelune-fuzz-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) Broken("cannot make a scratch folder");
    scratch = buffer.data();
    fs::current_path(scratch);
    std::atexit(RemoveScratch);
}

void LinkRealArt() {
    const char* data = std::getenv("VERDELUNE_DATA_DIR");
    if (data == nullptr) return;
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
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
