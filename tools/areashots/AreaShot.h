#pragma once

#include <functional>

#include "AreaList.h"
#include "stage/AreaView.h"

// The pictures' sizes: the game's 800 x 600 picture, and a whole area.
inline constexpr int ScreenWidth = 800;
inline constexpr int ScreenHeight = 600;
inline constexpr int AreaWidth = area_view::Columns * area_view::CellSize;
inline constexpr int AreaHeight = area_view::Rows * area_view::CellSize;

// Draws one frame of an area onto the running kit's screen as the game shows
// it on arrival: the stage built by the game's own code with the player at the
// start point and the objects at their homes, its plants, characters and gates
// a few dozen frames into their animation. False when the area does not load
// (the game would move the player elsewhere).
bool DrawArea(const AreaId& area);

// Called with the world position of the screen's top-left corner once that
// screen of the area has been drawn.
using ScreenDrawn = std::function<void(int cameraX, int cameraY)>;

// The same area and moment screen by screen, six screens covering the whole
// area, the player kept out of sight.
bool DrawWholeArea(const AreaId& area, const ScreenDrawn& screenDrawn);
