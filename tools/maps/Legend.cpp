#include "Legend.h"

#include <string_view>
#include <utility>

namespace legend {
namespace {

// Kept in step with content/world/README.md.
constexpr std::pair<char, int> Table[] = {
    {'.', 0},  {'~', 1},           // empty, water
    {'#', 2},  {'&', 3},           // earth fill, under water
    {'%', 4},                      // earth with stones
    {'B', 6},  {'b', 8},           // brick wall, mossy brick
    {'=', 10},                     // plank floor
    {'I', 12}, {'o', 14},          // pillar, single block
    {'*', 16}, {'D', 18},          // carved block, deep fill
    {'_', 20}, {':', 21},          // living top, under water
    {'[', 22}, {']', 24},          // living top, left end and right end
    {'T', 26}, {'t', 28},          // living top with both ends, over brick
    {'n', 30},                     // living top over a single block
    {'/', 32}, {'\\', 34},         // slopes rising and falling to the right
    {'v', 36}, {'^', 38},          // hazards reaching down and up
    {'>', 40}, {'<', 42},          // hazards reaching right and left
    {'w', 39},                     // hazard reaching up, under water
    {StartMarker, 0}, {FalseWall, 0},
};

constexpr std::string_view PlainFills = "#%BbIo*D&";

}  // namespace

std::optional<int> CodeOf(char symbol) {
    for (const auto& [s, code] : Table) {
        if (s == symbol) return code;
    }
    return std::nullopt;
}

bool IsPlainFill(char symbol) { return PlainFills.find(symbol) != std::string_view::npos; }

}  // namespace legend
