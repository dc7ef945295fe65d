#pragma once

#include <string>
#include <vector>

#include "WorldData.h"

// The rules every area of the compiled world keeps, one area at a time and
// across the edges that join areas.
namespace world_rules {

// Both difficulties of every area; gate targets; edges with matching
// openings; safe start points; characters and gates on floors the player
// can stand on; objects only where they have a behaviour.
void CheckAreas(const world_data::World& world, std::vector<std::string>& errors);

// The closing tableau: the player's floor under (1200, 630) in area 0 0 1
// and the ending's characters standing on floors in view.
void CheckEnding(const world_data::World& world, std::vector<std::string>& errors);

// The neighbour across an edge, and whether the edge lets the player through
// somewhere (the same cell open on both sides).
enum class Side { Left, Right, Up, Down };
world_data::AreaKey Neighbour(const world_data::AreaKey& key, Side side);
bool EdgeOpen(const world_data::Grid& from, const world_data::Grid& to, Side side);

}  // namespace world_rules
