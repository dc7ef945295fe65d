/*
 * Runs the player frame by frame through the PlayerTest fixture and checks its movement rules.
 * These cover jump heights and fall distances per medium, steering, walk sounds and dust, medium
 * changes, landing, the Vanish and Appear cycle, and Tick's orb and grace counters. Positions are
 * read from the fixture's X and Y, which Update moves; tile collision is not run. The one
 * exception is ResolveAgainstFloor, a reduced version of the collision rules used to check that a
 * long fall is caught. Tests often set Player fields directly to start in the middle of a state.
 */
#include <cmath>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "kit/Kit.h"
#include "state/Save.h"

namespace {

using B = ButtonId;
using M = PlayerMode;

TEST_F(PlayerTest, ConstructionLoadsEverythingAndDestructionReleasesIt) {
    // Expects one live image per cell of the five sheets and one sound per wav that SetUp wrote.
    // Destroying the player must bring both counts back to zero, including the cells held in the
    // static arrays.
    EXPECT_EQ(headless().LiveImageCount(), 20 + 2 + 16 + 4 + 6);
    EXPECT_EQ(headless().LiveSoundCount(), 6);
    EXPECT_EQ(headless().ImagePath(Player::particleCells[3]), "data/img/particle.png");
    EXPECT_EQ(headless().CellIndex(Player::envEffectCells[5]), 5);
    EXPECT_EQ(headless().SoundPath(player->magicSounds[3]), "data/se/magic3.wav");
    player.reset();
    EXPECT_EQ(headless().LiveImageCount(), 0);
    EXPECT_EQ(headless().LiveSoundCount(), 0);
}

TEST_F(PlayerTest, MissingFilesLeaveAPlayerThatStillWorks) {
    // Removing data/ before MakePlayer makes every load fail. The player must still jump, steer
    // and draw, with no live images afterwards.
    std::filesystem::remove_all("data");
    MakePlayer(8);
    PlaceIn(1);
    Frame({B::Jump});
    Frames(40, {B::Right});
    player->Draw(370, 270, 0, 0);
    EXPECT_EQ(player->mode, M::Air);
    EXPECT_EQ(headless().LiveImageCount(), 0);
}

struct JumpCase {
    int medium;
    double rise;
    int risingFrames;  // after the jump frame
};

// In medium 1 the jump frame alone rises 8, and the player keeps rising for 18 more frames, to
// 76.4 in total. In medium 2 the rise lasts 38 frames and reaches 156.2.
TEST_F(PlayerTest, AJumpRisesTheSameHeightToThePixelInAirAndTwiceAsHighInWater) {
    for (const JumpCase c : {JumpCase{1, 76.4, 18}, JumpCase{2, 156.2, 38}}) {
        SCOPED_TRACE(c.medium);
        MakePlayer(0);
        PlaceIn(c.medium);
        const double start = Y;
        Frame({B::Jump});
        EXPECT_EQ(player->mode, M::Air);
        EXPECT_DOUBLE_EQ(start - Y, 8.0);
        int rising = 0;
        double top = Y;
        for (int i = 0; i < 60; ++i) {
            const double before = Y;
            Frame({B::Jump});  // held on: no second jump
            if (Y < before - 1e-9) ++rising;
            top = std::min(top, Y);
        }
        EXPECT_NEAR(start - top, c.rise, 1e-9);
        EXPECT_EQ(rising, c.risingFrames);
    }
}

// From Air at timer 20 in medium 1, each frame falls 0.4 more than the last: 0.4, 0.8, 1.2 and so
// on. After n frames the total is 0.4 × n(n+1)/2, for example 6.0 after five.
TEST_F(PlayerTest, AFallFromRestCoversTheTriangularDistances) {
    PlaceIn(1);
    player->mode = M::Air;
    player->timer = 20;
    const double start = Y;
    for (double expected : {0.4, 1.2, 2.4, 4.0, 6.0}) {
        Frame();
        EXPECT_NEAR(Y - start, expected, 1e-9);
    }
}

// The tile collision's rules for solid cells, on an area whose only floor is
// the one-cell row `floorRow`: enough to see whether a fall is caught.
void ResolveAgainstFloor(Player& player, double x, double& y, int floorRow) {
    // Cells are 60 pixels high. row is the cell containing y, and yr is the offset within it.
    const int row = static_cast<int>(y / 60);
    const int yr = static_cast<int>(y) % 60;
    auto touch = [&](int r) {
        if (r != floorRow) return;
        const double cy = 60.0 * r + 30;
        if (y <= cy) {
            // Landing puts y one cell above the floor cell's centre, that is 60 × floorRow − 30,
            // which is 690 for row 12.
            player.Land();
            y = cy - 60;
        } else {
            y = cy + 60;
            // A player pushed below the floor in a mode up to HighJump is turned into a fall, with
            // the timer at 20 × medium, the value the fall test starts from in medium 1.
            if (player.mode <= PlayerMode::HighJump) {
                player.mode = PlayerMode::Air;
                player.timer = 20 * player.medium;
            }
        }
    };
    touch(row);
    player.SetMedium(x, y, 0);
    // The neighbour checked is the row above when y is in the upper half of its cell, and the row
    // below when y is in the lower half. At the exact centre only the player's own row is touched.
    if (yr < 30 && row > 0) {
        touch(row - 1);
    } else if (yr > 30 && row < 19) {
        touch(row + 1);
    }
}

// Entries from y 30 to 90 in steps of 0.7 start with a long fall's timer of 620. Each frame may
// move at most 19 down, less than a 60-pixel cell, so the floor cannot be skipped, and the player
// must end standing at 690.
TEST_F(PlayerTest, ALongFallIsCaughtByAFloorOneCellThick) {
    constexpr int floorRow = 12;
    // Entering the area from above after a long fall, at every offset a
    // frame can end on.
    for (double entry = 30.0; entry < 90.0; entry += 0.7) {
        SCOPED_TRACE(entry);
        MakePlayer(0);
        Y = entry;
        player->medium = 1;
        player->mode = M::Air;
        player->timer = 20 + 600;
        for (int frame = 0; frame < 100 && player->mode == M::Air; ++frame) {
            ResolveAgainstFloor(*player, X, Y, floorRow);
            const double before = Y;
            player->Tick();
            player->Update(&X, &Y);
            EXPECT_LE(Y - before, 19.0 + 1e-9);
        }
        ResolveAgainstFloor(*player, X, Y, floorRow);
        EXPECT_EQ(player->mode, M::Stand);
        EXPECT_DOUBLE_EQ(Y, 60.0 * floorRow - 30);
    }
}

// One frame of a steering script: the buttons held, and the x change, facing and mode expected
// afterwards.
struct SteerFrame {
    std::vector<ButtonId> held;
    double dx;
    int facing;
    PlayerMode mode;
};

// A newly pressed direction only turns the player on its first frame; after that each frame steps
// 3 pixels. With both directions held, the newer press sets the facing. Releasing it hands control
// back to the older one, again at the cost of one frame without a step.
TEST_F(PlayerTest, TheDirectionPressedLastWinsAndATurnCostsAFrame) {
    const std::vector<std::vector<SteerFrame>> cases = {
        // Left and Right pressed together from Stand: Walk and Stand by turns, never a step.
        {{{B::Left, B::Right}, 0, 0, M::Walk},
         {{B::Left, B::Right}, 0, 0, M::Stand},
         {{B::Left, B::Right}, 0, 0, M::Walk},
         {{B::Left, B::Right}, 0, 0, M::Stand}},
        // Left held, Right pressed too, then Right released.
        {{{B::Left}, 0, 0, M::Walk},
         {{B::Left}, -3, 0, M::Walk},
         {{B::Left, B::Right}, 0, 1, M::Walk},
         {{B::Left, B::Right}, 3, 1, M::Walk},
         {{B::Left}, 0, 0, M::Walk},
         {{B::Left}, -3, 0, M::Walk}},
        // Letting go stops at once.
        {{{B::Right}, 0, 1, M::Walk}, {{B::Right}, 3, 1, M::Walk}, {{}, 0, 1, M::Stand}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        MakePlayer(0);
        PlaceIn(1);
        for (std::size_t f = 0; f < cases[i].size(); ++f) {
            SCOPED_TRACE("case " + std::to_string(i) + " frame " + std::to_string(f));
            const SteerFrame& expected = cases[i][f];
            const double before = X;
            Frame(expected.held);
            EXPECT_DOUBLE_EQ(X - before, expected.dx);
            EXPECT_EQ(player->facing, expected.facing);
            EXPECT_EQ(player->mode, expected.mode);
        }
    }
}

// With progress 6, steering moves 3 per frame in the air and 2 per frame in a glide, which starts
// when ShortcutUp is held in the air.
TEST_F(PlayerTest, SteeringInTheAirAndInAGlideUsesTheirOwnSteps) {
    MakePlayer(6);
    PlaceIn(1);
    Frame({B::Jump});
    double before = X;
    Frame({B::Right});
    EXPECT_DOUBLE_EQ(X - before, 3.0);
    Frame({B::Right, B::ShortcutUp});
    ASSERT_EQ(player->mode, M::Glide);
    before = X;
    Frame({B::Right, B::ShortcutUp});
    EXPECT_DOUBLE_EQ(X - before, 2.0);
}

// Appends the player's timer when puffNext has moved, meaning this frame started a new puff. The
// vector is taken by value and returned, so the caller must reassign it.
std::vector<int> TimersOfNewPuffs(const Player& player, int previousNext, std::vector<int> timers) {
    if (player.puffNext != previousNext) timers.push_back(player.timer);
    return timers;
}

struct WalkCase {
    int medium;
    std::vector<int> soundTimers;
    std::vector<int> dustTimers;
};

// In medium 1 the walk sound plays every 15 timer steps and dust rises every 10. In medium 2 the
// sound comes in pairs at 30, 31 and 60, 61, and dust rises every 20. In both media the 60 walking
// frames move x by 180.
TEST_F(PlayerTest, WalkingStepsAndRaisesDustAtHalfPaceInWater) {
    for (const WalkCase& c : {WalkCase{1, {15, 30, 45, 60}, {10, 20, 30, 40, 50, 60}},
                              WalkCase{2, {30, 31, 60, 61}, {20, 40, 60}}}) {
        SCOPED_TRACE(c.medium);
        MakePlayer(0);
        PlaceIn(c.medium);
        Frame({B::Right});  // Stand to Walk, timer 1
        std::vector<int> sounds;
        std::vector<int> dust;
        while (player->timer < 61) {
            const int playsBefore = Plays("data/se/walk.wav");
            const int next = player->puffNext;
            Frame({B::Right});
            if (Plays("data/se/walk.wav") != playsBefore) sounds.push_back(player->timer);
            dust = TimersOfNewPuffs(*player, next, dust);
        }
        EXPECT_EQ(sounds, c.soundTimers);
        EXPECT_EQ(dust, c.dustTimers);
        EXPECT_DOUBLE_EQ(X, 900.0 + 3 * 60);
    }
}

// A ground jump plays the walk sound once and fills puff slots 0 and 1 with kind-0 dust at x − 37
// and x − 23, 30 above the start.
TEST_F(PlayerTest, AJumpSoundsAndLeavesTwoDustPuffsWhereItStarted) {
    PlaceIn(1);
    Frame({B::Jump});
    EXPECT_EQ(Plays("data/se/walk.wav"), 1);
    EXPECT_EQ(player->puffNext, 2);
    EXPECT_DOUBLE_EQ(player->puffs[0].x, 900.0 - 37);
    EXPECT_DOUBLE_EQ(player->puffs[1].x, 900.0 - 23);
    EXPECT_DOUBLE_EQ(player->puffs[0].y, 600.0 - 30);
    EXPECT_EQ(player->puffs[0].kind, 0);
}

struct MediumCase {
    const char* name;
    PlayerMode mode;
    int timer;
    int medium;
    int water;
    int newTimer;
    int newMedium;
    bool splash;
    double splashY;
};

// In Air, HighJump and Glide, the timer doubles on entering water and halves on leaving it,
// rounding down (31 gives 15). Each such change plays a splash sound and starts a kind-1 puff at X
// − 30. Walk and Dash keep their timer and make no splash. A first report from medium 0, or an
// unchanged medium, updates only the medium.
TEST_F(PlayerTest, AChangeOfMediumRescalesTheTimerOnlyInTheAir) {
    const MediumCase cases[] = {
        {"falling into water", M::Air, 45, 1, 1, 90, 2, true, 540.0},
        {"rising out of water", M::Air, 31, 2, 0, 15, 1, true, 600.0},
        {"high jump into water", M::HighJump, 10, 1, 1, 20, 2, true, 600.0},
        {"gliding out of water", M::Glide, 60, 2, 0, 30, 1, true, 540.0},
        {"walking into water", M::Walk, 45, 1, 1, 45, 2, false, 0},
        {"dashing out of water", M::Dash, 7, 2, 0, 7, 1, false, 0},
        {"first report", M::Air, 45, 0, 1, 45, 2, false, 0},
        {"no change", M::Air, 45, 2, 1, 45, 2, false, 0},
    };
    for (const MediumCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakePlayer(0);
        Y = 630.0;  // row 10
        headless().ClearRecords();
        player->mode = c.mode;
        player->timer = c.timer;
        player->medium = c.medium;
        player->SetMedium(X, Y, c.water);
        EXPECT_EQ(player->timer, c.newTimer);
        EXPECT_EQ(player->medium, c.newMedium);
        EXPECT_EQ(Plays("data/se/water.wav"), c.splash ? 1 : 0);
        EXPECT_EQ(player->puffs[0].active, c.splash);
        if (c.splash) {
            EXPECT_EQ(player->puffs[0].kind, 1);
            EXPECT_DOUBLE_EQ(player->puffs[0].x, X - 30);
            EXPECT_DOUBLE_EQ(player->puffs[0].y, c.splashY);
        }
    }
}

// The Air timer is 45 when the player enters water. The next two frames fall 10.2 and then 10.4:
// the fall keeps its speed, but its growth per frame halves from 0.4 to 0.2.
TEST_F(PlayerTest, EnteringWaterKeepsTheFallSpeedAndHalvesItsGrowth) {
    PlaceIn(1);
    player->mode = M::Air;
    player->timer = 44;
    Frame();  // timer 45
    player->SetMedium(X, Y, 1);
    double before = Y;
    Frame();
    EXPECT_NEAR(Y - before, 10.2, 1e-9);
    before = Y;
    Frame();
    EXPECT_NEAR(Y - before, 10.4, 1e-9);
}

struct LandCase {
    const char* name;
    PlayerMode mode;
    std::vector<ButtonId> held;
    PlayerMode after;
    int charges;
};

// With progress 10, Land ends Air, HighJump and Glide in Stand, or in Walk when a direction is
// held, and refills the charges to 4. Dash, Walk, Vanish and Appear are left as they are and get
// no charges. The timer stays unchanged in every case.
TEST_F(PlayerTest, LandingEndsAFlightAndRefillsTheCharges) {
    const LandCase cases[] = {
        {"air, nothing held", M::Air, {}, M::Stand, 4},
        {"air, left held", M::Air, {B::Left}, M::Walk, 4},
        {"high jump", M::HighJump, {}, M::Stand, 4},
        {"glide, right held", M::Glide, {B::Right, B::Ability}, M::Walk, 4},
        {"dash goes on", M::Dash, {}, M::Dash, 0},
        {"walking stays", M::Walk, {}, M::Walk, 0},
        {"a player killed in the same pass stays gone", M::Vanish, {B::Right}, M::Vanish, 0},
        {"appearing stays", M::Appear, {}, M::Appear, 0},
    };
    for (const LandCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakePlayer(10);
        player->mode = c.mode;
        player->charges = 0;
        player->timer = 33;
        Hold(c.held);
        player->Land();
        EXPECT_EQ(player->mode, c.after);
        EXPECT_EQ(player->charges, c.charges);
        EXPECT_EQ(player->timer, 33);
    }
}

// Each phase lasts 49 frames. Leaving Appear resets the medium to 0 and gives 5 charges, one more
// than the 4 that a later landing sets.
TEST_F(PlayerTest, VanishAndAppearLastFortyNineFramesEachAndARevivalMayOverfill) {
    MakePlayer(10);
    PlaceIn(1);
    player->grace = 0;
    player->mode = M::Vanish;
    player->timer = 0;
    int frames = 0;
    while (player->mode == M::Vanish) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 49);
    EXPECT_EQ(player->mode, M::Appear);
    EXPECT_EQ(player->timer, 0);
    frames = 0;
    while (player->mode == M::Appear) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 49);
    EXPECT_EQ(player->mode, M::Stand);
    EXPECT_EQ(player->charges, 5);
    EXPECT_EQ(player->medium, 0);
    EXPECT_EQ(player->grace, 0);  // grace does not run while out of the scene
    player->mode = M::Air;
    player->Land();
    EXPECT_EQ(player->charges, 4);
}

// Over 60 ticks from cycle 0, each orb's sign flips twice, 30 cycles apart. The first flips come
// at cycles 30, 12, 24 and 6; orb 1's second flip reads cycle 0 because the cycle wraps after 60.
// Grace rises to 60 and stays there on further ticks.
TEST_F(PlayerTest, TickFlipsEachOrbTwicePerTurnAndCountsGraceToSixty) {
    std::vector<std::vector<int>> flips(4);
    player->grace = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The signs are copied before each tick, so every flip is recorded with the cycle value
        // just after it.
        const auto before = player->orbSign;
        player->Tick();
        for (int i = 0; i < 4; ++i) {
            if (player->orbSign[i] != before[i]) flips[i].push_back(player->cycle);
        }
    }
    EXPECT_EQ(flips, (std::vector<std::vector<int>>{{30, 0}, {12, 42}, {24, 54}, {6, 36}}));
    EXPECT_EQ(player->orbSign, (std::array<int, 4>{+1, -1, -1, +1}));
    EXPECT_EQ(player->grace, 60);
    player->Tick();
    EXPECT_EQ(player->grace, 60);
}

}  // namespace
