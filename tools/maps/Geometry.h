#pragma once

#include "WorldData.h"

// How the game's tile rules treat a cell, for the checks that place things
// on floors and join areas at their edges.
namespace geometry {

bool Blocks(int code);    // solid block: walls, floors, ceilings
bool Supports(int code);  // something to stand on: a solid block or a slope
bool Hazard(int code);
// Open to the player's passage: neither solid nor a slope.
inline bool Open(int code) { return !Supports(code); }

// True when (x, y), a player's centre, lies in the deadly zone of a hazard.
bool InHazardZone(const world_data::Grid& grid, int x, int y);

// True when a player can stand with its centre at (x, y): y sits 30 pixels
// above a cell top, that cell carries it, and its box meets no solid cell and
// no hazard zone.
bool CanStand(const world_data::Grid& grid, int x, int y);

}  // namespace geometry
