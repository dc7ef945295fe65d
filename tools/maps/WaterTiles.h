#pragma once

#include <string>
#include <vector>

#include "WorldData.h"

// Water the player can see: every water cell the maps use draws something.
namespace water_tiles {

// For each stage whose grids hold water codes (odd codes), the stage's tile
// sheet data/img/mapchip<stage>.png draws visible pixels in those cells; on
// the stages the game lays its water overlay on, open water (code 1) may
// leave the sheet clear when data/img/waterblock.png draws instead.
void CheckWater(const world_data::World& world, std::vector<std::string>& errors);

}  // namespace water_tiles
