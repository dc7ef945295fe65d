#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "WorldData.h"

// Where the player can stand and where each move takes it from there, for
// every area of one difficulty, found by running the game's own player
// through a set of moves from every standing place it reaches.
namespace move_graph {

inline constexpr int Levels = 5;  // ability levels 0 to 4

// A cell top the player stands on: the cell under its feet in `column`,
// its feet on row `footRow`'s top (or on the slope in that row).
struct Place {
    world_data::AreaKey area;
    int column = 0;
    int footRow = 0;
    auto operator<=>(const Place&) const = default;
};

// Where a move from a place ends: standing at `to`, or dead (then `to` is
// the start point of the area it died in, where the game revives it).
struct Move {
    int to = 0;
    bool dies = false;
    int level = 0;  // the lowest ability level that makes it
    // Made by a walk or a plain jump: straight up, or with the direction held
    // all the way from the cell's middle or its edge, and with height to spare
    // (tried a little lower than the jump reaches). A newcomer makes these; a
    // jump that needs its last pixels, or a direction let go or taken up at a
    // set moment in mid-air, needs a practised hand.
    bool plain = false;
};

// A moon shard the player's box takes on a move from a place: standing, on
// the way, or in the air; `level` is the lowest ability level that does it.
struct Touch {
    world_data::AreaKey area;
    int shard = 0;  // its place in the area's list
    int level = 0;
};

// The player's box (60 pixels square, centred on its position) takes a shard
// when it holds the shard's centre: well inside the game's own touch, which
// reaches further, so a shard proven here never hangs on the last pixels.
bool Takes(double x, double y, const world_data::Shard& shard);

struct Graph {
    std::vector<Place> places;
    std::vector<double> xs;  // where the moves from each place start
    std::vector<double> ys;
    std::vector<std::vector<Move>> moves;
    // Areas a move passes through without standing there, by place.
    std::vector<std::vector<std::pair<world_data::AreaKey, int>>> passes;
    std::vector<std::vector<Touch>> touches;  // by place
    std::map<world_data::AreaKey, int> starts;  // the start point's place of each area
    std::map<Place, int> index;

    std::optional<int> Find(const Place& place) const;
};

// Every place reachable from some area's start point on `difficulty`, with
// the moves from each. Needs a kit installed and the world in ./data.
Graph Build(const world_data::World& world, int difficulty);

std::string Describe(const Place& place);

}  // namespace move_graph
