#pragma once

#include <array>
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

// One talk of the chain: at `progress`, the character (by its place in its
// area's list) whose talk moves the story on, or ends the game.
struct Talk {
    int progress = 0;
    world_data::AreaKey area;
    int chara = 0;
    bool ending = false;
};
using Chain = std::array<std::vector<Talk>, 2>;  // by difficulty

// Which characters the player can get to and talk with, beyond their areas
// being joined to the new game's; without one, every character of an area
// reachable through edges and open gates can.
class TalkReach {
public:
    virtual ~TalkReach() = default;
    virtual bool CanTalk(int difficulty, int progress, const world_data::AreaKey& area, int chara) const = 0;
};

// The progress values the story passes through on one difficulty, in order,
// each once.
std::vector<int> Progresses(const std::vector<Talk>& talks);

// Checks the chain on both difficulties; `steps` receives one line per step.
// Returns the talks that move the story, as far as the chain goes.
Chain Follow(const world_data::World& world, std::vector<std::string>& steps, std::vector<std::string>& errors,
             const TalkReach* reach = nullptr);

}  // namespace story_chain
