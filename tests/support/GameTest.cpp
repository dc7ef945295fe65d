#include "support/GameTest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/FreshGame.h"

namespace {

std::filesystem::path MakeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "verdelune-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) return {};
    return std::filesystem::path(buffer.data());
}

void AppendBigEndian(std::string& out, unsigned value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

}  // namespace

void GameTest::SetUp() {
    previous_ = std::filesystem::current_path();
    folder_ = MakeScratchFolder();
    ASSERT_FALSE(folder_.empty());
    std::filesystem::current_path(folder_);

    headless_ = &StartFreshGame();
}

void GameTest::TearDown() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void GameTest::WriteFile(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string GameTest::ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void GameTest::LinkRealData() {
    const char* data = std::getenv("VERDELUNE_DATA_DIR");
    ASSERT_NE(data, nullptr) << "VERDELUNE_DATA_DIR is not set";
    std::filesystem::create_directory_symlink(data, "data");
}

void GameTest::WritePng(const std::string& path, int width, int height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendBigEndian(png, 13);
    png += "IHDR";
    AppendBigEndian(png, static_cast<unsigned>(width));
    AppendBigEndian(png, static_cast<unsigned>(height));
    png += std::string("\x08\x06\x00\x00\x00", 5);
    AppendBigEndian(png, 0);  // the CRC is not checked by the header reader
    AppendBigEndian(png, 0);
    png += "IEND";
    AppendBigEndian(png, 0);
    WriteFile(path, png);
}
