#pragma once

#include <string>

struct FontFile {
    std::string path;  // empty when no font was found
    int index = 0;     // face within a collection file
};

// The installed font that best stands in for `face` with Japanese glyphs.
FontFile FindJapaneseFont(const std::string& face);
