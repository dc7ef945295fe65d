/*
 * Splits the game's packed 0xRRGGBB colours into SDL's colour fields and sets a renderer's draw
 * colour from them.
 */
#pragma once

#include <SDL_pixels.h>
#include <SDL_render.h>

#include "kit/Kit.h"

// The game's 0xRRGGBB colours in SDL's terms.
inline SDL_Color ToSdlColor(Color color, Uint8 alpha = 255) {
    // Each shift, cast to Uint8, keeps one byte: 0x12AB34 gives red 0x12, green 0xAB, blue 0x34.
    return SDL_Color{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                     static_cast<Uint8>(color), alpha};
}

inline void SetDrawColor(SDL_Renderer* renderer, Color color, Uint8 alpha = 255) {
    const SDL_Color sdl = ToSdlColor(color, alpha);
    SDL_SetRenderDrawColor(renderer, sdl.r, sdl.g, sdl.b, sdl.a);
}
