/*
 * Checks the story chain against the movement graph of each difficulty. Routes wraps one
 * difficulty's graph from move_graph::Build and adds the gates usable from each place. It answers
 * forward searches from a place and backward searches toward goal places, both limited by the
 * ability level and the gates a progress allows. Reach keeps one Routes per playable difficulty
 * and caches, per difficulty and progress, the places a new game reaches. CanTalk lets story_chain
 * use those places, and CheckChain walks a finished chain and reports stranded places, village
 * traps and areas never reached.
 */
#include "StoryReach.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "MoveGraph.h"
#include "talk/CharaSize.h"
#include "talk/TalkRange.h"

namespace story_reach {
namespace {

using move_graph::Graph;
using world_data::AreaKey;
using world_data::Cell;

constexpr int MostNamedPlaces = 3;  // per area and message

// The ranges are inclusive: [0, 15] and [15, 30] overlap, but [0, 15] and [16, 30] do not.
bool Overlaps(int from, int to, int left, int right) { return from <= right && left <= to; }

// A gate as seen from one place: the progress it needs and the place index of its target's start
// point.
struct GateUse {
    int need = 0;
    int to = 0;
};

}  // namespace

// Progress 7 gives level 3; when half the progress passes the graph's top level, the result is
// held at Levels - 1, and a negative progress gives 0.
int LevelAt(int progress) { return std::clamp(progress / 2, 0, move_graph::Levels - 1); }

// The moves of one difficulty with the gates usable from each place.
class Routes {
public:
    // graph_ is built from the constructor's argument, and gates_ is sized to the places before
    // FindGates fills one entry per place.
    Routes(const world_data::World& world, int difficulty)
        : world_(world), graph_(move_graph::Build(world, difficulty)) {
        gates_.resize(graph_.places.size());
        for (std::size_t i = 0; i < graph_.places.size(); ++i) FindGates(static_cast<int>(i));
    }

    const Graph& graph() const { return graph_; }

    // Places from which the player talks with the `index`th character of `area`.
    std::vector<int> TalkPlaces(const AreaKey& area, int index) const {
        std::vector<int> found;
        const auto& chara = world_.areas.at(area).charas[static_cast<std::size_t>(index)];
        const int width = CharaCellSize(chara.type).width;
        for (std::size_t i = 0; i < graph_.places.size(); ++i) {
            const auto& place = graph_.places[i];
            // Only places whose y, shifted by FeetBelowCentre, equals the character's y count; a
            // place at any other height misses.
            if (place.area != area || graph_.ys[i] + talk_range::FeetBelowCentre != chara.y) {
                continue;
            }
            // The place's cell, from column * Cell to column * Cell + Cell - 1, must overlap the
            // talk span for either facing; the break keeps each place listed once.
            for (bool facingLeft : {false, true}) {
                const talk_range::Span span = talk_range::SpanBeside(chara.x, width, facingLeft);
                if (Overlaps(span.from, span.to, place.column * Cell,
                             place.column * Cell + Cell - 1)) {
                    found.push_back(static_cast<int>(i));
                    break;
                }
            }
        }
        return found;
    }

    // Calls next(to) for each place one move, death or gate away from `from`;
    // with `plainOnly`, only the moves of walks and plain jumps.
    template <typename Next>
    void EachNext(int from, int progress, bool plainOnly, Next next) const {
        const std::size_t i = static_cast<std::size_t>(from);
        for (const auto& move : graph_.moves[i]) {
            // plainOnly drops only moves; gates stay usable either way.
            if (move.level <= LevelAt(progress) && (move.plain || !plainOnly)) next(move.to);
        }
        for (const GateUse& gate : gates_[i]) {
            if (gate.need <= progress) next(gate.to);
        }
    }

    std::vector<bool> ReachedFrom(int start, int progress) const {
        std::vector<bool> seen(graph_.places.size(), false);
        // Breadth-first from `start`; each place is marked when it is queued, so it is queued at
        // most once.
        std::deque<int> queue{start};
        seen[static_cast<std::size_t>(start)] = true;
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            EachNext(at, progress, false, [&](int to) {
                if (!seen[static_cast<std::size_t>(to)]) {
                    seen[static_cast<std::size_t>(to)] = true;
                    queue.push_back(to);
                }
            });
        }
        return seen;
    }

    // Places from which some place of `goals` can be reached.
    std::vector<bool> Reaching(const std::vector<int>& goals, int progress, bool plainOnly) const {
        // The reverse edges are rebuilt on every call, because the moves that exist depend on
        // progress and plainOnly.
        std::vector<std::vector<int>> back(graph_.places.size());
        for (std::size_t i = 0; i < graph_.places.size(); ++i) {
            EachNext(static_cast<int>(i), progress, plainOnly, [&](int to) {
                back[static_cast<std::size_t>(to)].push_back(static_cast<int>(i));
            });
        }
        std::vector<bool> seen(graph_.places.size(), false);
        std::deque<int> queue;
        // Goals are marked seen from the start, so a repeated goal is queued once; with no goals,
        // every place stays false.
        for (int goal : goals) {
            if (!seen[static_cast<std::size_t>(goal)]) queue.push_back(goal);
            seen[static_cast<std::size_t>(goal)] = true;
        }
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            for (int from : back[static_cast<std::size_t>(at)]) {
                if (!seen[static_cast<std::size_t>(from)]) {
                    seen[static_cast<std::size_t>(from)] = true;
                    queue.push_back(from);
                }
            }
        }
        return seen;
    }

    // Areas the player stands in or passes through from the places reached.
    std::set<AreaKey> AreasOf(const std::vector<bool>& reached, int progress) const {
        std::set<AreaKey> areas;
        for (std::size_t i = 0; i < reached.size(); ++i) {
            if (!reached[i]) continue;
            areas.insert(graph_.places[i].area);
            // A place also counts the areas its moves pass through, but only the passes within the
            // progress's ability level.
            for (const auto& [area, level] : graph_.passes[i]) {
                if (level <= LevelAt(progress)) areas.insert(area);
            }
        }
        return areas;
    }

private:
    // A gate takes a player standing in its box, when pressing up, to the
    // start point of its target.
    void FindGates(int from) {
        const std::size_t i = static_cast<std::size_t>(from);
        const auto& place = graph_.places[i];
        const auto found = world_.areas.find(place.area);
        // A place in an area the world does not list gets no gates.
        if (found == world_.areas.end()) return;
        for (const auto& gate : found->second.gates) {
            const auto target = graph_.starts.find(gate.target);
            // A gate whose target has no start point in this graph cannot be used and is skipped.
            if (target == graph_.starts.end()) continue;
            // The box spans gate.x to gate.x + Cell across, which must overlap the place's cell,
            // and gate.y to gate.y + 3 * Cell down, which must hold the place's y.
            const bool inside = Overlaps(gate.x, gate.x + Cell, place.column * Cell,
                                         place.column * Cell + Cell - 1) &&
                                gate.y <= graph_.ys[i] && graph_.ys[i] <= gate.y + 3 * Cell;
            if (inside) gates_[i].push_back(GateUse{gate.need, target->second});
        }
    }

    const world_data::World& world_;
    Graph graph_;
    std::vector<std::vector<GateUse>> gates_;
};

namespace {

std::string At(int difficulty, int progress) {
    return std::string(world_data::DifficultyName(difficulty)) + ", progress " +
           std::to_string(progress) + " (ability level " + std::to_string(LevelAt(progress)) +
           "): ";
}

std::string Who(const world_data::World& world, const story_chain::Talk& talk) {
    const auto& chara = world.areas.at(talk.area).charas[static_cast<std::size_t>(talk.chara)];
    return "character " + std::to_string(chara.type) + " in " + world_data::Name(talk.area);
}

// One message per area for the places marked in `found`, each place named once.
void ReportPlaces(const Routes& routes, const std::vector<bool>& found, const std::string& at,
                  const std::string& what, std::set<int>& reported,
                  std::vector<std::string>& errors) {
    // `reported` is shared across calls, so a place named for one talk is not named again for a
    // later one; the map orders the messages by area.
    std::map<AreaKey, std::vector<int>> named;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i] && reported.insert(static_cast<int>(i)).second) {
            named[routes.graph().places[i].area].push_back(static_cast<int>(i));
        }
    }
    for (auto& [area, places] : named) {
        // Places are sorted by the Place ordering, so the places named first are the same on every
        // run.
        std::sort(places.begin(), places.end(), [&](int a, int b) {
            return routes.graph().places[static_cast<std::size_t>(a)] <
                   routes.graph().places[static_cast<std::size_t>(b)];
        });
        std::string where;
        for (std::size_t k = 0; k < places.size() && k < MostNamedPlaces; ++k) {
            const auto& place = routes.graph().places[static_cast<std::size_t>(places[k])];
            where += (k == 0 ? "" : "; ") + std::string("column ") + std::to_string(place.column) +
                     ", row " + std::to_string(place.footRow);
        }
        // Five places in one area give three named places and " and 2 more".
        if (places.size() > MostNamedPlaces) {
            where += " and " + std::to_string(places.size() - MostNamedPlaces) + " more";
        }
        errors.push_back(at + world_data::Name(area) + ", standing on " + where + ": " + what);
    }
}

// Places reached that lead on, but in the village only by more than a plain
// jump: a newcomer who walks into such a pit tries again and again.
std::vector<bool> VillageTraps(const Routes& routes, const std::vector<bool>& reached,
                               const std::vector<bool>& leadsOn,
                               const std::vector<bool>& plainLeadsOn) {
    std::vector<bool> traps(reached.size(), false);
    for (std::size_t i = 0; i < reached.size(); ++i) {
        // A trap needs all four: reached now, able to lead on, not able to lead on by walks, plain
        // jumps and gates alone, and in the village stage.
        traps[i] = reached[i] && leadsOn[i] && !plainLeadsOn[i] &&
                   std::get<0>(routes.graph().places[i].area) == world_data::VillageStage;
    }
    return traps;
}

}  // namespace

Reach::Reach(const world_data::World& world) : world_(world) {
    for (int d = 0; d < 2; ++d) {
        // A difficulty without the new game's area gets a null Routes. Reached expects a playable
        // difficulty, while CanTalk, Moves, AreasReached and CheckChain check for null first.
        const bool playable = world_data::FindGrid(world, story_chain::NewGameArea, d) != nullptr;
        routes_.push_back(playable ? std::make_unique<Routes>(world, d)
                                   : std::unique_ptr<Routes>());
    }
}

Reach::~Reach() = default;

const std::vector<bool>& Reach::Reached(int difficulty, int progress) const {
    const auto key = std::make_pair(difficulty, progress);
    // Results are cached per difficulty and progress. Inserting into a std::map leaves its
    // existing values in place, so references handed out earlier stay valid.
    auto found = reached_.find(key);
    if (found == reached_.end()) {
        const Routes& routes = *routes_[static_cast<std::size_t>(difficulty)];
        const int newGame = routes.graph().starts.at(story_chain::NewGameArea);
        found = reached_.emplace(key, routes.ReachedFrom(newGame, progress)).first;
    }
    return found->second;
}

const move_graph::Graph* Reach::Moves(int difficulty) const {
    const auto& routes = routes_[static_cast<std::size_t>(difficulty)];
    return routes ? &routes->graph() : nullptr;
}

std::set<AreaKey> Reach::AreasReached(int difficulty, int progress) const {
    if (!routes_[static_cast<std::size_t>(difficulty)]) return {};
    return routes_[static_cast<std::size_t>(difficulty)]->AreasOf(Reached(difficulty, progress), progress);
}

bool Reach::CanTalk(int difficulty, int progress, const AreaKey& area, int chara) const {
    if (!routes_[static_cast<std::size_t>(difficulty)]) return false;
    // True when any place beside the character is reached from a new game at this progress; a
    // character with no such place can never be talked with.
    const std::vector<bool>& reached = Reached(difficulty, progress);
    const auto places = routes_[static_cast<std::size_t>(difficulty)]->TalkPlaces(area, chara);
    return std::any_of(places.begin(), places.end(),
                       [&](int p) { return reached[static_cast<std::size_t>(p)]; });
}

void Reach::CheckChain(const story_chain::Chain& chain, std::vector<std::string>& errors) const {
    for (int d = 0; d < 2; ++d) {
        const auto& talks = chain[static_cast<std::size_t>(d)];
        if (talks.empty() || !routes_[static_cast<std::size_t>(d)]) continue;
        const Routes& routes = *routes_[static_cast<std::size_t>(d)];
        std::vector<int> guide;
        // The guide is every character of the new game's area; a place that can get back to any of
        // them counts as leading on, just like a place that can get back to the talk itself.
        const auto& village = world_.areas.at(story_chain::NewGameArea);
        for (std::size_t i = 0; i < village.charas.size(); ++i) {
            const auto places = routes.TalkPlaces(story_chain::NewGameArea, static_cast<int>(i));
            guide.insert(guide.end(), places.begin(), places.end());
        }
        // Each kind of fault is named once per place per difficulty, at the first talk where it
        // shows.
        std::set<int> stranded;
        std::set<int> trapped;
        for (const story_chain::Talk& talk : talks) {
            std::vector<int> goals = routes.TalkPlaces(talk.area, talk.chara);
            goals.insert(goals.end(), guide.begin(), guide.end());
            const std::vector<bool>& reached = Reached(d, talk.progress);
            // leadsOn uses every move and gate; the trap check below repeats the search with plain
            // moves only.
            const std::vector<bool> leadsOn = routes.Reaching(goals, talk.progress, false);
            std::vector<bool> strands(reached.size());
            // A place is stranded when it is reached at this progress but no chain of moves,
            // deaths or gates leads from it to a goal.
            for (std::size_t i = 0; i < reached.size(); ++i) strands[i] = reached[i] && !leadsOn[i];
            ReportPlaces(routes, strands, At(d, talk.progress),
                         "stranded, no way back to " + Who(world_, talk) +
                             " or the guide, not even by dying",
                         stranded, errors);
            ReportPlaces(routes,
                         VillageTraps(routes, reached, leadsOn,
                                      routes.Reaching(goals, talk.progress, true)),
                         At(d, talk.progress),
                         "only a jump at its full height or steered at a set moment gets out; "
                         "in the village a plain jump must do",
                         trapped, errors);
        }
        // A story that stops short has said so; the areas beyond follow from it.
        if (!talks.back().ending) continue;
        // Areas are judged at the ending's progress, the last one in the chain; an area present on
        // this difficulty but outside that set is reported.
        const std::set<AreaKey> areas =
            routes.AreasOf(Reached(d, talks.back().progress), talks.back().progress);
        for (const auto& [key, area] : world_.areas) {
            if (area.present[static_cast<std::size_t>(d)] && !areas.count(key)) {
                errors.push_back(std::string(world_data::DifficultyName(d)) + ": " +
                                 world_data::Name(key) +
                                 " is never within the player's reach before the ending");
            }
        }
    }
}

}  // namespace story_reach
