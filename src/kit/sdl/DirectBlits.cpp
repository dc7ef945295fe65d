#include "kit/sdl/DirectBlits.h"

#include "kit/sdl/Screen.h"

DirectBlits::DirectBlits(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {
    SDL_RendererInfo info{};
    enabled_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void DirectBlits::Encode(SDL_Surface* argb) {
    SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(argb, 1);
}

// The window's surface while the renderer draws onto it unscaled and unmoved.
SDL_Surface* DirectBlits::Target() {
    float scaleX = 0;
    float scaleY = 0;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    if (scaleX != 1.0f || scaleY != 1.0f || viewport.x != 0 || viewport.y != 0) return nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->w != Screen::Width || surface->h != Screen::Height) return nullptr;
    return surface;
}

bool DirectBlits::Blit(SDL_Surface* encoded, int x, int y) {
    if (!enabled_ || SDL_GetRenderTarget(renderer_) != nullptr) return false;
    SDL_Surface* target = Target();
    if (!target) return false;
    // What the renderer has queued lands first, so the order of draws holds.
    SDL_RenderFlush(renderer_);
    SDL_Rect to{x, y, encoded->w, encoded->h};
    return SDL_BlitSurface(encoded, nullptr, target, &to) == 0;
}
