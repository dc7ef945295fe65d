/*
 * Holds an area's cell grid and plants, and draws both relative to the camera. MakeCellGrid fixes
 * each cell's world position once; StoreRow then writes the codes and places plants from the
 * seeded game random source, so the order of StoreRow calls decides which beds grow plants. All
 * plants sway on one shared frame counter that AdvancePlants moves on.
 */
#include "stage/AreaView.h"

#include "kit/Kit.h"
#include "stage/SharedTables.h"
#include "stage/TileCode.h"
#include "state/Random.h"

namespace area_view {
namespace {

constexpr int TileWindowRows = 11;     // covers the 600-pixel screen with a margin
constexpr int TileWindowColumns = 15;  // covers the 800-pixel screen with a margin

void DrawAt(double x, double y, int image) {
    kit().DrawImage(static_cast<int>(x), static_cast<int>(y), image, true);
}

constexpr int PlantCycle = 80;

// Plant cells run 0, 1, 2, 1, twenty frames each.
int PlantImage() {
    // Frames 0 to 59 give cells 0, 1 and 2 in runs of twenty, and frames 60 to 79 give cell 1
    // again; for example, frame 45 shows cell 2.
    const int cell = shared::PlantFrame < 60 ? shared::PlantFrame / 20 : 1;
    return shared::PlantImages[static_cast<std::size_t>(cell)];
}

}  // namespace

void AdvancePlants() { shared::PlantFrame = (shared::PlantFrame + 1) % PlantCycle; }

CellGrid MakeCellGrid() {
    CellGrid cells;
    for (int i = 0; i < Rows * Columns; ++i) {
        cells[static_cast<std::size_t>(i)] = Cell{CellSize * (i % Columns), CellSize * (i / Columns), 0};
    }
    return cells;
}

void StoreRow(CellGrid& cells, int row, const std::array<int, Columns>& codes,
              std::forward_list<PosNode>& frontPlants, std::forward_list<PosNode>& backPlants) {
    for (int column = 0; column < Columns; ++column) {
        const int code = codes[static_cast<std::size_t>(column)];
        cells[static_cast<std::size_t>(Columns * row + column)].code = code;
        if (!tile::GrowsPlant(code)) continue;
        // The plant stands on the cell above its bed, above the area for row 0.
        const PosNode plant{CellSize * column, CellSize * (row - 1)};
        // Each bed takes exactly one draw: a remainder of 0 places a front plant and 1 a back
        // plant, while 2 and 3 leave the bed bare.
        switch (game_random::Next() % 4) {
            case 0: frontPlants.push_front(plant); break;
            case 1: backPlants.push_front(plant); break;
            default: break;
        }
    }
}

void DrawPlants(const std::forward_list<PosNode>& plants, double cameraX, double cameraY) {
    const int image = PlantImage();
    for (const PosNode& plant : plants) DrawAt(plant.x - cameraX, plant.y - cameraY, image);
}

void DrawTileWindow(const CellGrid& cells, int firstRow, int firstColumn, double cameraX,
                    double cameraY) {
    // Both bounds stop the window at the grid's last row and column, so a window that starts near
    // the edge draws fewer cells instead of indexing past the array.
    for (int i = 0; i < TileWindowRows && firstRow + i < Rows; ++i) {
        for (int j = 0; j < TileWindowColumns && firstColumn + j < Columns; ++j) {
            const Cell& cell = cells[static_cast<std::size_t>(Columns * (firstRow + i) + firstColumn + j)];
            DrawAt(cell.x - cameraX, cell.y - cameraY, shared::TileImages[static_cast<std::size_t>(cell.code)]);
        }
    }
}

}  // namespace area_view
