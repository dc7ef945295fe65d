#pragma once

#include <string>
#include <vector>

#include "WorldData.h"

// The moving objects against a player standing still at each start point.
namespace start_reach {

// How long a revived player may stand at the start without being reached.
inline constexpr int ProvenFrames = 600;

// Runs every object of each area and difficulty through the game's own
// MapObject for ProvenFrames frames against a player standing at the start
// point; an object that reaches it there is an error. Needs a kit installed
// (the objects play their sounds).
void CheckStarts(const world_data::World& world, std::vector<std::string>& errors);

}  // namespace start_reach
