#pragma once

#include "kit/Kit.h"
#include "kit/sdl/DirectBlits.h"
#include "kit/sdl/ImageStore.h"
#include "kit/sdl/SolidFills.h"

// The draw operations, under the blend state the game last set.
class Painter {
public:
    Painter(SDL_Renderer* renderer, ImageStore& images, DirectBlits& direct)
        : renderer_(renderer), images_(images), direct_(direct), fills_(renderer) {}

    void SetBlend(BlendMode mode, int alpha);

    void Image(int x, int y, int image, bool transparent, bool mirrored);
    void Stretched(int x1, int y1, int x2, int y2, int image, bool transparent);
    void Rotated(int cx, int cy, double scale, double angle, int image, bool transparent,
                 bool mirrored);
    void Quad(const SDL_Point (&corners)[4], int image, bool transparent);
    void Box(int x1, int y1, int x2, int y2, Color color, bool filled);
    // A texture made by the text cache: always drawn with its alpha honoured.
    void Texture(SDL_Texture* texture, int x, int y);

private:
    // The cell's texture set up for one draw, or nothing for an invalid handle.
    std::optional<ImageStore::Cell> Prepare(int image, bool transparent);
    void PrepareTexture(SDL_Texture* texture, bool honourAlpha);

    SDL_Renderer* renderer_;
    ImageStore& images_;
    DirectBlits& direct_;
    SolidFills fills_;
    bool blending_ = false;
    Uint8 alpha_ = 255;
};
