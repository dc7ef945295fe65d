/*
 * Checks that every water tile code a stage uses shows visible pixels. WaterCodesByStage gathers
 * the water codes for each stage from the grids of both difficulties. CheckWater loads that
 * stage's tile sheet through libpng and tests the cell each code picks in the sheet's top row. For
 * open water on the stages that get the overlay, it falls back to the overlay image.
 */
#include "WaterTiles.h"

#include <png.h>

#include <map>
#include <optional>
#include <set>

#include "stage/TileCode.h"

namespace water_tiles {
namespace {

using world_data::Cell;

constexpr int OpenWater = 1;

// The alpha channel of a PNG, row by row; nothing when it does not decode.
struct Alphas {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // Some pixel of the w x h box at (x0, y0) is not fully clear.
    bool DrawsIn(int x0, int y0, int w, int h) const {
        for (int y = y0; y < y0 + h && y < height; ++y) {
            for (int x = x0; x < x0 + w && x < width; ++x) {
                // Each pixel takes four bytes in RGBA order, and the fourth is alpha. The box is
                // clipped to the image, so a box that runs past the edge tests only the part
                // inside it.
                if (rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] != 0) return true;
            }
        }
        return false;
    }
};

std::optional<Alphas> Load(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // Asking for RGBA lets PNG_IMAGE_SIZE size the buffer at four bytes per pixel, whatever format
    // the file itself uses.
    image.format = PNG_FORMAT_RGBA;
    Alphas alphas;
    alphas.width = static_cast<int>(image.width);
    alphas.height = static_cast<int>(image.height);
    alphas.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, alphas.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return alphas;
}

// The water codes each stage's grids use, on either difficulty.
std::map<int, std::set<int>> WaterCodesByStage(const world_data::World& world) {
    std::map<int, std::set<int>> used;
    for (const auto& [key, area] : world.areas) {
        for (const world_data::Grid& grid : area.grids) {
            for (const auto& row : grid.codes) {
                for (int code : row) {
                    if (tile::Water(code) == 1) used[std::get<0>(key)].insert(code);
                }
            }
        }
    }
    return used;
}

bool OverlayDraws() {
    const std::optional<Alphas> overlay = Load("data/img/waterblock.png");
    return overlay && overlay->DrawsIn(0, 0, Cell, Cell);
}

}  // namespace

void CheckWater(const world_data::World& world, std::vector<std::string>& errors) {
    for (const auto& [stage, codes] : WaterCodesByStage(world)) {
        const std::string path = "data/img/mapchip" + std::to_string(stage) + ".png";
        const std::optional<Alphas> sheet = Load(path);
        if (!sheet) {
            errors.push_back("stage " + std::to_string(stage) + ": holds water, but " + path + " does not load");
            continue;
        }
        for (int code : codes) {
            // Code n takes the Cell-wide column that starts at n * Cell in the sheet's top row.
            if (sheet->DrawsIn(code * Cell, 0, Cell, Cell)) continue;
            const bool overlaid = code == OpenWater && stage <= tile::LastWaterOverlayStage;
            // The overlay image is loaded again for each code that reaches this point.
            if (overlaid && OverlayDraws()) continue;
            errors.push_back("stage " + std::to_string(stage) + ": water cell " + std::to_string(code) +
                             " draws nothing in " + path);
        }
    }
}

}  // namespace water_tiles
