#pragma once

#include <set>
#include <string>
#include <vector>

#include "WorldData.h"

// Follows the story from a new game: at each progress, which areas the player
// can reach (through edges, and gates whose progress is met), which script
// each character there plays, and which talk moves the story on, until a
// character of stage 4 ends the game.
namespace story_chain {

inline constexpr world_data::AreaKey NewGameArea{0, 0, 2};

// Areas reachable from the new game's area at `progress` on one difficulty.
std::set<world_data::AreaKey> Reachable(const world_data::World& world, int difficulty, int progress);

// The progress values a script sets, in order; nothing when it cannot be opened.
struct Script {
    bool exists = false;
    std::vector<int> sets;
};
Script ReadScript(const std::string& path);

// Checks the chain on both difficulties; `steps` receives one line per step.
void Follow(const world_data::World& world, std::vector<std::string>& steps, std::vector<std::string>& errors);

}  // namespace story_chain
