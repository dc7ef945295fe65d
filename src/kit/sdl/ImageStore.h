#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "kit/Kit.h"
#include "kit/sdl/SdlPtr.h"

// Image handles. A split image's cells share one texture and keep a source
// rectangle each; the texture goes when its last cell is released.
class ImageStore {
public:
    // keepEncoded: keep a run-length encoded copy of each picture with
    // see-through parts, for DirectBlits.
    ImageStore(SDL_Renderer* renderer, bool keepEncoded)
        : renderer_(renderer), keepEncoded_(keepEncoded) {}

    int Load(const std::string& path);
    int LoadSplit(const std::string& path, int total, int perRow, int rows, int cellWidth,
                  int cellHeight, int* handles);
    ImageSize Size(int image) const;
    void Delete(int image);
    void DeleteGroup(int anyCell);

    struct Cell {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        int textureWidth = 0;
        int textureHeight = 0;
        SDL_Surface* encoded = nullptr;  // null when not kept
    };
    // Nothing for an invalid handle. `opaque` gives a texture whose alpha
    // channel is all 255, for drawing with the image's transparency ignored
    // while a blend alpha is in force.
    std::optional<Cell> Find(int image, bool opaque);

private:
    struct Sheet {
        std::string path;
        TexturePtr texture;
        TexturePtr opaque;  // made on first need; null when the PNG has no alpha
        SurfacePtr pixels;  // while its cells are encoded, then released
        bool hasAlpha = false;
        int width = 0;
        int height = 0;
    };
    struct Entry {
        std::shared_ptr<Sheet> sheet;
        SDL_Rect source{};
        // Per cell: an encoded sheet would be walked from its top on every
        // draw of a cell further down.
        SurfacePtr encoded;
    };

    std::shared_ptr<Sheet> LoadSheet(const std::string& path);
    SDL_Texture* OpaqueTexture(Sheet& sheet);
    int Add(const std::shared_ptr<Sheet>& sheet, const SDL_Rect& source);

    SDL_Renderer* renderer_;
    bool keepEncoded_;
    std::unordered_map<int, Entry> entries_;
    int next_ = 1;
};
