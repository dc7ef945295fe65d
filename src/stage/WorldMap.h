#pragma once

#include <vector>

#include "state/Finds.h"

// The shape of one stage as the map shows it, read from the compiled area
// files the game plays: which areas there are, the ways between neighbours,
// the gates the story has opened, who lives where and how many shards each
// area hides. Nothing here is kept in a file of its own.
namespace world_map {

// Area rows and columns are single digits, as the finds keep them.
inline constexpr int AreaRows = Finds::AreaRows;
inline constexpr int AreaColumns = Finds::AreaColumns;

// An open edge between an area and its neighbour to the right or below:
// both sides are open at cells first to last along it (tile rows for a side
// edge, tile columns for a floor).
struct Way {
    int row = 0;
    int column = 0;
    bool down = false;  // false: to (row, column + 1); true: to (row + 1, column)
    int first = 0;
    int last = 0;
};

struct Gate {
    int x = 0;  // world pixels of its top-left
    int y = 0;
    int stage = 0;  // where it leads
    int row = 0;
    int column = 0;
};

struct Area {
    int row = 0;
    int column = 0;
    std::vector<Gate> gates;  // those the story has opened
    std::vector<int> charas;  // character types, in the file's order
    // The numbers of the shards hidden here on this difficulty, as the stage
    // numbers them: every shard line counts, placed or not.
    std::vector<int> shards;
};

struct StageMap {
    int stage = 0;
    std::vector<Area> areas;  // row by row, each row by column
    std::vector<Way> ways;

    const Area* Find(int row, int column) const;
};

// An area exists when its grid reads completely, as the stage needs to enter it.
StageMap ReadStageMap(int difficulty, int stage, int progress);

}  // namespace world_map
