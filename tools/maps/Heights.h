#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "StoryChain.h"
#include "StoryReach.h"
#include "WorldData.h"

// The heights the player stands at in each area, when he first gets there:
// the rows of the places reached there, with rows less than two cells apart
// (a one-cell step) counted as one height.
namespace heights {

struct Measure {
    std::optional<int> progress;             // when the player first stands there; none: never
    std::vector<std::pair<int, int>> bands;  // the rows of each height, top first: first and last
};

using Measures = std::map<world_data::AreaKey, std::array<Measure, 2>>;  // by difficulty

// Rows stood on, grouped into heights.
std::vector<std::pair<int, int>> Bands(std::vector<int> rows);

Measures MeasureAll(const world_data::World& world, const story_reach::Reach& reach,
                    const story_chain::Chain& chain);

// "area 1 0 0: EASY 3 heights (rows 6, 9-10, 14) at progress 2; HARD ..."
std::string Describe(const world_data::AreaKey& area, const std::array<Measure, 2>& measure);

// Every area outside the village has at least three heights on each difficulty.
void CheckThree(const Measures& measures, std::vector<std::string>& faults);

}  // namespace heights
