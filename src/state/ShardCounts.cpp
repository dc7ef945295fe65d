/*
 * Counts shards per stage from Finds and caps each stage's found count at its hidden count, so the
 * world total never exceeds the shards placed.
 */
#include "state/ShardCounts.h"

#include <algorithm>

#include "state/Finds.h"

int ShardsHiddenIn(int stage) {
    if (stage < 0 || stage >= Finds::Stages) return 0;
    return Finds::ShardsInStage[static_cast<std::size_t>(stage)];
}

int ShardsFoundIn(int stage) {
    return std::min(Finds::GetInstance().ShardsFound(stage), ShardsHiddenIn(stage));
}

int ShardsFoundInWorld() {
    int found = 0;
    for (int stage = 0; stage < Finds::Stages; ++stage) found += ShardsFoundIn(stage);
    return found;
}
