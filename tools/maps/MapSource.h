#pragma once

#include <array>
#include <string>
#include <vector>

// An area as a designer writes it in content/world: a text grid per
// difficulty with that difficulty's objects, and the characters and gates
// that both difficulties share. Positions are in cells (60 pixels).
namespace map_source {

inline constexpr int Rows = 20;
inline constexpr int Columns = 30;
inline constexpr int Cell = 60;
inline constexpr int Difficulties = 2;  // 0 EASY, 1 HARD

// Stands with its left edge on column `column` and its feet on the top of
// row `floorRow`.
struct CharaLine {
    int type = 0;
    int column = 0;
    int floorRow = 0;
    bool mirrored = false;
};

// The gate's box has its top-left corner at (column, row).
struct GateLine {
    int need = 0;
    int column = 0;
    int row = 0;
    int stage = 0;
    int areaRow = 0;
    int areaColumn = 0;
};

// Home cell of a map object; columns beyond the area make a crossing body.
struct ObjectLine {
    int column = 0;
    int row = 0;
    int parameter = 0;
};

// A moon shard hangs in this cell.
struct ShardLine {
    int column = 0;
    int row = 0;
};

struct Layout {
    bool present = false;
    bool likeEasy = false;  // drawn as 'hard like easy'
    std::array<std::string, Rows> rows;
    std::array<std::array<int, Columns>, Rows> codes{};
    int startX = 0;
    int startY = 0;
    std::vector<ObjectLine> objects;
    std::vector<ShardLine> shards;  // numbered in this order
};

struct AreaSource {
    std::string file;
    int stage = 0;
    int row = 0;
    int column = 0;
    std::array<Layout, Difficulties> layouts;
    std::vector<CharaLine> charas;
    std::vector<GateLine> gates;
};

struct World {
    std::vector<AreaSource> areas;
    std::vector<CharaLine> endingCharas;  // the closing tableau's characters
};

// Reads one source file into `world`; problems are appended to `errors` as
// "file:line: message".
void ReadSource(const std::string& path, World& world, std::vector<std::string>& errors);

// Checks that need the whole world: each area once, both layouts present.
void CheckWhole(const World& world, std::vector<std::string>& errors);

}  // namespace map_source
