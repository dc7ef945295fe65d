#pragma once

#include <string>
#include <vector>

#include "WorldData.h"

// Every check of the compiled world in ./data, in the order the checker runs
// them: load the files, the rules of each area, the ending, the start
// points against the moving objects, the water tiles, then the story, with
// the game's own player trying the routes.
namespace world_check {

struct Checked {
    world_data::World world;
    std::vector<std::string> steps;   // the story, one line per step
    std::vector<std::string> errors;  // empty when the world keeps every rule
};

Checked CheckAll();

}  // namespace world_check
