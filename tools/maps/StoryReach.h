#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MoveGraph.h"
#include "StoryChain.h"
#include "WorldData.h"

// The story against the game's physics. On each difficulty, at each progress
// the player has the abilities it grants (level progress / 2, at most 4) and
// the gates it opens; a character can be talked with when a place beside it
// can be reached from the new game's start, and along the story's chain
// - every place the player can reach leads back to the talk that moves the
//   story on or to the guide (the characters of the new game's area), dying
//   on the way if need be: a death revives at the start point of its area;
// - in the village (stage 0) it does so with walks and plain jumps alone,
//   with no jump that needs its full height or steering at a set moment;
// - every area is within reach before the ending.
// Needs a kit installed and the world in ./data.
namespace story_reach {

class Routes;

// The ability level a progress grants: progress / 2, at most 4.
int LevelAt(int progress);

class Reach : public story_chain::TalkReach {
public:
    explicit Reach(const world_data::World& world);
    ~Reach() override;

    bool CanTalk(int difficulty, int progress, const world_data::AreaKey& area,
                 int chara) const override;
    void CheckChain(const story_chain::Chain& chain, std::vector<std::string>& errors) const;

    // The moves of one difficulty; nullptr when it has no new game's area.
    const move_graph::Graph* Moves(int difficulty) const;
    // The places of Moves(difficulty) the player reaches from a new game at `progress`.
    const std::vector<bool>& Reached(int difficulty, int progress) const;
    // The areas the player stands in or passes through at `progress`.
    std::set<world_data::AreaKey> AreasReached(int difficulty, int progress) const;

private:
    const world_data::World& world_;
    std::vector<std::unique_ptr<Routes>> routes_;  // by difficulty
    mutable std::map<std::pair<int, int>, std::vector<bool>> reached_;
};

}  // namespace story_reach
