#pragma once

#include "PageLines.h"
#include "TextMeasure.h"

// The English scripts: printable ASCII only (the game's code page and font
// show it as typed), no backslash (a Japanese font draws it as a yen sign),
// measured in pixels against the box. The box reveals two bytes a step and
// shows whole steps only, so a line of odd length gets a space at its end:
// its last letter then shows like every other.
class EnglishLines : public PageLines {
public:
    explicit EnglishLines(const TextMeasure& measure) : measure_(measure) {}
    EncodedLine Encode(std::string_view utf8, int lineInPage) override;

private:
    const TextMeasure& measure_;
};
