#include "kit/sdl/DirectBlits.h"

void DirectBlits::Encode(SDL_Surface* argb) {
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(argb, 1);
}

bool DirectBlits::Blit(SDL_Surface* encoded, int x, int y) {
    if (!enabled() || SDL_GetRenderTarget(renderer_) != nullptr) return false;
    // What the renderer has queued lands first, so the order of draws holds.
    SDL_RenderFlush(renderer_);
    SDL_Rect to{x, y, encoded->w, encoded->h};
    return SDL_BlitSurface(encoded, nullptr, canvas_, &to) == 0;
}
