#include "kit/sdl/FontLookup.h"

// The page carries one font, the one the desktop's fontconfig picks, reduced
// to the characters the game writes (packaging/web/web.cmake places it).
FontFile FindJapaneseFont(const std::string&) { return {VERDELUNE_WEB_FONT, 0}; }
