#pragma once

// The moon shards as the menus count them. A shard found on one difficulty
// may have no place on the other, so a count never says more were found
// than there are.
int ShardsHiddenIn(int stage);  // 0 outside the stages
int ShardsFoundIn(int stage);
int ShardsFoundInWorld();
