#pragma once

#include "kit/sdl/SdlPtr.h"

// On SDL's software renderer, pictures with see-through parts drawn plainly
// go straight onto the window's surface from run-length encoded copies. The
// renderer blends every pixel of a texture; an encoded surface copies opaque
// runs and skips clear ones, about three times faster for tiles and sprites.
class DirectBlits {
public:
    DirectBlits(SDL_Window* window, SDL_Renderer* renderer);

    // False on any other renderer: pictures then need no encoded copy.
    bool enabled() const { return enabled_; }
    // Makes an ARGB picture the encoded copy.
    static void Encode(SDL_Surface* argb);
    // False when the picture is not drawn 1:1 onto the window (a scaled
    // window): the caller draws through the renderer instead.
    bool Blit(SDL_Surface* encoded, int x, int y);

private:
    SDL_Surface* Target();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool enabled_ = false;
};
