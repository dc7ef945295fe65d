#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "WorldData.h"
#include "input/ButtonId.h"
#include "player/PlayerMode.h"

class Stage;

// The game's own stage and player, run headlessly one frame at a time with
// the keys a move holds: the physics behind the reachability checks. Only
// the currents (stage 3's objects, which push rather than kill) stay in an
// area; every deadly moving object is left out, since whether it meets the
// player depends on timing a route can choose.
namespace move_sim {

struct Keys {
    int direction = 0;  // -1 left, +1 right, 0 none
    bool jump = false;
    bool highJump = false;
    bool glide = false;
    bool dash = false;
};

// Everything a frame reads: enough to go on from here later.
struct State {
    world_data::AreaKey area;
    double x = 0.0;
    double y = 0.0;
    PlayerMode mode = PlayerMode::Stand;
    int facing = 1;
    int charges = 0;
    int timer = 0;
    int medium = 0;
    int grace = 60;
    bool abilityActive = false;
    int abilityKind = 0;
    int abilityTimer = 0;
    std::array<std::int32_t, ButtonCount> holds{};
};

enum class Frame { Goes, Dies };

class Runner {
public:
    // Needs a kit installed and the compiled world in ./data. The player has
    // every ability; a move that presses fewer keeps the same path with fewer.
    explicit Runner(int difficulty);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Puts the player standing at (x, y) in `area`, facing `facing`, charged.
    State StandingAt(const world_data::AreaKey& area, double x, double y, int facing);
    State Snapshot() const;
    void Restore(const State& state);

    // One frame of play; a death revives nobody here: the caller restores.
    Frame Step(const Keys& keys);

    world_data::AreaKey Area() const;
    double X() const;
    double Y() const;
    bool Grounded() const;  // standing or walking
    bool Standing() const;

private:
    // The stage writes the save, flushed to disk, on every death and area
    // change. The trial player's saves go under a plain file, where no folder
    // can be made, so each write fails at once and leaves nothing behind.
    class SaveSink {
    public:
        SaveSink();
        ~SaveSink();

    private:
        std::string dataFolder_;
        std::string saveFolder_;
        std::string file_;
    };
    struct SavedRecord {
        int difficulty, progress, stage, areaRow, areaColumn, blessingCount;
    };

    struct KeptArea {
        std::array<int, world_data::Rows * world_data::Columns> codes{};
        int startX = 0;
        int startY = 0;
        std::vector<std::tuple<int, int, int>> currents;  // home x, y and first counter
    };

    void EnterArea(const world_data::AreaKey& area);
    void KeepWhatMoves();
    void Keep();

    SaveSink sink_;
    SavedRecord record_;
    std::unique_ptr<Stage> stage_;
    std::map<world_data::AreaKey, KeptArea> kept_;
};

}  // namespace move_sim
