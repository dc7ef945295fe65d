/*
 * Drives MapScreen through the fixture's Press, which sets this frame's button counters and calls
 * Update, and reads back what Draw records on the headless screen. SetUp writes the two images and
 * the sound the screen uses, open rooms for some areas of stages 0, 1 and 3, one secret file, and
 * a save that puts the player in stage 1, area (0, 1). The tests cover turning between visited
 * stages, the title and its arrows, leaving, the blinking Here mark, shard marks and opening with
 * no data.
 */
#include "scenes/MapScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "input/KeyPadIn.h"
#include "state/Finds.h"
#include "state/Save.h"
#include "support/GameTest.h"
#include "text/Language.h"

namespace {

// An empty room: every edge open, so neighbours join all along.
std::string OpenRoom() {
    // After the first line come 20 lines of 30 cells each, the size of an area's grid.
    std::string text = "900 1050\r\n";
    std::string row;
    for (int column = 0; column < 30; ++column) row += "  0,";
    for (int r = 0; r < 20; ++r) text += row + "\r\n";
    return text;
}

class MapScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WritePng("data/img/mappanel.png", 760, 560);
        // The marks sheet is one row of MarkCells cells, each 16 pixels wide, so each mark kind is
        // found by its cell index.
        WritePng("data/img/mapmarks.png", 16 * MapScreen::MarkCells, 16);
        WriteWav("data/se/select.wav");
        // Stages 0, 1 and 3 on EASY; the village's hideaway far down in row 9.
        for (const char* area : {"000", "001", "090", "100", "101", "300"}) {
            // The three digits are stage, row and column; the 0 folder matches the difficulty 0
            // set below.
            WriteFile(std::string("data/stg/0/area") + area + ".dat", OpenRoom());
        }
        // Shard data for stage 1, area (0, 1); the shard test expects two shard marks there.
        WriteFile("data/sec/0/secret101.dat", "0,4,4,0\r\n0,8,4,0\r\n");
        Save& save = Save::GetInstance();
        save.difficulty = 0;
        save.stage = 1;
        save.areaRow = 0;
        save.areaColumn = 1;
    }
    void TearDown() override {
        map_.reset();
        GameTest::TearDown();
    }

    void Open() { map_ = std::make_unique<MapScreen>(); }
    // One update with these buttons pressed this frame; true while the map stays.
    bool Press(const std::vector<ButtonId>& buttons = {}) {
        auto& counters = KeyPadIn::GetInstance().holdFrames;
        // Clearing first keeps any button from seeming held over from an earlier frame; a count of
        // 1 is a press on this frame.
        counters.fill(0);
        for (ButtonId button : buttons) counters[static_cast<int>(button)] = 1;
        return map_->Update();
    }
    std::vector<DrawRecord> Drawn() {
        // Earlier records are cleared, so only this frame's draws are returned.
        headless().ClearScreen();
        map_->Draw();
        return headless().draws();
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const DrawRecord& draw : Drawn()) {
            if (draw.op == DrawRecord::Op::Text) texts.push_back(draw.text);
        }
        return texts;
    }
    // Draws of the marks sheet's cell.
    std::vector<DrawRecord> MarksDrawn(int cell) {
        std::vector<DrawRecord> marks;
        for (const DrawRecord& draw : Drawn()) {
            // A draw counts only when it comes from the marks sheet and uses the wanted cell.
            if (headless().ImagePath(draw.image) == "data/img/mapmarks.png" &&
                headless().CellIndex(draw.image) == cell) {
                marks.push_back(draw);
            }
        }
        return marks;
    }
    // Counts every Play on record, so the total keeps growing through a test.
    int SelectSounds() const {
        int plays = 0;
        for (const SoundRecord& sound : headless().sounds())
            plays += sound.op == SoundRecord::Op::Play;
        return plays;
    }

    std::unique_ptr<MapScreen> map_;
};

// Left and Right turn only to stages the player has been to, in order, and
// stop at either end.
TEST_F(MapScreenTest, ArrowsTurnToTheStagesVisited) {
    // With stage 1 from the save, the visited stages are 0, 1 and 3, and stage 2 is skipped.
    Finds::GetInstance().Visit(0, 9, 0);
    Finds::GetInstance().Visit(3, 0, 0);
    Open();
    EXPECT_EQ(map_->shownStage(), 1);
    const struct {
        ButtonId button;
        int stage;
    } steps[] = {{ButtonId::Right, 3}, {ButtonId::Right, 3}, {ButtonId::Left, 1},
                 {ButtonId::Left, 0},  {ButtonId::Left, 0},  {ButtonId::Right, 1}};
    int turns = 0;
    int previous = map_->shownStage();
    for (const auto& step : steps) {
        EXPECT_TRUE(Press({step.button}));
        EXPECT_EQ(map_->shownStage(), step.stage);
        // A step that leaves the stage unchanged is not a turn.
        if (step.stage != previous) ++turns;
        previous = step.stage;
        EXPECT_EQ(SelectSounds(), turns) << "a sound for each turn, none at an end";
    }
}

TEST_F(MapScreenTest, TheTitleNamesTheStageInTheCurrentLanguageWithArrowsWhereThereIsMore) {
    // Only stage 0 is visited besides stage 1, so stage 1 has an arrow on the left only and stage
    // 0 has one on the right only.
    Finds::GetInstance().Visit(0, 0, 0);
    const struct {
        Language language;
        std::vector<ButtonId> turn;
        const char* title;
        bool left;
        bool right;
    } cases[] = {
        {Language::Japanese, {}, "地図 ― 山の洞窟", true, false},
        {Language::English, {}, "Map: The Mountain Cave", true, false},
        {Language::Japanese, {ButtonId::Left}, "地図 ― ヴェルデリューヌの村", false, true},
        {Language::English, {ButtonId::Left}, "Map: The Village of Verdelune", false, true},
    };
    for (const auto& c : cases) {
        SetLanguage(c.language);
        Open();
        Press(c.turn);
        const auto texts = Texts();
        ASSERT_FALSE(texts.empty());
        // The title is the first text drawn.
        EXPECT_EQ(texts.front(), c.title);
        EXPECT_EQ(MarksDrawn(MapScreen::LeftArrowCell).size(), c.left ? 1u : 0u) << c.title;
        EXPECT_EQ(MarksDrawn(MapScreen::RightArrowCell).size(), c.right ? 1u : 0u) << c.title;
    }
    SetLanguage(Language::Japanese);
}

TEST_F(MapScreenTest, CancelOrPauseLeavesTheMap) {
    for (ButtonId cancel : {ButtonId::Ability, ButtonId::Pause}) {
        Open();
        EXPECT_TRUE(Press());
        EXPECT_TRUE(Press({ButtonId::Jump})) << "a decision does not leave it";
        EXPECT_FALSE(Press({cancel}));
    }
}

// The player's area blinks: its mark is drawn two frames in three.
TEST_F(MapScreenTest, ThePlayersPlaceBlinks) {
    Open();
    int shown = 0;
    // Over one blink cycle, the Here cell is drawn at most once a frame.
    for (int frame = 0; frame < MapScreen::BlinkFrames; ++frame) {
        Press();
        const auto here = MarksDrawn(MapScreen::HereCell);
        ASSERT_LE(here.size(), 1u);
        shown += static_cast<int>(here.size());
    }
    EXPECT_GT(shown, MapScreen::BlinkFrames / 2);
    EXPECT_LT(shown, MapScreen::BlinkFrames);
}

TEST_F(MapScreenTest, MissingShardsAreDrawnDimmerAndTheStageIsCounted) {
    // Shard 1 of stage 1, area (0, 1) is taken, so the other of its two shards shows as missing.
    Finds::GetInstance().TakeShard(1, 0, 1, 1);
    Open();
    const auto shards = MarksDrawn(MapScreen::ShardCell);
    ASSERT_EQ(shards.size(), 2u);
    // The missing shard is drawn first, alpha-blended at MissingShardAlpha; the found one is drawn
    // plainly.
    EXPECT_EQ(shards[0].blend, BlendMode::Alpha);
    EXPECT_EQ(shards[0].alpha, MapScreen::MissingShardAlpha);
    EXPECT_EQ(shards[1].blend, BlendMode::None);
    const auto texts = Texts();
    // The count line shows one of five for stage 1.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "月のかけら 1 / 5"), texts.end());
}

// With no data at all the map still opens, on the player's stage, and leaves.
TEST_F(MapScreenTest, OpensOverNoDataAndAStageOutsideTheWorld) {
    // Removes the images, the sound and the area files alike.
    std::filesystem::remove_all("data");
    // Stage 42 has no data of any kind.
    for (int stage : {1, 42}) {
        Save::GetInstance().stage = stage;
        Open();
        EXPECT_TRUE(map_->layout().boxes.empty());
        EXPECT_FALSE(Texts().empty());
        EXPECT_FALSE(Press({ButtonId::Ability}));
    }
}

}  // namespace
