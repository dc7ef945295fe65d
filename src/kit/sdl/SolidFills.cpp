/*
 * Draws blended boxes by copying part of a cached, screen-sized texture of one flat colour. Draw
 * asks TextureOf for that texture, which builds it on first use and keeps up to Kept of them.
 */
#include "kit/sdl/SolidFills.h"

#include "kit/sdl/Screen.h"
#include "kit/sdl/SdlColor.h"

bool SolidFills::Draw(const SDL_Rect& box, Color color, Uint8 alpha) {
    // The source rectangle is cut from a texture of Screen::Width by Screen::Height, so an empty
    // box or one larger than the screen is refused and left to the caller.
    if (box.w <= 0 || box.h <= 0 || box.w > Screen::Width || box.h > Screen::Height) return false;
    SDL_Texture* texture = TextureOf(color);
    if (!texture) return false;
    // Zero alpha draws nothing, yet it counts as drawn.
    if (alpha == 0) return true;
    // Blending at full alpha would leave the fast blit for a far slower one.
    SDL_SetTextureBlendMode(texture, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, alpha);
    const SDL_Rect source{0, 0, box.w, box.h};
    return SDL_RenderCopy(renderer_, texture, &source, &box) == 0;
}

SDL_Texture* SolidFills::TextureOf(Color color) {
    for (const auto& [kept, texture] : textures_) {
        if (kept == color) return texture.get();
    }
    // No alpha channel, so only the surface alpha blends: the fast blit.
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, Screen::Width, Screen::Height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) return nullptr;
    const SDL_Color sdl = ToSdlColor(color);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, sdl.r, sdl.g, sdl.b));
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return nullptr;
    // A hit does not reorder the vector, so a fifth colour evicts the first one inserted even if
    // it was just used.
    if (textures_.size() == Kept) textures_.erase(textures_.begin());
    textures_.emplace_back(color, std::move(texture));
    return textures_.back().second.get();
}
