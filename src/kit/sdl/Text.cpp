/*
 * Opens one TrueType face twice, once plain and once outlined, and renders UTF-8 text to textures
 * through a cache keyed by the text and its colours. An edged text is the outlined glyphs in the
 * edge colour, with the plain glyphs blended on top at EdgeWidth. Open empties the cache first;
 * otherwise textures drawn with the old face would be returned.
 */
#include "kit/sdl/Text.h"

#include "kit/sdl/SdlColor.h"
bool Text::Open(const FontFile& file, int size, bool antialiased) {
    cache_.Clear();
    outline_.reset();
    font_.reset();
    // Everything is reset before these checks, so a failed open leaves no font rather than the
    // previous one.
    if (file.path.empty() || size <= 0) return false;
    FontPtr font(TTF_OpenFontIndex(file.path.c_str(), size, file.index));
    FontPtr outline(TTF_OpenFontIndex(file.path.c_str(), size, file.index));
    if (!font || !outline) return false;
    // A second face for the edges: switching one face's outline on and off
    // would throw its glyph cache away every time.
    TTF_SetFontOutline(outline.get(), EdgeWidth);
    // Full hinting squeezes thin strokes of the Japanese gothics to nothing:
    // the underscore, the key-configuration screen's blinking mark, vanishes.
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_SetFontHinting(outline.get(), TTF_HINTING_LIGHT);
    font_ = std::move(font);
    outline_ = std::move(outline);
    antialiased_ = antialiased;
    return true;
}

int Text::Width(const std::string& text) {
    int width = 0;
    if (!font_ || text.empty() || TTF_SizeUTF8(font_.get(), text.c_str(), &width, nullptr) != 0) {
        return 0;
    }
    return width;
}

SurfacePtr Text::RenderGlyphs(TTF_Font* font, const std::string& text, Color color) const {
    const SurfacePtr rendered(antialiased_ ? TTF_RenderUTF8_Blended(font, text.c_str(), ToSdlColor(color))
                                           : TTF_RenderUTF8_Solid(font, text.c_str(), ToSdlColor(color)));
    if (!rendered) return nullptr;
    // Both render modes end as ARGB8888, so RenderEdged can alpha-blend one onto the other
    // whichever mode the font uses.
    return SurfacePtr(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SurfacePtr Text::RenderEdged(const std::string& text, Color color, Color edge) const {
    SurfacePtr outline = RenderGlyphs(outline_.get(), text, edge);
    const SurfacePtr glyphs = RenderGlyphs(font_.get(), text, color);
    if (!outline || !glyphs) return nullptr;
    SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
    // The outlined surface is EdgeWidth larger on every side, so the plain glyphs land centred on
    // it.
    SDL_Rect at{EdgeWidth, EdgeWidth, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs.get(), nullptr, outline.get(), &at);
    return outline;
}

SDL_Texture* Text::Render(const std::string& text, Color color, std::optional<Color> edge) {
    if (!font_ || text.empty()) return nullptr;
    // A text without an edge stores edge 0 with edged false, so its key never matches a text edged
    // in colour 0.
    const TextCache::Key key{text, color, edge.has_value(), edge.value_or(0)};
    if (SDL_Texture* cached = cache_.Find(key)) return cached;
    const SurfacePtr surface =
        edge ? RenderEdged(text, color, *edge) : RenderGlyphs(font_.get(), text, color);
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return nullptr;
    return cache_.Insert(key, std::move(texture));
}
