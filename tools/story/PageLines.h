#pragma once

#include <string_view>

#include "ShiftJis.h"

// How one language's page lines become the bytes the game shows. A line's
// place in its page matters: the prompt stands beside the third.
class PageLines {
public:
    virtual ~PageLines() = default;
    virtual EncodedLine Encode(std::string_view utf8, int lineInPage) = 0;
};

// The Japanese scripts: Shift_JIS, held to the game's line buffer.
class JapaneseLines : public PageLines {
public:
    EncodedLine Encode(std::string_view utf8, int /*lineInPage*/) override { return EncodePageLine(utf8); }
};
