#include "support/GameTest.h"

#include <png.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/FreshGame.h"

namespace {

void AppendLittleEndian(std::string& out, unsigned value, int bytes = 4) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void GameTest::SetUp() {
    scratch_.emplace(ScratchFolder::Entered);
    folder_ = scratch_->path();
    headless_ = &StartFreshGame();
}

void GameTest::TearDown() { scratch_.reset(); }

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
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_GRAY;
    const std::vector<png_byte> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::string png(size, '\0');
    ASSERT_NE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr), 0);
    png.resize(size);
    WriteFile(path, png);
}

void GameTest::WriteWav(const std::string& path) {
    constexpr unsigned Rate = 22050;
    constexpr unsigned Samples = 16;
    std::string wav = "RIFF";
    AppendLittleEndian(wav, 36 + 2 * Samples);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16);
    AppendLittleEndian(wav, 1, 2);  // PCM
    AppendLittleEndian(wav, 1, 2);  // mono
    AppendLittleEndian(wav, Rate);
    AppendLittleEndian(wav, 2 * Rate);
    AppendLittleEndian(wav, 2, 2);
    AppendLittleEndian(wav, 16, 2);
    wav += "data";
    AppendLittleEndian(wav, 2 * Samples);
    wav += std::string(2 * Samples, '\0');
    WriteFile(path, wav);
}

void GameTest::CopyBuiltTrack(const std::string& name, const std::string& path) {
    const char* data = std::getenv("VERDELUNE_DATA_DIR");
    ASSERT_NE(data, nullptr) << "VERDELUNE_DATA_DIR is not set";
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(std::filesystem::path(data) / "bgm" / name, target,
                               std::filesystem::copy_options::overwrite_existing);
}
