/*
 * Opens the file at its end so tellg gives its size, sizes the buffer once, rewinds and reads it
 * all; any failure gives nothing.
 */
#include "kit/headless/FileBytes.h"

#include <fstream>

std::optional<std::vector<unsigned char>> ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    if (size < 0) return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}
