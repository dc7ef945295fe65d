/*
 * Gives each game test a scratch folder as its working folder and a freshly reset game, and
 * supplies helpers that read and write files relative to that folder. SetUp must run before any
 * helper. TearDown destroys the folder object, which goes back to the previous working folder and
 * deletes the scratch contents.
 */
#include "support/GameTest.h"

#include <png.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/FreshGame.h"
#include "support/WavFile.h"

void GameTest::SetUp() {
    // Entered mode makes the scratch folder the working folder, so relative paths such as
    // savedata.dat land inside it.
    scratch_.emplace(ScratchFolder::Entered);
    folder_ = scratch_->path();
    // The game is reset after entering the folder, because the reset rereads the key mapping from
    // the working folder.
    headless_ = &StartFreshGame();
}

void GameTest::TearDown() { scratch_.reset(); }

void GameTest::WriteFile(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target(path);
    // Parent folders are created, so nested paths can be written directly.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string GameTest::ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    // Streaming rdbuf copies every byte; a missing file gives an empty string.
    contents << file.rdbuf();
    return contents.str();
}

void GameTest::LinkRealData() {
    const char* data = std::getenv("VERDELUNE_DATA_DIR");
    ASSERT_NE(data, nullptr) << "VERDELUNE_DATA_DIR is not set";
    // When the variable is unset, the ASSERT fails the test and returns from this helper before
    // any link is made.
    std::filesystem::create_directory_symlink(data, "data");
}

void GameTest::WritePng(const std::string& path, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_GRAY;
    // All-zero gray pixels, one byte each.
    const std::vector<png_byte> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    png_alloc_size_t size = 0;
    // The first call, given no buffer, only reports the size needed. The second call fills a
    // buffer of that size, and the resize keeps only the bytes it wrote.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::string png(size, '\0');
    ASSERT_NE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr), 0);
    png.resize(size);
    WriteFile(path, png);
}

// Sixteen zero samples at 22050 Hz, mono 16-bit: a silent file with 32 data bytes.
void GameTest::WriteWav(const std::string& path) { ::WriteWav(path, 22050, std::vector<std::int16_t>(16)); }

void GameTest::CopyBuiltTrack(const std::string& name, const std::string& path) {
    const char* data = std::getenv("VERDELUNE_DATA_DIR");
    ASSERT_NE(data, nullptr) << "VERDELUNE_DATA_DIR is not set";
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    // overwrite_existing lets a test copy over a file already at the path.
    std::filesystem::copy_file(std::filesystem::path(data) / "bgm" / name, target,
                               std::filesystem::copy_options::overwrite_existing);
}
