#pragma once

#include <vector>

// An area's list of secrets (data/sec/D/secretSRC.dat), as the stage and the
// map both read it: its moon shards with their numbers, and its false walls.
namespace secret_list {

// A record's first field: KIND,COLUMN,ROW,LOOK.
inline constexpr int ShardKind = 0;  // LOOK is 0
inline constexpr int FalseWallKind = 1;

struct Shard {
    int number;  // its place among the list's shards: the finds keep it by this
    int column;
    int row;
};

struct FalseWall {
    int column;
    int row;
    int look;  // the tile code it is drawn as
};

struct List {
    std::vector<Shard> shards;
    std::vector<FalseWall> falseWalls;
};

// A missing file is an empty list. A record out of the grid or the tile
// sheet is skipped, but a shard's still takes its number, so a damaged line
// never makes another shard count as one found before; no shard is numbered
// beyond the finds' tables.
List Read(int difficulty, int stage, int row, int column);

}  // namespace secret_list
