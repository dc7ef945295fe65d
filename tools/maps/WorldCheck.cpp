#include "WorldCheck.h"

#include "StoryChain.h"
#include "WorldRules.h"

namespace world_check {

Checked CheckAll() {
    Checked checked;
    checked.world = world_data::Load(checked.errors);
    world_rules::CheckAreas(checked.world, checked.errors);
    world_rules::CheckEnding(checked.world, checked.errors);
    story_chain::Follow(checked.world, checked.steps, checked.errors);
    return checked;
}

}  // namespace world_check
