#pragma once

#include "kit/Kit.h"
#include "text/Language.h"

// The faces and size every text of the game is drawn in. The tools that
// measure or draw the game's text ask for the same.
inline constexpr const char* GameFontFace = "Meiryo";
// English reads best in proportional letters: the Japanese face's fixed-width
// ones leave a gap after every full stop and apostrophe.
inline constexpr const char* EnglishFontFace = "IPAPGothic";
inline constexpr int GameFontSize = 16;

constexpr const char* FontFaceFor(Language language) {
    return language == Language::English ? EnglishFontFace : GameFontFace;
}

// Draws every text from now on in the face of `language`.
inline void UseFontOf(Language language) {
    kit().SetFont(FontFaceFor(language), GameFontSize, true);
}
