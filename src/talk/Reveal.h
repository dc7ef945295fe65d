#pragma once

#include <span>
#include <string_view>

// The typewriter reveal of a page line, counted in frames: one double-byte
// character (two bytes) every framesPerChar frames.
namespace reveal {

// Bytes before the line's first line feed or NUL: what the line can ever show.
int VisibleLength(std::span<const char> line);

bool Complete(std::span<const char> line, int revealed, int framesPerChar);

// The bytes shown after `revealed` frames.
std::string_view Shown(std::span<const char> line, int revealed, int framesPerChar);

// The longest prefix of whole Shift_JIS characters, so that a reveal that
// stops in the middle of a character never draws half of it.
std::string_view WholeCharacters(std::string_view sjis);

}  // namespace reveal
