#include "kit/FileBytes.h"

#include <fstream>

std::optional<std::vector<unsigned char>> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes;
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    }
    // A folder opens but fails on the first read (and seeking to its end
    // reports a size near 2^63, so its size cannot be asked first).
    if (in.bad()) return std::nullopt;
    return bytes;
}
