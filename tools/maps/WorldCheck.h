#pragma once

#include <string>
#include <vector>

#include "WorldData.h"

// Every check of the compiled world in ./data, in the order the checker runs
// them: load the files, the rules of each area, the ending, the start
// points against the moving objects, the water tiles, then the story, with
// the game's own player trying the routes, and what those routes show of the
// areas' heights and the moon shards.
namespace world_check {

struct Checked {
    world_data::World world;
    std::vector<std::string> steps;    // the story, one line per step
    std::vector<std::string> heights;  // the heights stood at, one line per area
    std::vector<std::string> shards;   // where each shard is reached, then each stage's totals
    std::vector<std::string> errors;   // empty when the world keeps every rule
    // Faults against the shipped world's design (three heights outside the
    // village, each stage's shards, the shards that wait): the tool fails on
    // them too, but a small world made to test one rule need not keep them.
    std::vector<std::string> design;
};

Checked CheckAll();

}  // namespace world_check
