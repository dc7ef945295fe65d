#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Scene_Game.h"
#include "stage/AreaFile.h"
#include "state/Save.h"
#include "support/GameFrame.h"
#include "support/GameTest.h"

namespace {

// Continuing the game on the real world from a save written by the game.
class ContinueTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LinkRealData();
    }
    void TearDown() override {
        game_.reset();
        GameTest::TearDown();
    }

    // What the title does for "Continue": read the save, then the chosen
    // difficulty, then the game scene.
    Stage& Continue(int difficulty) {
        game_.reset();
        Save& save = Save::GetInstance();
        save.Reset();
        EXPECT_TRUE(save.Load(1));
        save.difficulty = difficulty;
        game_ = std::make_unique<Scene_Game>(&changer_);
        return game_->stage();
    }
    static void WriteSave(int progress, int stage, int row, int column, int blessings) {
        Save& save = Save::GetInstance();
        save.progress = progress;
        save.stage = stage;
        save.areaRow = row;
        save.areaColumn = column;
        save.blessingCount = blessings;
        save.Write();
    }

    IgnoringChanger changer_;
    std::unique_ptr<Scene_Game> game_;
};

TEST_F(ContinueTest, ASaveNamingAnAreaTheWorldLacksContinuesWhereANewGameBegins) {
    struct Case {
        const char* what;
        int difficulty, stage, row, column;
    };
    const std::vector<Case> cases{
        {"a missing stage", 0, 7, 0, 0},
        {"a missing row", 1, 0, 5, 2},
        {"a missing column", 0, 0, 0, 8},
    };
    for (const Case& c : cases) {
        const std::string missing = area_file::AreaPath(c.difficulty, c.stage, c.row, c.column);
        ASSERT_FALSE(std::filesystem::exists(missing)) << c.what;
        WriteSave(6, c.stage, c.row, c.column, 300);
        Stage& stage = Continue(c.difficulty);
        EXPECT_EQ(stage.stage, 0) << c.what;
        EXPECT_EQ(stage.areaRow, 0) << c.what;
        EXPECT_EQ(stage.areaColumn, 2) << c.what;
        EXPECT_EQ(stage.difficulty, c.difficulty) << c.what;
        EXPECT_EQ(stage.playerX, stage.startX) << c.what;
        EXPECT_EQ(stage.playerY, stage.startY) << c.what;
        EXPECT_EQ(stage.player->charges, 3) << c.what << ": the abilities of the saved progress";

        // The player comes down on the area's floor and stands there.
        for (int frame = 0; frame < 120; ++frame) GameFrame(*game_);
        EXPECT_EQ(stage.playState, PlayState::Play) << c.what;
        EXPECT_EQ(stage.player->mode, PlayerMode::Stand) << c.what;
        EXPECT_EQ(stage.areaColumn, 2) << c.what;

        // The save now names that area with the progress kept, so the next
        // Continue comes back to it.
        Stage& again = Continue(c.difficulty);
        const Save& save = Save::GetInstance();
        EXPECT_EQ(save.progress, 6) << c.what;
        EXPECT_EQ(save.blessingCount, 300) << c.what;
        EXPECT_EQ(again.stage, 0) << c.what;
        EXPECT_EQ(again.areaRow, 0) << c.what;
        EXPECT_EQ(again.areaColumn, 2) << c.what;
    }
}

}  // namespace
