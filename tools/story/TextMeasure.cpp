/*
 * Opens the game's English font once with SDL_ttf and measures UTF-8 text widths with it. The
 * constructor stops at the first failed step and keeps the reason in problem_; Width returns
 * nothing while no font is open.
 */
#include "TextMeasure.h"

#include <SDL_ttf.h>

#include "app/GameFont.h"
#include "kit/sdl/FontLookup.h"

TextMeasure::TextMeasure() {
    if (TTF_Init() != 0) {
        problem_ = std::string("no text engine: ") + TTF_GetError();
        return;
    }
    // This is set only after TTF_Init succeeds, so the destructor quits only what was started, and
    // it does so after closing the font.
    ttfStarted_ = true;
    const FontFile file = FindJapaneseFont(EnglishFontFace);
    if (file.path.empty()) {
        problem_ = "no font found for the game's face";
        return;
    }
    font_ = TTF_OpenFontIndex(file.path.c_str(), GameFontSize, file.index);
    if (!font_) {
        problem_ = file.path + " does not open: " + TTF_GetError();
        return;
    }
    // The game draws with light hinting; the widths follow it.
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
}

TextMeasure::~TextMeasure() {
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

std::optional<int> TextMeasure::Width(const std::string& utf8) const {
    int width = 0;
    if (!font_ || TTF_SizeUTF8(font_, utf8.c_str(), &width, nullptr) != 0) return std::nullopt;
    return width;
}
