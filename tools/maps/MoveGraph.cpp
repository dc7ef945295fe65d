#include "MoveGraph.h"

#include <algorithm>
#include <deque>
#include <initializer_list>

#include "MoveSim.h"

namespace move_graph {
namespace {

using move_sim::Frame;
using move_sim::Keys;
using move_sim::Runner;
using move_sim::State;
using world_data::AreaKey;
using world_data::Cell;

// A flight that has not come to rest by then (held up by a current, say) is
// left out.
constexpr int MostFrames = 1800;
constexpr int StepsPerCell = 21;  // a walk of one cell: a turn, then 20 steps of 3
constexpr int EdgeRunUp = 9;      // from a cell's centre to near its edge
constexpr int ShortSteer = 10;  // frames: a jump's rise is 20
constexpr int LongSteer = 20;
constexpr int AlwaysSteer = -1;
constexpr int SteerFromTop = -2;  // held from the top of the rise on: over a wall beside the launch
constexpr int MostPresses = 2;  // abilities pressed in the air after the launch
constexpr int LatePress = 12;   // frames past the top of an arc
constexpr int SettleFrames = 60;
// A plain jump is tried with height to spare: its rise is cut where the upward
// speed has fallen to 3.2 pixels a frame (timer / medium frames into it), some
// 13 pixels below a jump's full height in the air, so a way it finds never
// hangs on the jump's last pixels.
constexpr int PlainJumpRise = 12;
constexpr int JumpRise = 20;

enum class Launch { Walk, Jump, PlainJump, HighJump, Dash };
enum class Press { AirJump, Glide, Dash };

struct Start {
    Launch launch;
    int direction;
    int runUp;
    int steer;  // frames the direction stays held after the launch, or AlwaysSteer, SteerFromTop
};

int LevelOf(Launch launch) {
    return launch == Launch::HighJump ? 2 : launch == Launch::Dash ? 4 : 0;
}
int LevelOf(Press press) { return press == Press::AirJump ? 1 : press == Press::Glide ? 3 : 4; }

bool IsPlain(Launch launch) { return launch == Launch::Walk || launch == Launch::PlainJump; }

// Walks one cell or off an edge, jumps from the centre or the edge, high
// jumps and dashes, steering all the way, on the rise, for its first half or from its top on; in
// the air each of these may go on with up to two abilities, each pressed at the top of an arc or
// a little after it.
std::vector<Start> Starts() {
    std::vector<Start> starts{
        {Launch::Jump, 0, 0, 0}, {Launch::PlainJump, 0, 0, 0}, {Launch::HighJump, 0, 0, 0}};
    for (int d : {-1, 1}) {
        for (int runUp : {0, EdgeRunUp}) starts.push_back({Launch::PlainJump, d, runUp, AlwaysSteer});
        for (int steer : {AlwaysSteer, 0, ShortSteer}) {
            starts.push_back({Launch::Walk, d, 0, steer});
        }
        for (int steer : {AlwaysSteer, ShortSteer, LongSteer, SteerFromTop}) {
            starts.push_back({Launch::Jump, d, 0, steer});
            starts.push_back({Launch::Jump, d, EdgeRunUp, steer});
            starts.push_back({Launch::HighJump, d, 0, steer});
        }
        starts.push_back({Launch::Jump, d, EdgeRunUp, 0});
        for (int steer : {AlwaysSteer, 0}) starts.push_back({Launch::Dash, d, 0, steer});
    }
    return starts;
}

struct Flight {
    int direction = 0;
    int steer = AlwaysSteer;
    int frame = 0;
    int presses = 0;
    int uses = 0;
    int level = 0;
    bool plain = false;
    bool cutShort = false;  // a plain jump's rise, cut before its top
    bool gliding = false;
    int fallingFrames = 0;  // since this arc's top
    bool topped = false;    // the launch's rise has ended
    std::vector<AreaKey> passed;
};

Place PlaceAt(const AreaKey& area, double x, double y) {
    return Place{area, static_cast<int>(x / Cell), static_cast<int>((y + 30) / Cell)};
}

class Explorer {
public:
    Explorer(const world_data::World& world, int difficulty, Graph& graph)
        : world_(world), difficulty_(difficulty), runner_(difficulty), graph_(graph) {
        for (const auto& [key, area] : world.areas) {
            const world_data::Grid* grid = world_data::FindGrid(world, key, difficulty);
            if (!grid) continue;
            graph_.starts[key] =
                Add(PlaceAt(key, grid->startX, grid->startY), grid->startX, grid->startY);
        }
    }

    void Run() {
        const std::vector<Start> starts = Starts();
        while (!queue_.empty()) {
            from_ = queue_.front();
            queue_.pop_front();
            const State root =
                runner_.StandingAt(graph_.places[static_cast<std::size_t>(from_)].area,
                                   graph_.xs[static_cast<std::size_t>(from_)],
                                   graph_.ys[static_cast<std::size_t>(from_)], 1);
            // Standing there takes what the box holds there, in that area,
            // not where the last move happened to end.
            runner_.Restore(root);
            TakeShards(0);
            for (const Start& start : starts) Try(root, start);
        }
    }

private:
    int Add(const Place& place, double x, double y) {
        if (const auto found = graph_.Find(place)) return *found;
        const int index = static_cast<int>(graph_.places.size());
        graph_.places.push_back(place);
        graph_.index[place] = index;
        graph_.xs.push_back(x);
        graph_.ys.push_back(y);
        graph_.moves.emplace_back();
        graph_.passes.emplace_back();
        graph_.touches.emplace_back();
        queue_.push_back(index);
        return index;
    }

    // A new place's moves start from its cell's centre when the player comes
    // to rest there, else from where it was first found.
    int PlaceOf(const AreaKey& area, double x, double y) {
        const Place place = PlaceAt(area, x, y);
        if (const auto found = graph_.Find(place)) return *found;
        State drop = runner_.StandingAt(area, place.column * Cell + 30, y - 35, 1);
        drop.mode = PlayerMode::Air;
        drop.timer = 20;
        runner_.Restore(drop);
        for (int i = 0; i < SettleFrames; ++i) {
            if (runner_.Step(Keys{}) == Frame::Dies) break;
            if (!runner_.Standing()) continue;
            if (PlaceAt(runner_.Area(), runner_.X(), runner_.Y()) == place) {
                return Add(place, runner_.X(), runner_.Y());
            }
            break;
        }
        return Add(place, x, y);
    }

    void Record(int to, bool dies, const Flight& flight) {
        auto& moves = graph_.moves[static_cast<std::size_t>(from_)];
        const auto same = std::find_if(moves.begin(), moves.end(),
                                       [&](const Move& m) { return m.to == to && m.dies == dies; });
        if (same == moves.end()) {
            moves.push_back(Move{to, dies, flight.level, flight.plain});
        } else {
            same->level = std::min(same->level, flight.level);
            same->plain = same->plain || flight.plain;
        }
        auto& passes = graph_.passes[static_cast<std::size_t>(from_)];
        for (const AreaKey& area : flight.passed) {
            const auto seen = std::find_if(passes.begin(), passes.end(),
                                           [&](const auto& p) { return p.first == area; });
            if (seen == passes.end()) {
                passes.emplace_back(area, flight.level);
            } else {
                seen->second = std::min(seen->second, flight.level);
            }
        }
    }

    // One frame of the move; the shards the player's box takes on it are
    // recorded, but not on the frame it dies.
    Frame Step(const Keys& keys, const Flight& flight) {
        const Frame frame = runner_.Step(keys);
        if (frame == Frame::Goes) TakeShards(flight.level);
        return frame;
    }

    void TakeShards(int level) {
        const auto area = world_.areas.find(runner_.Area());
        if (area == world_.areas.end()) return;
        const auto& shards = area->second.shards[static_cast<std::size_t>(difficulty_)];
        for (std::size_t k = 0; k < shards.size(); ++k) {
            if (!Takes(runner_.X(), runner_.Y(), shards[k])) continue;
            const Touch touch{area->first, static_cast<int>(k), level};
            auto& touches = graph_.touches[static_cast<std::size_t>(from_)];
            const auto same = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) {
                return t.area == touch.area && t.shard == touch.shard;
            });
            if (same == touches.end()) {
                touches.push_back(touch);
            } else {
                same->level = std::min(same->level, level);
            }
        }
    }

    void Try(const State& root, const Start& start) {
        State from = root;
        if (start.direction != 0) from.facing = start.direction > 0 ? 1 : 0;
        runner_.Restore(from);
        Flight flight;
        flight.direction = start.direction;
        flight.steer = start.steer;
        flight.level = LevelOf(start.launch);
        flight.plain = IsPlain(start.launch);
        flight.cutShort = start.launch == Launch::PlainJump;
        flight.uses = start.launch == Launch::HighJump || start.launch == Launch::Dash ? 1 : 0;
        for (int i = 0; i < start.runUp; ++i) {
            if (Step(Keys{start.direction}, flight) == Frame::Dies) return Died(flight);
            if (!runner_.Grounded()) return;  // walked off: a walk covers it
        }
        Keys press{start.direction};
        switch (start.launch) {
            case Launch::Walk:
                for (int i = 0; i < StepsPerCell && runner_.Grounded(); ++i) {
                    if (Step(Keys{start.direction}, flight) == Frame::Dies) return Died(flight);
                }
                return Fly(flight, Keys{});
            case Launch::Jump:
            case Launch::PlainJump: press.jump = true; break;
            case Launch::HighJump: press.highJump = true; break;
            case Launch::Dash: press.dash = true; break;
        }
        Fly(flight, press);
    }

    // Revives at the start point of the area it died in (an area the world
    // check could not read has none, and the death leads nowhere known).
    void Died(const Flight& flight) {
        const auto start = graph_.starts.find(runner_.Area());
        if (start != graph_.starts.end()) Record(start->second, true, flight);
    }

    void Branch(const Flight& flight, std::initializer_list<Press> presses) {
        const State here = runner_.Snapshot();
        for (Press press : presses) {
            Flight next = flight;
            ++next.presses;
            next.plain = false;
            next.cutShort = false;
            ++next.uses;
            next.level = std::max({next.level, LevelOf(press), next.uses});
            next.fallingFrames = 0;
            next.gliding = press == Press::Glide;
            Keys keys;
            keys.jump = press == Press::AirJump;
            keys.dash = press == Press::Dash;
            Fly(next, keys);
            runner_.Restore(here);
        }
    }

    // Goes on from the launch (pressed on the first frame) until the player
    // stands still, dies or runs out of frames.
    void Fly(Flight flight, Keys press) {
        const bool launching = press.jump || press.highJump || press.dash;
        bool landed = runner_.Grounded() && !launching;
        bool falling = false;
        for (int i = 0; i < MostFrames; ++i, ++flight.frame) {
            if (landed && runner_.Standing()) {
                return Record(PlaceOf(runner_.Area(), runner_.X(), runner_.Y()), false, flight);
            }
            if (!landed && i > 0 && falling && !flight.gliding && flight.presses < MostPresses) {
                // At the top of the arc; the first air jump or dash also a little later
                // on the way down (a glide from there goes much where the earlier one goes).
                if (flight.fallingFrames == 0) {
                    Branch(flight, {Press::AirJump, Press::Glide, Press::Dash});
                }
                if (flight.presses == 0 && flight.fallingFrames == LatePress) {
                    Branch(flight, {Press::AirJump, Press::Dash});
                }
                ++flight.fallingFrames;
            }
            if (flight.cutShort && !flight.topped) CutRiseShort();
            Keys keys = i == 0 ? press : Keys{};
            flight.topped = flight.topped || falling;
            if (!landed) {
                keys.direction = Steering(flight) ? flight.direction : 0;
                keys.glide = flight.gliding;
            }
            const AreaKey area = runner_.Area();
            const double y = runner_.Y();
            if (Step(keys, flight) == Frame::Dies) return Died(flight);
            if (runner_.Area() != area) flight.passed.push_back(runner_.Area());
            falling = runner_.Y() > y;
            landed = landed || runner_.Grounded();
        }
    }

    // Ends a plain jump's rise a little below its top.
    void CutRiseShort() {
        State state = runner_.Snapshot();
        if (state.mode != PlayerMode::Air || state.medium <= 0) return;
        if (state.timer >= PlainJumpRise * state.medium && state.timer < JumpRise * state.medium) {
            state.timer = JumpRise * state.medium;
            runner_.Restore(state);
        }
    }

    static bool Steering(const Flight& flight) {
        switch (flight.steer) {
            case AlwaysSteer: return true;
            case SteerFromTop: return flight.topped;
            default: return flight.frame < flight.steer;
        }
    }

    const world_data::World& world_;
    int difficulty_;
    Runner runner_;
    Graph& graph_;
    std::deque<int> queue_;
    int from_ = 0;
};

}  // namespace

bool Takes(double x, double y, const world_data::Shard& shard) {
    constexpr double HalfBox = Cell / 2;
    const double dx = shard.column * Cell + Cell / 2 - x;
    const double dy = shard.row * Cell + Cell / 2 - y;
    return -HalfBox <= dx && dx < HalfBox && -HalfBox <= dy && dy < HalfBox;
}

std::optional<int> Graph::Find(const Place& place) const {
    const auto found = index.find(place);
    if (found == index.end()) return std::nullopt;
    return found->second;
}

Graph Build(const world_data::World& world, int difficulty) {
    Graph graph;
    Explorer explorer(world, difficulty, graph);
    explorer.Run();
    return graph;
}

std::string Describe(const Place& place) {
    return world_data::Name(place.area) + ", column " + std::to_string(place.column) + ", row " +
           std::to_string(place.footRow);
}

}  // namespace move_graph
