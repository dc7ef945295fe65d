/*
 * Finds, on each difficulty, when the story lets the player take each shard and when it first
 * brings him to the shard's area. The move graph's per-place touches are turned into a per-shard
 * list of places and levels. A shard is taken at the first progress, in the chain's order, at
 * which one of those places has been reached and the touch's level fits the ability level of that
 * progress. The list of Found records this builds feeds Describe, Totals and the four checks, and
 * each check appends fault lines.
 */
#include "ShardReach.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "state/Finds.h"

namespace shard_reach {
namespace {

using world_data::AreaKey;

// The stage-3 bound limits CheckLater to stages 0 to 3.
constexpr int LastStageWithLaterShards = 3;  // stage 4 is the last: nothing comes after it
constexpr int LeastLaterShards = 2;

std::string Name(const Found& found) {
    return std::string(world_data::DifficultyName(found.difficulty)) + " " + world_data::Name(found.area) + ", shard " +
           std::to_string(found.index) + " (column " + std::to_string(found.cell.column) + ", row " +
           std::to_string(found.cell.row) + ")";
}

// For each shard of the difficulty, the places whose moves take it and at what level.
using Takers = std::map<std::pair<AreaKey, int>, std::vector<std::pair<int, int>>>;
// Touches listed per place become places listed per shard; a place appears once for each touch it
// has on that shard, and each time with that touch's level.
Takers TakersOf(const move_graph::Graph& graph) {
    Takers takers;
    for (std::size_t i = 0; i < graph.touches.size(); ++i) {
        for (const move_graph::Touch& touch : graph.touches[i]) {
            takers[{touch.area, touch.shard}].emplace_back(static_cast<int>(i), touch.level);
        }
    }
    return takers;
}

// The first progress at which the player gets to each area, found once for
// all its shards.
std::map<AreaKey, int> FirstProgresses(const story_reach::Reach& reach, const std::vector<int>& progresses,
                                       int difficulty) {
    // emplace keeps only the first progress, in the list's order, that reaches an area; later
    // progresses never overwrite it.
    std::map<AreaKey, int> first;
    for (int progress : progresses) {
        for (const AreaKey& area : reach.AreasReached(difficulty, progress)) first.emplace(area, progress);
    }
    return first;
}

void SurveyDifficulty(const world_data::World& world, const story_reach::Reach& reach,
                      const std::vector<int>& progresses, int difficulty, std::vector<Found>& found) {
    // Without a graph no shard has takers, so every shard on this difficulty is left never
    // reached.
    const move_graph::Graph* graph = reach.Moves(difficulty);
    const Takers takers = graph ? TakersOf(*graph) : Takers{};
    const std::map<AreaKey, int> areaProgresses = FirstProgresses(reach, progresses, difficulty);
    for (const auto& [key, area] : world.areas) {
        // Shard lists are indexed by difficulty, so EASY and HARD may place different shards in
        // one area.
        const auto& shards = area.shards[static_cast<std::size_t>(difficulty)];
        const auto areaProgress = areaProgresses.find(key);
        for (std::size_t k = 0; k < shards.size(); ++k) {
            Found shard{key, difficulty, static_cast<int>(k), shards[k], std::nullopt, std::nullopt};
            if (areaProgress != areaProgresses.end()) shard.areaProgress = areaProgress->second;
            const auto taking = takers.find({key, static_cast<int>(k)});
            for (int progress : progresses) {
                // Once a progress is set, later progresses are skipped, which keeps the first one
                // in list order.
                if (shard.progress || taking == takers.end()) continue;
                const std::vector<bool>& reached = reach.Reached(difficulty, progress);
                for (const auto& [place, level] : taking->second) {
                    // A touch counts only from a place reached at this progress, and only if the
                    // ability level for this progress is at least the touch's level: a level-2
                    // touch is passed over until LevelAt returns 2 or more.
                    if (reached[static_cast<std::size_t>(place)] && level <= story_reach::LevelAt(progress)) {
                        shard.progress = progress;
                        break;
                    }
                }
            }
            found.push_back(shard);
        }
    }
}

struct Tally {
    int shards = 0;
    int later = 0;
};

// By difficulty and stage.
std::array<std::array<Tally, Finds::Stages>, 2> Tallies(const std::vector<Found>& found) {
    std::array<std::array<Tally, Finds::Stages>, 2> tallies{};
    for (const Found& shard : found) {
        const int stage = std::get<0>(shard.area);
        // A shard in a stage outside 0 to Stages-1 is left out of every tally, and so out of
        // Totals and the counts and later checks.
        if (stage < 0 || stage >= Finds::Stages) continue;
        Tally& tally = tallies[static_cast<std::size_t>(shard.difficulty)][static_cast<std::size_t>(stage)];
        ++tally.shards;
        if (shard.Later()) ++tally.later;
    }
    return tallies;
}

std::string Stage(int difficulty, int stage) {
    return std::string(world_data::DifficultyName(difficulty)) + " stage " + std::to_string(stage);
}

}  // namespace

// Difficulties 0 and 1 are surveyed in turn, each with its own chain of progresses, so every shard
// of difficulty 0 comes before any of difficulty 1.
std::vector<Found> Survey(const world_data::World& world, const story_reach::Reach& reach,
                          const story_chain::Chain& chain) {
    std::vector<Found> found;
    for (int d = 0; d < 2; ++d) {
        SurveyDifficulty(world, reach, story_chain::Progresses(chain[static_cast<std::size_t>(d)]), d, found);
    }
    return found;
}

std::string Describe(const Found& found) {
    std::string text = Name(found) + ": area ";
    text += found.areaProgress ? "at progress " + std::to_string(*found.areaProgress) : "never reached";
    text += found.progress ? ", shard at " + std::to_string(*found.progress) : ", shard never reached";
    return found.Later() ? text + ", later" : text;
}

// Two lines for each stage, one per difficulty, with all of difficulty 0's lines first.
std::vector<std::string> Totals(const std::vector<Found>& found) {
    std::vector<std::string> lines;
    const auto tallies = Tallies(found);
    for (int d = 0; d < 2; ++d) {
        for (int stage = 0; stage < Finds::Stages; ++stage) {
            const Tally& tally = tallies[static_cast<std::size_t>(d)][static_cast<std::size_t>(stage)];
            lines.push_back(Stage(d, stage) + ": " + std::to_string(tally.shards) + " of " +
                            std::to_string(Finds::ShardsInStage[static_cast<std::size_t>(stage)]) + " shards, " +
                            std::to_string(tally.later) + " later");
        }
    }
    return lines;
}

void CheckReachable(const std::vector<Found>& found, std::vector<std::string>& faults) {
    for (const Found& shard : found) {
        // No progress also covers shards whose area is never reached, since a place in that area
        // can't have been reached either.
        if (!shard.progress) faults.push_back(Name(shard) + ": the player's box never touches it, at any progress");
    }
}

void CheckDifficultiesAgree(const std::vector<Found>& found, std::vector<std::string>& faults) {
    std::map<AreaKey, std::array<int, 2>> counts;
    // Each array starts at zero, so an area with shards on one difficulty only gives counts such
    // as 3 and 0.
    for (const Found& shard : found) ++counts[shard.area][static_cast<std::size_t>(shard.difficulty)];
    for (const auto& [area, count] : counts) {
        if (count[0] == count[1]) continue;
        faults.push_back(world_data::Name(area) + ": " + std::to_string(count[0]) + " shards on EASY, " +
                         std::to_string(count[1]) + " on HARD; a continued game may change difficulty");
    }
}

void CheckCounts(const std::vector<Found>& found, std::vector<std::string>& faults) {
    const auto tallies = Tallies(found);
    for (int d = 0; d < 2; ++d) {
        for (int stage = 0; stage < Finds::Stages; ++stage) {
            const int placed = tallies[static_cast<std::size_t>(d)][static_cast<std::size_t>(stage)].shards;
            const int wanted = Finds::ShardsInStage[static_cast<std::size_t>(stage)];
            // A stage holding 7 shards when ShardsInStage wants 8 is reported; extra shards are
            // reported as well.
            if (placed == wanted) continue;
            faults.push_back(Stage(d, stage) + ": " + std::to_string(placed) + " shards placed; it holds " +
                             std::to_string(wanted));
        }
    }
}

void CheckLater(const std::vector<Found>& found, std::vector<std::string>& faults) {
    const auto tallies = Tallies(found);
    for (int d = 0; d < 2; ++d) {
        for (int stage = 0; stage <= LastStageWithLaterShards; ++stage) {
            const int later = tallies[static_cast<std::size_t>(d)][static_cast<std::size_t>(stage)].later;
            // A stage with only one shard reached later than its area is reported; stage 4 is
            // never checked.
            if (later >= LeastLaterShards) continue;
            faults.push_back(Stage(d, stage) + ": " + std::to_string(later) +
                             " shards wait for a later ability; at least two do, so coming back pays");
        }
    }
}

}  // namespace shard_reach
