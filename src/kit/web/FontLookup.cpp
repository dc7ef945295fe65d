#include "kit/sdl/FontLookup.h"

// The page carries a font for each face the game asks for, the one the
// desktop's fontconfig picks for it, reduced to the characters the game
// writes and named after the face (packaging/web/web.cmake places them).
FontFile FindJapaneseFont(const std::string& face) {
    return {std::string(VERDELUNE_WEB_FONT_DIR) + "/" + face + ".ttf", 0};
}
