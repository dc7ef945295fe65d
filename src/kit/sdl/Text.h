#pragma once

#include <optional>
#include <string>

#include "kit/Kit.h"
#include "kit/sdl/FontLookup.h"
#include "kit/sdl/TextCache.h"

// The game's one font. Without a font, text draws nothing and measures 0.
class Text {
public:
    // Pixels the edge adds around the glyphs on every side.
    static constexpr int EdgeWidth = 1;

    explicit Text(SDL_Renderer* renderer) : renderer_(renderer) {}

    // False leaves no font.
    bool Open(const FontFile& file, int size, bool antialiased);
    int Width(const std::string& text);
    // The font's line spacing; 0 without a font.
    int LineSkip() const { return font_ ? TTF_FontLineSkip(font_.get()) : 0; }
    // The text's texture, with the edge around it when one is given; null when
    // there is nothing to draw. The texture stays valid until the next Render.
    SDL_Texture* Render(const std::string& text, Color color, std::optional<Color> edge);

private:
    SurfacePtr RenderGlyphs(TTF_Font* font, const std::string& text, Color color) const;
    SurfacePtr RenderEdged(const std::string& text, Color color, Color edge) const;

    static constexpr std::size_t CachedTexts = 256;

    SDL_Renderer* renderer_;
    FontPtr font_;
    FontPtr outline_;
    bool antialiased_ = true;
    TextCache cache_{CachedTexts};
};
