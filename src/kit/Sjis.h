#pragma once

#include <string>
#include <string_view>

// Shift_JIS (code page 932) lives only in data files and the byte buffers
// whose counts the rules depend on; it is decoded where it is drawn.
std::string SjisToUtf8(std::string_view sjis);
std::string Utf8ToSjis(std::string_view utf8);

// True when byte is the first byte of a Shift_JIS double-byte character.
constexpr bool IsSjisLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
