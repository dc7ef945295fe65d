/*
 * Checks each loaded area on both difficulties against rules for placement and for how areas
 * connect, and adds a message to `errors` for each break. CheckAreas drives the checks. It
 * requires both grids of an area, then for each difficulty it tests the start point, the edges,
 * every character, every gate and that difficulty's objects. The edge tests read cell i of one
 * grid's side through BoundaryCode and compare it with cell i of the neighbour's facing side,
 * found with Neighbour and Opposite. CheckEnding tests the EASY grid of the village area 0 0 1
 * against the fixed layout of the ending scene.
 */
#include "WorldRules.h"

#include "Geometry.h"
#include "talk/CharaSize.h"
#include "talk/TalkRange.h"

namespace world_rules {
namespace {

using world_data::AreaKey;
using world_data::Cell;
using world_data::Columns;
using world_data::Grid;
using world_data::Rows;

// SideNames is indexed with `static_cast<int>(side)`, so both arrays must follow the enum's order.
constexpr Side Sides[] = {Side::Left, Side::Right, Side::Up, Side::Down};
constexpr const char* SideNames[] = {"left", "right", "top", "bottom"};

// The cell on `side`'s boundary at position i along it.
int BoundaryCode(const Grid& grid, Side side, int i) {
    // `i` is a row on the left and right sides and a column on the top and bottom, and Length
    // gives its bound.
    switch (side) {
        case Side::Left: return grid.Code(i, 0);
        case Side::Right: return grid.Code(i, Columns - 1);
        case Side::Up: return grid.Code(0, i);
        case Side::Down: return grid.Code(Rows - 1, i);
    }
    // Reached only for a value outside the four sides.
    return 0;
}

Side Opposite(Side side) {
    switch (side) {
        case Side::Left: return Side::Right;
        case Side::Right: return Side::Left;
        case Side::Up: return Side::Down;
        case Side::Down: return Side::Up;
    }
    return side;
}

int Length(Side side) { return side == Side::Left || side == Side::Right ? Rows : Columns; }

// An open boundary needs a neighbour whose facing boundary opens at the same
// cells; only the top may stay open with nothing beyond (the player falls back).
void CheckEdges(const world_data::World& world, const AreaKey& key, int d, const std::string& where,
                std::vector<std::string>& errors) {
    // `at` requires the key to be in the map. CheckAreas only passes keys it is iterating over.
    const Grid& grid = world.areas.at(key).grids[static_cast<std::size_t>(d)];
    for (Side side : Sides) {
        const std::string edge = where + ", " + SideNames[static_cast<int>(side)] + " edge: ";
        const Grid* next = world_data::FindGrid(world, Neighbour(key, side), d);
        bool open = false;
        // A side counts as open if even one of its cells is open.
        for (int i = 0; i < Length(side); ++i) open |= geometry::Open(BoundaryCode(grid, side, i));
        if (!next) {
            // A fully closed side needs no neighbour, and the top may stay open.
            if (open && side != Side::Up) errors.push_back(edge + "open, but no area lies beyond");
            continue;
        }
        for (int i = 0; i < Length(side); ++i) {
            // Every cell must agree both ways. For example, if cell 5 is open on the right edge of
            // area 0 0 1 and closed on the left edge of 0 0 2, then "cell 5" is reported.
            if (geometry::Open(BoundaryCode(grid, side, i)) != geometry::Open(BoundaryCode(*next, Opposite(side), i))) {
                errors.push_back(edge + "cell " + std::to_string(i) + " does not match the next area");
            }
        }
    }
}

// A character's feet on the cell top at y: the cell under its centre carries
// it and the one above is not solid.
bool StandsOnFloor(const Grid& grid, int centre, int y) {
    // For y 600, centre 130 and Cell 60, the floor is row 10, column 2, and row 9 must not block.
    // Callers keep y at or above Cell, so row floor - 1 is never negative.
    const int floor = y / Cell;
    const int column = centre / Cell;
    return geometry::Supports(grid.Code(floor, column)) && !geometry::Blocks(grid.Code(floor - 1, column));
}

// A character stands on a floor, and the player can stand beside it, facing
// it, where the talk test looks.
void CheckChara(const world_data::Chara& chara, const Grid& grid, const std::string& where,
                std::vector<std::string>& errors) {
    const int width = CharaCellSize(chara.type).width;
    const int centre = chara.x + width / 2;
    const std::string who = where + ", character " + std::to_string(chara.type) + ": ";
    // These bounds keep every cell that StandsOnFloor reads inside the grid, so a failure here
    // returns before it is called.
    if (chara.y % Cell != 0 || chara.y < Cell || chara.y >= Rows * Cell || chara.x < 0 ||
        chara.x + width > Columns * Cell) {
        errors.push_back(who + "not on a cell top inside the area");
        return;
    }
    if (!StandsOnFloor(grid, centre, chara.y)) errors.push_back(who + "does not stand on a floor");
    bool talkable = false;
    // Either side of the character will do.
    for (bool facingLeft : {false, true}) {
        const talk_range::Span span = talk_range::SpanBeside(chara.x, width, facingLeft);
        // Scans each pixel of the span and stops at the first one where the player can stand at
        // the height the talk test uses.
        for (int px = span.from; px <= span.to && !talkable; ++px) {
            talkable = geometry::CanStand(grid, px, chara.y - talk_range::FeetBelowCentre);
        }
    }
    if (!talkable) errors.push_back(who + "no floor beside it to talk from");
}

void CheckGate(const world_data::World& world, const world_data::Gate& gate, int d, const Grid& grid,
               const std::string& where, std::vector<std::string>& errors) {
    const std::string what = where + ", gate to " + world_data::Name(gate.target) + ": ";
    if (!world_data::FindGrid(world, gate.target, d)) errors.push_back(what + "the target area is missing");
    if (gate.need < 0) errors.push_back(what + "a negative progress");
    bool enterable = false;
    // Looks for a standable point anywhere in the 180 pixels below gate.y, on the column 30 pixels
    // right of gate.x.
    for (int y = gate.y; y <= gate.y + 180 && !enterable; ++y) {
        enterable = geometry::CanStand(grid, gate.x + 30, y);
    }
    if (!enterable) errors.push_back(what + "no floor inside its box");
}

void CheckObjects(const AreaKey& key, const std::vector<world_data::Object>& objects, const std::string& where,
                  std::vector<std::string>& errors) {
    const int stage = std::get<0>(key);
    for (const world_data::Object& object : objects) {
        const std::string what = where + ", object at " + std::to_string(object.x) + "," + std::to_string(object.y) + ": ";
        const bool inside = object.x >= 0 && object.x < Columns * Cell && object.y >= 0 && object.y < Rows * Cell;
        if (object.parameter < 0) errors.push_back(what + "a negative parameter");
        // Only stage 4's crossing bodies start outside the area.
        if (!inside && (stage != 4 || object.y < 0 || object.y >= Rows * Cell)) {
            errors.push_back(what + "outside the area");
        }
    }
}

}  // namespace

// Rows and columns can go below zero or past the last area. FindGrid then just finds nothing.
AreaKey Neighbour(const AreaKey& key, Side side) {
    auto [stage, row, column] = key;
    switch (side) {
        case Side::Left: return {stage, row, column - 1};
        case Side::Right: return {stage, row, column + 1};
        case Side::Up: return {stage, row - 1, column};
        case Side::Down: return {stage, row + 1, column};
    }
    return key;
}

// Returns true at the first cell that is open on both sides. Unlike CheckEdges, it does not
// require the other cells to match.
bool EdgeOpen(const Grid& from, const Grid& to, Side side) {
    for (int i = 0; i < Length(side); ++i) {
        if (geometry::Open(BoundaryCode(from, side, i)) && geometry::Open(BoundaryCode(to, Opposite(side), i))) {
            return true;
        }
    }
    return false;
}

void CheckAreas(const world_data::World& world, std::vector<std::string>& errors) {
    for (const auto& [key, area] : world.areas) {
        const std::string name = world_data::Name(key);
        // An area made only by objects, secrets, characters or gates fails here and gets no other
        // check.
        if (!area.present[0] || !area.present[1]) {
            errors.push_back(name + ": needs an area file for EASY and for HARD");
            continue;
        }
        if (std::get<0>(key) > 4) errors.push_back(name + ": there are stages 0 to 4");
        for (int d = 0; d < 2; ++d) {
            const std::string where = name + (d == 0 ? " (EASY)" : " (HARD)");
            const Grid& grid = area.grids[static_cast<std::size_t>(d)];
            // The start point must pass the same standing test as gates and talking positions.
            if (!geometry::CanStand(grid, grid.startX, grid.startY)) {
                errors.push_back(where + ": the start point is not a safe place to stand");
            }
            CheckEdges(world, key, d, where, errors);
            for (const auto& chara : area.charas) CheckChara(chara, grid, where, errors);
            for (const auto& gate : area.gates) CheckGate(world, gate, d, grid, where, errors);
            CheckObjects(key, area.objects[static_cast<std::size_t>(d)], where, errors);
        }
    }
}

void CheckEnding(const world_data::World& world, std::vector<std::string>& errors) {
    // Only the EASY grid of the village is checked.
    const Grid* village = world_data::FindGrid(world, AreaKey{0, 0, 1}, 0);
    if (!village) {
        errors.push_back("ending: area 0 0 1 is missing");
        return;
    }
    const Grid& grid = *village;
    if (!geometry::CanStand(grid, 1200, 630)) errors.push_back("ending: the player at (1200, 630) has no floor");
    for (const auto& chara : world.endingCharas) {
        const int centre = chara.x + CharaCellSize(chara.type).width / 2;
        const std::string who = "ending, character " + std::to_string(chara.type) + ": ";
        // y must be a multiple of Cell between 390 and 930, so the allowed values run from 420 to
        // 900. A y of 390 fails because 390 % 60 is 30.
        if (centre < 800 || centre > 1600 || chara.y < 390 || chara.y > 930 || chara.y % Cell != 0) {
            errors.push_back(who + "not in view on a cell top");
            continue;
        }
        if (!StandsOnFloor(grid, centre, chara.y)) errors.push_back(who + "does not stand on a floor");
    }
}

}  // namespace world_rules
