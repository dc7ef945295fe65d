#include "WorldCheck.h"

#include "StartReach.h"
#include "StoryChain.h"
#include "StoryReach.h"
#include "WaterTiles.h"
#include "WorldRules.h"

namespace world_check {

Checked CheckAll() {
    Checked checked;
    checked.world = world_data::Load(checked.errors);
    world_rules::CheckAreas(checked.world, checked.errors);
    world_rules::CheckEnding(checked.world, checked.errors);
    start_reach::CheckStarts(checked.world, checked.errors);
    water_tiles::CheckWater(checked.world, checked.errors);
    const story_reach::Reach reach(checked.world);
    const story_chain::Chain chain = story_chain::Follow(checked.world, checked.steps, checked.errors, &reach);
    reach.CheckChain(chain, checked.errors);
    return checked;
}

}  // namespace world_check
