#pragma once

#include <array>
#include <forward_list>

#include "stage/AreaFile.h"
#include "stage/Cell.h"
#include "stage/PosNode.h"

// What the stage and the ending share of an area: its grid of cells, the
// plants its beds grow, and how both are drawn.
namespace area_view {

using area_file::Columns;
using area_file::Rows;
inline constexpr int CellSize = 60;

using CellGrid = std::array<Cell, Rows * Columns>;

// Every cell at its fixed world position, row-major, with code 0.
CellGrid MakeCellGrid();

// Stores a row of codes and, for each plant bed, draws from the game's random
// source whether a plant grows in front, behind, or not at all.
void StoreRow(CellGrid& cells, int row, const std::array<int, Columns>& codes,
              std::forward_list<PosNode>& frontPlants, std::forward_list<PosNode>& backPlants);

// One frame on in the plants' sway, shared by every plant on screen.
void AdvancePlants();
void DrawPlants(const std::forward_list<PosNode>& plants, double cameraX, double cameraY);

// The tiles of rows firstRow.. and columns firstColumn.. that cover the screen.
void DrawTileWindow(const CellGrid& cells, int firstRow, int firstColumn, double cameraX,
                    double cameraY);

}  // namespace area_view
