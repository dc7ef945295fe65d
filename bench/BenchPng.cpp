/*
 * Writes an all-black 8-bit greyscale PNG through libpng's simplified write API, creating the
 * parent folders first.
 */
#include "BenchPng.h"

#include <png.h>

#include <filesystem>
#include <vector>

void WriteBenchPng(const std::string& path, int width, int height) {
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_GRAY;
    // One zero byte per pixel, since the gray format stores one byte each.
    const std::vector<png_byte> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // A row stride of 0 lets libpng take each row as exactly `width` bytes.
    png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
}
