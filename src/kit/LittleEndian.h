#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The player's files store their integers little-endian, byte by byte, so
// they read the same on any machine.

inline std::uint32_t ReadLittleEndian(const unsigned char* bytes, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i > 0; --i) value = (value << 8) | bytes[i - 1];
    return value;
}

inline void AppendLittleEndian(std::vector<unsigned char>& out, std::uint32_t value,
                               std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
