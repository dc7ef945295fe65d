#pragma once

// The moon shards as the player is shown them counted: on pickup, in the
// menus and at the ending. A count never says more were found than there are.
int ShardsHiddenIn(int stage);  // 0 outside the stages
int ShardsFoundIn(int stage);
int ShardsFoundInWorld();
