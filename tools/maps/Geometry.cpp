/*
 * Answers the tile questions that the placement checks ask of a world grid. Each test first
 * reduces a cell code to its kind with tile::Kind, and CanStand combines them: the cell that
 * carries the player, the cells beside its box, then the hazard zones near it.
 */
#include "Geometry.h"

#include "stage/HazardZone.h"
#include "stage/TileCode.h"

namespace geometry {
namespace {

using world_data::Cell;
using world_data::Columns;
using world_data::Rows;

bool InGrid(int row, int column) { return row >= 0 && row < Rows && column >= 0 && column < Columns; }

}  // namespace

bool Blocks(int code) { return tile::IsSolid(tile::Kind(code)); }

bool Supports(int code) {
    const int kind = tile::Kind(code);
    return tile::IsSolid(kind) || kind == tile::SlopeUp || kind == tile::SlopeDown;
}

bool Hazard(int code) { return tile::IsHazard(tile::Kind(code)); }

bool InHazardZone(const world_data::Grid& grid, int x, int y) {
    const int row = y / Cell;
    const int column = x / Cell;
    // Only the 5-by-5 block of cells around (x, y) is searched, so a hazard zone reaching further
    // than two cells from its own cell is never found.
    for (int r = row - 2; r <= row + 2; ++r) {
        for (int k = column - 2; k <= column + 2; ++k) {
            if (!InGrid(r, k) || !Hazard(grid.Code(r, k))) continue;
            // The offsets are measured from the point 30 pixels right of and below the hazard
            // cell's top-left corner.
            const int dx = x - (Cell * k + 30);
            const int dy = y - (Cell * r + 30);
            if (tile::InHazardZone(tile::Kind(grid.Code(r, k)), dx, dy)) return true;
        }
    }
    return false;
}

bool CanStand(const world_data::Grid& grid, int x, int y) {
    // The modulo test puts the feet exactly on a cell top: with 60-pixel cells, y = 270 gives (270
    // + 30) / 60 = floor row 5.
    if (x < 30 || x > 1770 || y < 30 || y > 1170 || (y + 30) % Cell != 0) return false;
    const int floor = (y + 30) / Cell;
    if (floor >= Rows || !Supports(grid.Code(floor, x / Cell))) return false;
    // The box spans x - 30 to x + 29, so it may cover one or two columns of the row above the
    // floor.
    for (int k = (x - 30) / Cell; k <= (x + 29) / Cell; ++k) {
        if (InGrid(floor - 1, k) && Blocks(grid.Code(floor - 1, k))) return false;
    }
    return !InHazardZone(grid, x, y);
}

}  // namespace geometry
