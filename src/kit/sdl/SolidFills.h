#pragma once

#include <utility>
#include <vector>

#include "kit/Kit.h"
#include "kit/sdl/SdlPtr.h"

// Blended filled boxes drawn as copies of a plain screen-sized texture of
// their colour: SDL's software renderer blends such a copy with one surface
// alpha several times faster than it blends a filled rectangle.
class SolidFills {
public:
    explicit SolidFills(SDL_Renderer* renderer) : renderer_(renderer) {}

    // False when the box cannot be drawn this way (the caller fills it).
    bool Draw(const SDL_Rect& box, Color color, Uint8 alpha);

private:
    SDL_Texture* TextureOf(Color color);

    // The game fills with one or two colours; a few are kept, oldest out first.
    static constexpr std::size_t Kept = 4;
    SDL_Renderer* renderer_;
    std::vector<std::pair<Color, TexturePtr>> textures_;
};
