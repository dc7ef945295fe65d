#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "StageFixture.h"

namespace {

// Plays a small world frame by frame with the keyboard, as the game scene
// runs the stage: area (0, 0, 0) has a floor with a hole on its right; the
// hole drops into area (0, 1, 0), whose floor leads to a spike.
class PlaythroughTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        WriteStageAssets(0);
        AreaSpec top = FlatArea(900, 1050);
        top.rows[18] = std::string(20, '#');
        WriteArea(0, 0, 0, top);
        AreaSpec below = FlatArea(300, 270);
        below.rows = {{4, std::string(25, '.') + "^"}, {5, std::string(30, '#')}};
        WriteArea(0, 1, 0, below);
    }

    // Runs frames until `done` holds; the number of frames it took.
    int RunUntil(const std::function<bool(const Stage&)>& done, int limit) {
        for (int frames = 1; frames <= limit; ++frames) {
            Frame();
            if (done(*stage_)) return frames;
        }
        ADD_FAILURE() << "not reached in " << limit << " frames";
        return limit;
    }
};

TEST_F(PlaythroughTest, WalkJumpFallIntoTheNextAreaDieAndRevive) {
    Stage& stage = Start();
    EXPECT_EQ(ReadSave(), (SavedFields{0, 0, 0, 0, 0}));
    RunUntil([](const Stage& s) { return s.player->mode == PlayerMode::Stand; }, 5);

    // A jump from the floor rises 76.4 pixels and comes back down onto it.
    Hold(KeyJump, true);
    Frame();
    Hold(KeyJump, false);
    double highest = stage.playerY;
    RunUntil([&](const Stage& s) {
        highest = std::min(highest, s.playerY);
        return s.player->mode == PlayerMode::Stand;
    }, 60);
    EXPECT_NEAR(highest, 1050 - 76.4, 1e-6);
    EXPECT_EQ(stage.playerY, 1050);
    EXPECT_EQ(stage.playerX, 900);

    // Walking right, the player drops through the hole into the area below.
    Hold(KeyRight, true);
    RunUntil([](const Stage& s) { return s.player->mode == PlayerMode::Air; }, 120);
    EXPECT_GE(stage.playerX, 1200);
    RunUntil([](const Stage& s) { return s.areaRow == 1; }, 60);
    EXPECT_EQ(stage.playerY, 30);
    EXPECT_EQ(ReadSave(), (SavedFields{0, 0, 1, 0, 0}));

    // It lands on the lower floor and walks on into the spike.
    RunUntil([](const Stage& s) { return s.player->mode == PlayerMode::Walk; }, 60);
    EXPECT_EQ(stage.playerY, 270);
    RunUntil([](const Stage& s) { return s.playState == PlayState::Dead; }, 120);
    EXPECT_GE(stage.playerX, 1530 - 35);
    EXPECT_EQ(ReadSave(), (SavedFields{0, 0, 1, 0, 1}));
    Hold(KeyRight, false);

    // Revived at the start point of the area it died in, where play goes on.
    const int frames = RunUntil([](const Stage& s) { return s.playState == PlayState::Play; }, 120);
    EXPECT_EQ(frames, 97);
    EXPECT_EQ(stage.playerX, 300);
    EXPECT_EQ(stage.playerY, 270);
    EXPECT_EQ(ReadSave(), (SavedFields{0, 0, 1, 0, 1}));
    Hold(KeyRight, true);
    RunUntil([](const Stage& s) { return s.playerX >= 330; }, 20);
    EXPECT_EQ(stage.playerY, 270);
    EXPECT_EQ(stage.playState, PlayState::Play);
}

}  // namespace
