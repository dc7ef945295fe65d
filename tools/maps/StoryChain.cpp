/*
 * Follows the story from a new game on each difficulty, one progress value at a time. Reachable
 * finds the areas joined to the new game's area by open edges and met gates. Offers reads, for
 * every character there, the script it plays at that progress and asks the optional TalkReach
 * whether the player can talk with it. FollowOn takes the smallest progress any reachable script
 * raises to as the next step, until a stage 4 character ends the game or no step is left; Follow
 * runs it on both difficulties.
 */
#include "StoryChain.h"

#include <algorithm>
#include <deque>

#include "WorldRules.h"
#include "kit/DataFile.h"
#include "talk/Conversation.h"
#include "talk/ConversationScript.h"

namespace story_chain {
namespace {

using world_data::AreaKey;
using world_rules::Side;

constexpr int LineSize = Conversation::LineSize;
constexpr int MostSteps = 256;  // progress is stored in one byte

// One character at one progress: its area, its index in the area's list, its type, the script path
// and contents for that progress, and whether TalkReach lets the player get to it (true when no
// TalkReach is given).
struct Offer {
    AreaKey area;
    int chara = 0;
    int type = 0;
    std::string path;
    Script script;
    bool reachable = true;
};

// The characters that would move the story on, or end it, were they within reach.
std::string OutOfReach(const std::vector<Offer>& talks, int progress) {
    std::string names;
    for (const Offer& talk : talks) {
        // A stage 4 character counts as moving the story because it ends it; any other character
        // counts only when its script raises progress above the current value.
        const bool moves = std::get<0>(talk.area) == 4 ||
                           std::any_of(talk.script.sets.begin(), talk.script.sets.end(), [&](int v) { return v > progress; });
        // Only characters that TalkReach leaves out are named, and only those whose script exists
        // and would move the story; an empty result adds nothing to the caller's message.
        if (talk.reachable || !talk.script.exists || !moves) continue;
        names += (names.empty() ? " (out of the player's reach: " : ", ") + std::string("character ") +
                 std::to_string(talk.type) + " in " + world_data::Name(talk.area);
    }
    return names.empty() ? names : names + ")";
}

// Every character in the areas joined to the new game's at `progress`, with
// the script it plays then and whether the player can get to it.
std::vector<Offer> Offers(const world_data::World& world, int difficulty, int progress, const TalkReach* reach) {
    std::vector<Offer> talks;
    // Areas come from a std::set, so characters are listed in area key order and then by index;
    // FollowOn's choice among equal offers follows this order.
    for (const AreaKey& key : Reachable(world, difficulty, progress)) {
        const auto& charas = world.areas.at(key).charas;
        for (std::size_t i = 0; i < charas.size(); ++i) {
            const bool reachable = !reach || reach->CanTalk(difficulty, progress, key, static_cast<int>(i));
            const std::string path = conversation_script::ScriptPath(charas[i].type, progress);
            talks.push_back(Offer{key, static_cast<int>(i), charas[i].type, path, ReadScript(path), reachable});
        }
    }
    return talks;
}

// Walks the chain on one difficulty; false when it stops short of the ending.
bool FollowOn(const world_data::World& world, int difficulty, std::vector<std::string>& steps,
              std::vector<Talk>& chain, std::vector<std::string>& errors, const TalkReach* reach) {
    const std::string label = world_data::DifficultyName(difficulty);
    int progress = 0;
    for (int step = 0; step < MostSteps; ++step) {
        const std::string at = label + ", progress " + std::to_string(progress) + ": ";
        int next = -1;
        const Offer* mover = nullptr;
        // These offers must outlive `mover`, which points into this vector.
        const std::vector<Offer> talks = Offers(world, difficulty, progress, reach);
        for (const Offer& talk : talks) {
            if (!talk.reachable) continue;
            const std::string who = at + "character " + std::to_string(talk.type) + " in " + world_data::Name(talk.area);
            if (!talk.script.exists) {
                errors.push_back(who + " plays " + talk.path + ", which is missing");
                continue;
            }
            // The first reachable stage 4 character found ends the walk at once, even when other
            // offers at this progress would raise it.
            if (std::get<0>(talk.area) == 4) {
                steps.push_back(at + "the ending, with character " + std::to_string(talk.type) + " in " +
                                world_data::Name(talk.area));
                chain.push_back(Talk{progress, talk.area, talk.chara, true});
                return true;
            }
            // The smallest value above progress wins, and the first one found wins a tie: at
            // progress 2, scripts setting 5 and 3 make the next step 3. Values equal to progress
            // are ignored.
            for (int value : talk.script.sets) {
                if (value < progress) errors.push_back(who + ": " + talk.path + " would lower progress to " + std::to_string(value));
                if (value > progress && (next < 0 || value < next)) {
                    next = value;
                    mover = &talk;
                }
            }
        }
        // No reachable script raises progress, so the chain ends here; OutOfReach names the
        // characters that could have moved it on.
        if (!mover) {
            errors.push_back(at + "the story stops: no character the player can reach moves it on" +
                             OutOfReach(talks, progress));
            return false;
        }
        steps.push_back(at + "character " + std::to_string(mover->type) + " in " + world_data::Name(mover->area) +
                        " (" + mover->path + ") sets " + std::to_string(next));
        chain.push_back(Talk{progress, mover->area, mover->chara, false});
        progress = next;
    }
    errors.push_back(label + ": the story never ends");
    return false;
}

}  // namespace

std::set<AreaKey> Reachable(const world_data::World& world, int difficulty, int progress) {
    std::set<AreaKey> seen;
    // With no grid for the new game's area on this difficulty, the result is an empty set, and
    // FollowOn gets no offers.
    if (!world_data::FindGrid(world, NewGameArea, difficulty)) return seen;
    std::deque<AreaKey> queue{NewGameArea};
    seen.insert(NewGameArea);
    // An area is queued only once, and only when it has a grid on this difficulty, which is why
    // the dereference below needs no check.
    const auto visit = [&](const AreaKey& key) {
        if (world_data::FindGrid(world, key, difficulty) && seen.insert(key).second) queue.push_back(key);
    };
    while (!queue.empty()) {
        const AreaKey key = queue.front();
        queue.pop_front();
        const world_data::Grid& grid = *world_data::FindGrid(world, key, difficulty);
        for (Side side : {Side::Left, Side::Right, Side::Up, Side::Down}) {
            const AreaKey next = world_rules::Neighbour(key, side);
            const world_data::Grid* other = world_data::FindGrid(world, next, difficulty);
            if (other && world_rules::EdgeOpen(grid, *other, side)) visit(next);
        }
        for (const auto& gate : world.areas.at(key).gates) {
            // A gate opens once progress reaches its need; edges open whatever the progress.
            if (gate.need <= progress) visit(gate.target);
        }
    }
    return seen;
}

Script ReadScript(const std::string& path) {
    Script script;
    const int file = OpenDataFile(path);
    // A zero handle means the file did not open; `exists` stays false and `sets` stays empty.
    if (file == 0) return script;
    script.exists = true;
    char line[LineSize];
    while (!DataFileAtEnd(file)) {
        ReadDataLine(file, line, LineSize);
        const auto code = conversation_script::LeadingInt(line);
        if (code == conversation_script::ShowPage) {
            // The three lines after a page code are skipped, so they are never read as codes.
            for (int i = 0; i < 3 && !DataFileAtEnd(file); ++i) ReadDataLine(file, line, LineSize);
        } else if (code == conversation_script::SetProgress && !DataFileAtEnd(file)) {
            ReadDataLine(file, line, LineSize);
            if (const auto value = conversation_script::LeadingInt(line)) script.sets.push_back(*value);
        }
    }
    CloseDataFile(file);
    return script;
}

Chain Follow(const world_data::World& world, std::vector<std::string>& steps, std::vector<std::string>& errors,
             const TalkReach* reach) {
    int onStage4 = 0;
    for (const auto& [key, area] : world.areas) {
        if (std::get<0>(key) == 4) onStage4 += static_cast<int>(area.charas.size());
    }
    // Any talk on stage 4 ends the game.
    if (onStage4 != 1) errors.push_back("stage 4 holds exactly one character, the last one");
    Chain chain;
    // Both difficulties are walked even when the first stops short, and each fills its own chain.
    for (int d = 0; d < 2; ++d) FollowOn(world, d, steps, chain[static_cast<std::size_t>(d)], errors, reach);
    return chain;
}

std::vector<int> Progresses(const std::vector<Talk>& talks) {
    std::vector<int> progresses;
    for (const Talk& talk : talks) {
        // Only consecutive repeats are dropped: talks at 0, 0, 3 give 0, 3.
        if (progresses.empty() || progresses.back() != talk.progress) progresses.push_back(talk.progress);
    }
    return progresses;
}

}  // namespace story_chain
