#pragma once

#include <string>

#include "kit/sdl/DialogLoop.h"
#include "kit/sdl/FontLookup.h"

class Pads;
class Screen;
class Text;

// The game draws its message boxes itself, in its own font: a system box
// draws with the X server's core fonts in the locale's encoding, which shows
// Japanese as mojibake on most desktops.

// A box that must not or cannot open: the message goes to standard error
// and the box is answered No (or OK).
MessageAnswer AnswerUnseen(const std::string& message, MessageKind kind);

// A box in the middle of the game window, over its last frame.
DialogEnd ShowInGameWindow(Screen& screen, Text& text, Pads& pads, const std::string& message,
                           const std::string& caption, MessageKind kind,
                           MessageAnswer preselected);

// Before the game has a window (a second copy is refused before it opens
// one): a small window of the box's own. The message also goes to standard
// error, for a player who started the game from a terminal or without a
// display.
DialogEnd ShowInOwnWindow(const FontFile& font, int fontSize, const std::string& message,
                          const std::string& caption, MessageKind kind, MessageAnswer preselected);
