/*
 * Runs every map check in order and gathers their reports into one Checked. The world loads first,
 * and each later check reads it. Reach is built once and serves three uses: as the story chain's
 * TalkReach, for the chain's own reach check, and for the surveys of heights and shards.
 */
#include "WorldCheck.h"

#include "Heights.h"
#include "ShardReach.h"
#include "StartReach.h"
#include "StoryChain.h"
#include "StoryReach.h"
#include "WaterTiles.h"
#include "WorldRules.h"

namespace world_check {
namespace {

void Survey(const story_reach::Reach& reach, const story_chain::Chain& chain, Checked& checked) {
    const heights::Measures measures = heights::MeasureAll(checked.world, reach, chain);
    for (const auto& [area, measure] : measures) checked.heights.push_back(heights::Describe(area, measure));
    heights::CheckThree(measures, checked.design);

    const std::vector<shard_reach::Found> found = shard_reach::Survey(checked.world, reach, chain);
    for (const shard_reach::Found& shard : found) checked.shards.push_back(shard_reach::Describe(shard));
    for (const std::string& total : shard_reach::Totals(found)) checked.shards.push_back(total);
    shard_reach::CheckReachable(found, checked.errors);
    shard_reach::CheckDifficultiesAgree(found, checked.errors);
    shard_reach::CheckCounts(found, checked.design);
    shard_reach::CheckLater(found, checked.design);
}

}  // namespace

Checked CheckAll() {
    Checked checked;
    checked.world = world_data::Load(checked.errors);
    world_rules::CheckAreas(checked.world, checked.errors);
    world_rules::CheckEnding(checked.world, checked.errors);
    start_reach::CheckStarts(checked.world, checked.errors);
    water_tiles::CheckWater(checked.world, checked.errors);
    // Reach holds a reference to checked.world, so the world must not change while Reach lives.
    const story_reach::Reach reach(checked.world);
    // Passing reach makes the chain use only the characters the player can get to.
    const story_chain::Chain chain = story_chain::Follow(checked.world, checked.steps, checked.errors, &reach);
    reach.CheckChain(chain, checked.errors);
    Survey(reach, chain, checked);
    return checked;
}

}  // namespace world_check
