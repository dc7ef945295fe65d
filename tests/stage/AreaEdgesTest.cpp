/*
 * Drives Stage::CheckAreaEdges on a middle area with chosen neighbours written around it. Each
 * case checks which area becomes current, where the player is moved or held, what the save records
 * and what is kept across the change. Around rebuilds the stage folder for every case, so files
 * from an earlier case cannot act as neighbours.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "StageFixture.h"
#include "stage/SharedTables.h"
#include "state/Music.h"
#include "state/Save.h"

namespace {

class AreaEdgesTest : public StageTest {
protected:
    // The middle area (0, 1, 1) and those of its neighbours the case names.
    Stage& Around(bool left, bool right, bool up, bool down) {
        std::filesystem::remove_all("data/stg");
        WriteArea(0, 1, 1, FlatArea());
        // Only the left neighbour has its own start point, (111, 222), so a test can tell whether
        // that start point reached the player.
        if (left) WriteArea(0, 1, 0, FlatArea(111, 222));
        if (right) WriteArea(0, 1, 2, FlatArea());
        if (up) WriteArea(0, 0, 1, FlatArea());
        if (down) WriteArea(0, 2, 1, FlatArea());
        Stage& stage = Start(0, 1, 1);
        stage.player->medium = 1;
        return stage;
    }
};

TEST_F(AreaEdgesTest, CrossingAnEdgeEntersTheNeighbourOrHoldsThePlayer) {
    struct Case {
        const char* what;
        bool neighbour;
        double x, y;
        int row, column;
        double expectX, expectY;
    };
    // At the left and right edges a crossing counts on the edge itself (x = 30, x = 1770), while
    // at the bottom y must pass 1170. Entering a neighbour moves the player to the far side of it:
    // 1740 when leaving by the left, 60 by the right, 1170 by the top and 30 by the bottom.
    // Without a neighbour the player is held at 30, 1770, 1170 or 30.
    const std::vector<Case> cases{
        {"left", true, 30, 600, 1, 0, 1740, 600},
        {"right", true, 1770, 600, 1, 2, 60, 600},
        {"up", true, 900, 29.5, 0, 1, 900, 1170},
        {"down", true, 900, 1170.5, 2, 1, 900, 30},
        {"inside the left band edge", true, 30.5, 600, 1, 1, 30.5, 600},
        {"exactly on the bottom edge", true, 900, 1170, 1, 1, 900, 1170},
        {"no area to the left", false, 12, 600, 1, 1, 30, 600},
        {"no area to the right", false, 1790, 600, 1, 1, 1770, 600},
        {"no area below", false, 900, 1190, 1, 1, 900, 1170},
        {"no area above", false, 900, 10, 1, 1, 900, 30},
    };
    for (const Case& c : cases) {
        Stage& stage = Around(c.neighbour, c.neighbour, c.neighbour, c.neighbour);
        stage.playerX = c.x;
        stage.playerY = c.y;
        stage.CheckAreaEdges();
        EXPECT_EQ(stage.areaRow, c.row) << c.what;
        EXPECT_EQ(stage.areaColumn, c.column) << c.what;
        EXPECT_EQ(stage.playerX, c.expectX) << c.what;
        EXPECT_EQ(stage.playerY, c.expectY) << c.what;
        // In every case the save names the area the player ends in, whether the area changed or
        // not.
        EXPECT_EQ(ReadSave(), (SavedFields{0, 0, c.row, c.column, 0})) << c.what;
    }
}

TEST_F(AreaEdgesTest, TheNewAreasStartPointIsNotUsed) {
    Stage& stage = Around(true, false, false, false);
    stage.playerX = 20;
    stage.playerY = 700;
    stage.CheckAreaEdges();
    // startX takes the new area's start point, while the player's y stays at 700.
    EXPECT_EQ(stage.startX, 111);
    EXPECT_EQ(stage.playerY, 700);
}

TEST_F(AreaEdgesTest, WithoutAnAreaAboveThePlayerFallsBackFromTheTop) {
    struct Case {
        PlayerMode mode;
        PlayerMode expectMode;
        int expectTimer;
    };
    // Held at the top, Air and HighJump leave as Air with a timer of 20. Glide and Dash keep their
    // mode and their timer of 3.
    const std::vector<Case> cases{
        {PlayerMode::Air, PlayerMode::Air, 20},
        {PlayerMode::HighJump, PlayerMode::Air, 20},
        {PlayerMode::Glide, PlayerMode::Glide, 3},
        {PlayerMode::Dash, PlayerMode::Dash, 3},
    };
    for (const Case& c : cases) {
        Stage& stage = Around(false, false, false, false);
        stage.playerX = 900;
        stage.playerY = 20;
        stage.player->mode = c.mode;
        stage.player->timer = 3;
        stage.CheckAreaEdges();
        EXPECT_EQ(stage.playerY, 30);
        EXPECT_EQ(stage.player->mode, c.expectMode);
        EXPECT_EQ(stage.player->timer, c.expectTimer);
    }
}

TEST_F(AreaEdgesTest, ADiagonalCrossingTestsTheRowOnlyAfterAColumnChange) {
    Stage& stage = Around(true, false, false, false);
    // The up-left area (0, 0, 0) also exists. After the column moves to 0, the row check therefore
    // finds an area above in the new column.
    WriteArea(0, 0, 0, FlatArea());
    stage.playerX = 25;
    stage.playerY = 10;
    stage.CheckAreaEdges();
    EXPECT_EQ(stage.areaColumn, 0);
    EXPECT_EQ(stage.areaRow, 0) << "the row change runs with the new column";
    EXPECT_EQ(stage.playerX, 1740);
    EXPECT_EQ(stage.playerY, 1170);

    // Here only the area straight above exists. The left edge holds the player and the check stops
    // there, so y stays at 10 instead of being held at 30.
    Stage& held = Around(false, false, true, false);
    held.playerX = 25;
    held.playerY = 10;
    held.CheckAreaEdges();
    EXPECT_EQ(held.areaColumn, 1);
    EXPECT_EQ(held.areaRow, 1) << "a failed column change ends the check";
    EXPECT_EQ(held.playerY, 10);
}

TEST_F(AreaEdgesTest, AnEdgeKeepsTheMusicAndTheStageResources) {
    WriteStageAssets(0);
    Stage& stage = Around(false, false, false, false);
    WriteArea(0, 9, 1, FlatArea());
    // The row is set by hand to 8, so crossing the bottom looks for area (0, 9, 1).
    stage.areaRow = 8;
    stage.playerX = 900;
    stage.playerY = 1180;
    // The tile image handle is taken before the crossing. An unchanged handle afterwards shows
    // that the stage images were not loaded again.
    const int tiles = shared::TileImages[0];
    stage.CheckAreaEdges();
    EXPECT_EQ(stage.areaRow, 9);
    EXPECT_EQ(Music::GetInstance().currentTrack, 1) << "a silent area entered by an edge keeps the music";
    EXPECT_EQ(shared::TileImages[0], tiles);
}

}  // namespace
