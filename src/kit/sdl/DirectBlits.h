#pragma once

#include "kit/sdl/SdlPtr.h"

// On SDL's software renderer, pictures with see-through parts drawn plainly
// go straight onto the canvas surface from run-length encoded copies. The
// renderer blends every pixel of a texture; an encoded surface copies opaque
// runs and skips clear ones, about three times faster for tiles and sprites.
class DirectBlits {
public:
    // `canvas` is the surface the software renderer draws on; null on any
    // other renderer, whose pictures then need no encoded copy.
    DirectBlits(SDL_Surface* canvas, SDL_Renderer* renderer)
        : canvas_(canvas), renderer_(renderer) {}

    bool enabled() const { return canvas_ != nullptr; }
    // Makes an ARGB picture the encoded copy.
    static void Encode(SDL_Surface* argb);
    // False when the renderer draws elsewhere: the caller draws through it instead.
    bool Blit(SDL_Surface* encoded, int x, int y);

private:
    SDL_Surface* canvas_;
    SDL_Renderer* renderer_;
};
