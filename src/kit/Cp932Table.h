#pragma once

#include <cstdint>
#include <span>

// Code page 932 as the build machine's iconv defines it, generated at build
// time by tools/cp932/make_table.py. The browser's C library has no CP932, so
// every build converts through this one table and writes the same bytes.
struct Cp932Pair {
    std::uint16_t from;
    std::uint16_t to;
};

// Sorted by code: single bytes as 0x00XX, double bytes as lead << 8 | trail.
extern const std::span<const Cp932Pair> Cp932ToUnicode;
// Sorted by code point, for every character of the basic plane CP932 writes;
// several code points may share one code.
extern const std::span<const Cp932Pair> UnicodeToCp932;
