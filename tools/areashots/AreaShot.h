#pragma once

#include "AreaList.h"

// Draws one frame of an area onto the running kit's screen as the game shows
// it on arrival: the stage built by the game's own code with the player at the
// start point and the objects at their homes, its plants, characters and gates
// a few dozen frames into their animation. False when the area does not load
// (the game would move the player elsewhere).
bool DrawArea(const AreaId& area);
