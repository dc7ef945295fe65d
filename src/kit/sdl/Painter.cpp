/*
 * Draws images, boxes and textures onto an SDL renderer under a blend state set by SetBlend. Every
 * image call goes through Prepare, which fetches the cell from images_ and sets the texture's
 * blend mode and alpha from that state. Image may pass an unblended, unmirrored, transparent draw
 * to direct_, and Box may pass a blended fill to fills_. blending_ and alpha_ stay in force across
 * calls until the next SetBlend.
 */
#include "kit/sdl/Painter.h"

#include <algorithm>
#include <numbers>

#include "kit/sdl/SdlColor.h"

void Painter::SetBlend(BlendMode mode, int alpha) {
    blending_ = mode == BlendMode::Alpha;
    // Without alpha blending, alpha_ is fully opaque, so a leftover alpha never fades a later
    // unblended draw. Blend values are clamped to 0..255, so 300 becomes 255.
    alpha_ = blending_ ? static_cast<Uint8>(std::clamp(alpha, 0, 255)) : 255;
}

void Painter::PrepareTexture(SDL_Texture* texture, bool honourAlpha) {
    // Blending is on when the image's own alpha should count or a blend alpha is in force;
    // otherwise the texture is copied opaque.
    SDL_SetTextureBlendMode(texture, honourAlpha || blending_ ? SDL_BLENDMODE_BLEND
                                                              : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture, alpha_);
}

std::optional<ImageStore::Cell> Painter::Prepare(int image, bool transparent) {
    // Ignoring the image's alpha under a blend alpha needs a texture whose own
    // alpha is all opaque; without blending, blend mode none does the same.
    auto cell = images_.Find(image, !transparent && blending_);
    if (cell) PrepareTexture(cell->texture, transparent);
    return cell;
}

void Painter::Image(int x, int y, int image, bool transparent, bool mirrored) {
    const auto cell = Prepare(image, transparent);
    if (!cell) return;
    const bool plain = transparent && !blending_ && !mirrored;
    // The direct path is tried only when no blending, flipping or opaque treatment is asked for;
    // if Blit declines, the draw falls through to the renderer.
    if (plain && cell->encoded && direct_.Blit(cell->encoded, x, y)) return;
    const SDL_Rect target{x, y, cell->source.w, cell->source.h};
    // The software renderer takes a slow path for any RenderCopyEx, even unturned.
    if (mirrored) {
        SDL_RenderCopyEx(renderer_, cell->texture, &cell->source, &target, 0.0, nullptr,
                         SDL_FLIP_HORIZONTAL);
    } else {
        SDL_RenderCopy(renderer_, cell->texture, &cell->source, &target);
    }
}

void Painter::Stretched(int x1, int y1, int x2, int y2, int image, bool transparent) {
    const auto cell = Prepare(image, transparent);
    if (!cell) return;
    // The arguments are corners, so (10, 20) to (50, 40) gives a target 40 wide and 20 high.
    const SDL_Rect target{x1, y1, x2 - x1, y2 - y1};
    SDL_RenderCopy(renderer_, cell->texture, &cell->source, &target);
}

void Painter::Rotated(int cx, int cy, double scale, double angle, int image, bool transparent,
                      bool mirrored) {
    const auto cell = Prepare(image, transparent);
    if (!cell) return;
    // A 64 by 32 cell at scale 1.5 drawn at (100, 100) covers 96 by 48 starting at (52, 76),
    // centred on the given point.
    const float width = static_cast<float>(cell->source.w * scale);
    const float height = static_cast<float>(cell->source.h * scale);
    const SDL_FRect target{static_cast<float>(cx) - width / 2, static_cast<float>(cy) - height / 2,
                           width, height};
    // The plain copy avoids RenderCopyEx when there is nothing to turn or flip.
    if (angle == 0.0 && !mirrored) {
        SDL_RenderCopyF(renderer_, cell->texture, &cell->source, &target);
    } else {
        // The angle is given in radians and SDL takes degrees, so pi / 2 becomes 90.
        SDL_RenderCopyExF(renderer_, cell->texture, &cell->source, &target,
                          angle * 180.0 / std::numbers::pi, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

void Painter::Quad(const SDL_Point (&corners)[4], int image, bool transparent) {
    const auto cell = Prepare(image, transparent);
    if (!cell) return;
    // Texture coordinates run from 0 to 1 over the whole texture, since the cell may be one part
    // of a larger sheet; source x 64, width 32, in a 256-wide texture gives 0.25 to 0.375.
    const float left = static_cast<float>(cell->source.x) / cell->textureWidth;
    const float top = static_cast<float>(cell->source.y) / cell->textureHeight;
    const float right = static_cast<float>(cell->source.x + cell->source.w) / cell->textureWidth;
    const float bottom = static_cast<float>(cell->source.y + cell->source.h) / cell->textureHeight;
    // The texels run top-left, top-right, bottom-right, bottom-left, matched in that order to
    // corners[0] through corners[3].
    const SDL_FPoint texels[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    SDL_Vertex vertices[4];
    for (int corner = 0; corner < 4; ++corner) {
        vertices[corner].position = {static_cast<float>(corners[corner].x),
                                     static_cast<float>(corners[corner].y)};
        // Geometry ignores the texture's alpha modulation: the blend alpha goes per vertex.
        vertices[corner].color = {255, 255, 255, alpha_};
        vertices[corner].tex_coord = texels[corner];
    }
    // Two triangles, 0-1-2 and 0-2-3, split the quad along the diagonal from corner 0 to corner 2.
    static constexpr int triangles[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, cell->texture, vertices, 4, triangles, 6);
}

void Painter::Box(int x1, int y1, int x2, int y2, Color color, bool filled) {
    const SDL_Rect box{x1, y1, x2 - x1, y2 - y1};
    // A blended fill tries fills_ first, and the renderer draws the box only if fills_ declines.
    if (filled && blending_ && fills_.Draw(box, color, alpha_)) return;
    // The draw blend mode and colour are set on every call, so state left by an earlier draw does
    // not carry over.
    SDL_SetRenderDrawBlendMode(renderer_, blending_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SetDrawColor(renderer_, color, alpha_);
    if (filled) {
        SDL_RenderFillRect(renderer_, &box);
    } else {
        SDL_RenderDrawRect(renderer_, &box);
    }
}

void Painter::Texture(SDL_Texture* texture, int x, int y) {
    PrepareTexture(texture, true);
    SDL_Rect target{x, y, 0, 0};
    // The target takes the texture's full size, which is queried on each call.
    SDL_QueryTexture(texture, nullptr, nullptr, &target.w, &target.h);
    SDL_RenderCopy(renderer_, texture, nullptr, &target);
}
