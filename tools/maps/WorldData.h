#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "stage/AreaFile.h"

// The compiled world as the game reads it from ./data, through the game's
// own readers, with every problem found on the way.
namespace world_data {

inline constexpr int Rows = area_file::Rows;
inline constexpr int Columns = area_file::Columns;
inline constexpr int Cell = 60;
inline constexpr int VillageStage = 0;

using AreaKey = std::tuple<int, int, int>;  // stage, row, column

struct Grid {
    int startX = 0;
    int startY = 0;
    std::array<std::array<int, Columns>, Rows> codes{};

    int Code(int row, int column) const {
        return codes[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
};

struct Chara {
    int type = 0;
    int x = 0;
    int y = 0;
    int facing = 0;
};

struct Gate {
    int need = 0;
    int x = 0;
    int y = 0;
    AreaKey target;
};

struct Object {
    int x = 0;
    int y = 0;
    int parameter = 0;
};

// A moon shard, centred in its cell; its number is its place in the list.
struct Shard {
    int column = 0;
    int row = 0;
};

struct Area {
    std::array<bool, 2> present{};
    std::array<Grid, 2> grids;                  // by difficulty
    std::array<std::vector<Object>, 2> objects;  // by difficulty
    std::array<std::vector<Shard>, 2> shards;    // by difficulty
    std::vector<Chara> charas;
    std::vector<Gate> gates;
};

struct World {
    std::map<AreaKey, Area> areas;
    std::vector<Chara> endingCharas;
};

// Reads every file under ./data/stg, chr, obj, arc and sec. Lines must end in
// CR LF, fit the game's line buffer and parse completely; names must be ones
// the game can ask for.
World Load(std::vector<std::string>& errors);

// The area's grid on one difficulty; nullptr when the world has no such area
// or the area has no file for that difficulty.
const Grid* FindGrid(const World& world, const AreaKey& key, int difficulty);

std::string Name(const AreaKey& key);
// "EASY" (0) or "HARD" (1), as the messages name a difficulty.
const char* DifficultyName(int difficulty);

// (stage, row, column) from a file name such as "area012.dat" with stem
// "area"; nullopt for a name the game never asks for.
std::optional<AreaKey> KeyOf(const std::string& name, const std::string& stem);

}  // namespace world_data
