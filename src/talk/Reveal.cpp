#include "talk/Reveal.h"

#include <algorithm>

#include "kit/Sjis.h"

namespace reveal {

int VisibleLength(std::span<const char> line) {
    const auto end = std::find_if(line.begin(), line.end(), [](char c) { return c == '\0' || c == '\n'; });
    return static_cast<int>(end - line.begin());
}

// The rule looks at the byte at (2 * revealed) / framesPerChar; with one frame
// per character that index moves two bytes a step and could jump over the end
// of an odd-length line, so "reached" rather than "landed on" the end.
bool Complete(std::span<const char> line, int revealed, int framesPerChar) {
    return 2 * revealed / framesPerChar >= VisibleLength(line);
}

// Always an even count, so an odd last byte never shows, whatever the pace.
std::string_view Shown(std::span<const char> line, int revealed, int framesPerChar) {
    const int bytes = std::min(2 * (revealed / framesPerChar), VisibleLength(line) / 2 * 2);
    return std::string_view(line.data(), static_cast<std::size_t>(bytes));
}

std::string_view WholeCharacters(std::string_view sjis) {
    std::size_t at = 0;
    while (at < sjis.size()) {
        const std::size_t length = IsSjisLeadByte(static_cast<unsigned char>(sjis[at])) ? 2 : 1;
        if (at + length > sjis.size()) break;
        at += length;
    }
    return sjis.substr(0, at);
}

}  // namespace reveal
