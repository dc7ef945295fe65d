#pragma once

#include <functional>

#include "AreaList.h"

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
// 1800 x 1200 area, the player kept out of sight.
bool DrawWholeArea(const AreaId& area, const ScreenDrawn& screenDrawn);
