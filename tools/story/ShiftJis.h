#pragma once

#include <string>
#include <string_view>

// Turns one line of UTF-8 page text into the Shift_JIS (code page 932) bytes
// the game shows, or explains why the game could not show it.
struct EncodedLine {
    std::string bytes;
    std::string error;  // empty when the line is fine
};

// The message box holds 24 full-width characters: the game reads a line into
// 50 bytes, one of them the terminating NUL.
inline constexpr std::size_t MaxLineBytes = 49;

EncodedLine EncodePageLine(std::string_view utf8);
