/*
 * Loads PNGs into textures and hands out integer handles, each naming a sheet and a source
 * rectangle within it. Cells share their sheet through shared_ptr, so a texture lives while any
 * entry points to it. When encoded copies are kept, a sheet with alpha holds its decoded pixels
 * only while its cells are added. Each cell then gets its own run-length encoded surface, and the
 * pixels are dropped. A texture with alpha forced to 255 is built from the file on the first
 * opaque request.
 */
#include "kit/sdl/ImageStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "kit/sdl/DirectBlits.h"

namespace {

// The PNG decoded to 32-bit ARGB, whatever its own pixel layout.
SurfacePtr LoadArgb(const std::string& path) {
    const SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    // The conversion gives every later step one layout, with alpha in the top byte of each 32-bit
    // pixel.
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

template <typename Visit>
void ForEachPixel(SDL_Surface* surface, Visit visit) {
    auto* bytes = static_cast<unsigned char*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, because a row may hold padding past its w pixels.
        auto* row = reinterpret_cast<Uint32*>(bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        // A visitor taking Uint32& gets each pixel by reference, so the same walk can read pixels
        // or rewrite them.
        std::for_each(row, row + surface->w, visit);
    }
}

bool HasAlpha(SDL_Surface* surface) {
    bool translucent = false;
    // Any pixel whose alpha is not 255 marks the sheet; a fully opaque PNG keeps no encoded copy
    // and needs no opaque texture.
    ForEachPixel(surface, [&](Uint32 pixel) { translucent |= (pixel >> 24) != 0xFF; });
    return translucent;
}

// The cell's pixels as a surface of their own, run-length encoded.
SurfacePtr EncodedCell(SDL_Surface* pixels, const SDL_Rect& source) {
    SurfacePtr cell(SDL_CreateRGBSurfaceWithFormat(0, source.w, source.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!cell) return nullptr;
    // Blend mode none copies the source alpha as it is, instead of blending it onto the empty new
    // cell.
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    SDL_Rect from = source;
    if (SDL_BlitSurface(pixels, &from, cell.get(), nullptr) != 0) return nullptr;
    DirectBlits::Encode(cell.get());
    return cell;
}

}  // namespace

std::shared_ptr<ImageStore::Sheet> ImageStore::LoadSheet(const std::string& path) {
    SurfacePtr surface = LoadArgb(path);
    if (!surface) return nullptr;
    auto sheet = std::make_shared<Sheet>();
    sheet->texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    // A failed texture drops the sheet, and the decoded surface goes with it.
    if (!sheet->texture) return nullptr;
    sheet->path = path;
    sheet->hasAlpha = HasAlpha(surface.get());
    sheet->width = surface->w;
    sheet->height = surface->h;
    if (keepEncoded_ && sheet->hasAlpha) sheet->pixels = std::move(surface);
    return sheet;
}

SDL_Texture* ImageStore::OpaqueTexture(Sheet& sheet) {
    if (!sheet.hasAlpha) return sheet.texture.get();
    if (!sheet.opaque) {
        // The file is decoded again because the sheet's pixels were released once its cells were
        // added.
        const SurfacePtr surface = LoadArgb(sheet.path);
        // Any failure falls back to the texture with its alpha, and the next call tries again.
        if (!surface) return sheet.texture.get();
        ForEachPixel(surface.get(), [](Uint32& pixel) { pixel |= 0xFF000000u; });
        sheet.opaque.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!sheet.opaque) return sheet.texture.get();
    }
    return sheet.opaque.get();
}

int ImageStore::Add(const std::shared_ptr<Sheet>& sheet, const SDL_Rect& source) {
    // Handles count up from 1, so a deleted handle is not handed out again.
    const int handle = next_++;
    SurfacePtr encoded = sheet->pixels ? EncodedCell(sheet->pixels.get(), source) : nullptr;
    entries_[handle] = Entry{sheet, source, std::move(encoded)};
    return handle;
}

int ImageStore::Load(const std::string& path) {
    auto sheet = LoadSheet(path);
    if (!sheet) return -1;
    const int handle = Add(sheet, SDL_Rect{0, 0, sheet->width, sheet->height});
    sheet->pixels.reset();
    return handle;
}

int ImageStore::LoadSplit(const std::string& path, int total, int perRow, int rows,
                          int cellWidth, int cellHeight, int* handles) {
    // Every slot is set to -1 first, so on failure the caller holds no stale handles.
    std::fill(handles, handles + std::max(total, 0), -1);
    if (total <= 0 || perRow <= 0 || rows <= 0 || cellWidth <= 0 || cellHeight <= 0 ||
        total > perRow * rows) {
        return -1;
    }
    auto sheet = LoadSheet(path);
    // The whole grid must lie inside the picture.
    if (!sheet || perRow * cellWidth > sheet->width || rows * cellHeight > sheet->height) {
        return -1;
    }
    for (int cell = 0; cell < total; ++cell) {
        // Cells are numbered left to right, then top to bottom: with 4 per row and 32-pixel cells,
        // cell 5 starts at (32, 32).
        handles[cell] = Add(sheet, SDL_Rect{cell % perRow * cellWidth, cell / perRow * cellHeight,
                                            cellWidth, cellHeight});
    }
    sheet->pixels.reset();
    return 0;
}

ImageSize ImageStore::Size(int image) const {
    const auto found = entries_.find(image);
    if (found == entries_.end()) return {};
    return ImageSize{found->second.source.w, found->second.source.h};
}

void ImageStore::Delete(int image) { entries_.erase(image); }

void ImageStore::DeleteGroup(int anyCell) {
    const auto found = entries_.find(anyCell);
    if (found == entries_.end()) return;
    const std::shared_ptr<Sheet> sheet = found->second.sheet;
    // Every handle sharing the sheet is erased, whichever cell was named; the local copy of the
    // pointer keeps the sheet alive until the loop ends.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.sheet == sheet; });
}

std::optional<ImageStore::Cell> ImageStore::Find(int image, bool opaque) {
    const auto found = entries_.find(image);
    if (found == entries_.end()) return std::nullopt;
    Sheet& sheet = *found->second.sheet;
    // An opaque request may build the opaque texture here, on its first use.
    SDL_Texture* texture = opaque ? OpaqueTexture(sheet) : sheet.texture.get();
    return Cell{texture, found->second.source, sheet.width, sheet.height, found->second.encoded.get()};
}
