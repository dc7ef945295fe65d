/*
 * Packs each 0xRRGGBB pixel into three bytes, red first, and writes them through libpng's
 * simplified API.
 */
#include "PngOut.h"

#include <png.h>

bool WriteRgbPng(const std::string& path, int width, int height, const std::vector<Color>& pixels) {
    // A pixel count other than width times height is refused before anything is written.
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return false;
    std::vector<png_byte> bytes;
    bytes.reserve(pixels.size() * 3);
    for (const Color pixel : pixels) {
        bytes.push_back(static_cast<png_byte>(pixel >> 16));
        bytes.push_back(static_cast<png_byte>(pixel >> 8));
        bytes.push_back(static_cast<png_byte>(pixel));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 lets libpng take width times three.
    return png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}
