#pragma once

#include <optional>
#include <string>
#include <vector>

#include "StoryChain.h"
#include "StoryReach.h"
#include "WorldData.h"

// Where the story lets the player take each moon shard: the first progress at
// which his box can touch it from a place he reaches (standing there, on the
// way to another place, or in the air on any move the trial makes), against
// the first progress at which he gets to its area. A shard reached later
// waits for an ability (or a gate) the story grants afterwards.
namespace shard_reach {

struct Found {
    world_data::AreaKey area;
    int difficulty = 0;
    int index = 0;  // its place in the area's list
    world_data::Shard cell;
    std::optional<int> areaProgress;  // none: the area is never reached
    std::optional<int> progress;      // none: the shard is never reached

    bool Later() const { return progress && areaProgress && *progress > *areaProgress; }
};

std::vector<Found> Survey(const world_data::World& world, const story_reach::Reach& reach,
                          const story_chain::Chain& chain);

// "EASY area 1 0 0, shard 0 (column 5, row 3): area at progress 2, shard at 4, later"
std::string Describe(const Found& found);
// Per stage and difficulty: the shards placed and how many wait for later.
std::vector<std::string> Totals(const std::vector<Found>& found);

// A shard placed where the player never gets to is a fault at once.
void CheckReachable(const std::vector<Found>& found, std::vector<std::string>& faults);
// An area holds as many shards on HARD as on EASY: the finds keep a shard by
// its area and number, whichever difficulty the game is continued on.
void CheckDifficultiesAgree(const std::vector<Found>& found, std::vector<std::string>& faults);
// Each stage holds the shards the finds count on, on each difficulty.
void CheckCounts(const std::vector<Found>& found, std::vector<std::string>& faults);
// In stages 0 to 3 at least two shards wait for a later ability: coming back pays.
void CheckLater(const std::vector<Found>& found, std::vector<std::string>& faults);

}  // namespace shard_reach
