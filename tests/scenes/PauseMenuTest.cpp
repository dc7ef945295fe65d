/*
 * Tests PauseMenu, an overlay whose Update returns a PauseResult each frame and whose Draw puts a
 * shade, a panel, a title image and centred texts on the headless screen. The fixture presses
 * buttons for one frame, finds the text drawn at a given row, and reads the cursor from whichever
 * item is drawn in white. Choices run as a parameterised table of frame sequences, each checking
 * the result, whether a save file was written and whether the window was closed. The map item
 * opens a map in the menu's place until it is cancelled.
 */
#include "scenes/PauseMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "input/KeyPadIn.h"
#include "state/Assist.h"
#include "state/Finds.h"
#include "state/Save.h"
#include "text/Language.h"
#include "support/GameTest.h"
#include "text/Language.h"

namespace {

// The four items in cursor order, drawn at y = 270 + 30 * index, with the map last.
const std::vector<std::string> Items = {"ゲーム再開", "セーブしてタイトルに戻る",
                                        "セーブしてゲームを終了する", "地図"};
// Row of the shards line, which is the lowest text when no assist is on.
constexpr int ShardsLineY = 400;

class PauseMenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WritePng("data/img/pause.png", 70, 40);
        WritePng("data/img/pausepanel.png", 440, 350);
        // The map panel is needed because choosing the map item opens it inside the menu.
        WritePng("data/img/mappanel.png", 760, 560);
        WriteWav("data/se/select.wav");
    }
    void TearDown() override {
        menu_.reset();
        GameTest::TearDown();
    }

    PauseMenu& Open() {
        menu_ = std::make_unique<PauseMenu>();
        return *menu_;
    }

    // One update with these buttons pressed this frame; every other one is up.
    PauseResult Press(const std::vector<ButtonId>& buttons) {
        // Zeroing every counter first means only the listed buttons count as pressed on this
        // frame.
        auto& counters = KeyPadIn::GetInstance().holdFrames;
        counters.fill(0);
        for (ButtonId button : buttons) counters[static_cast<int>(button)] = 1;
        return menu_->Update();
    }

    // The text drawn at row y, if any.
    std::optional<DrawRecord> TextAt(int y) {
        // Each call redraws on a cleared screen, so the result follows the menu's current state.
        headless().ClearScreen();
        menu_->Draw();
        for (const DrawRecord& draw : headless().draws()) {
            if (draw.op == DrawRecord::Op::Text && draw.y == y) return draw;
        }
        return std::nullopt;
    }

    // The item drawn in white is the highlighted one; -1 when none is.
    int HighlightedItem() {
        int highlighted = -1;
        for (int item = 0; item < 4; ++item) {
            const auto text = TextAt(270 + 30 * item);
            if (text && text->color == headless().GetColor(255, 255, 255)) highlighted = item;
        }
        return highlighted;
    }

    int SelectSounds() {
        int plays = 0;
        for (const SoundRecord& sound : headless().sounds()) plays += sound.op == SoundRecord::Op::Play;
        return plays;
    }

    std::unique_ptr<PauseMenu> menu_;
};

TEST_F(PauseMenuTest, CursorWrapsBothWaysWithTheSelectSound) {
    Open();
    // The cursor starts on the first item; Up wraps from it to the map item, and Down wraps back.
    EXPECT_EQ(HighlightedItem(), 0);
    EXPECT_EQ(Press({ButtonId::Up}), PauseResult::Stay);
    EXPECT_EQ(HighlightedItem(), 3);
    EXPECT_EQ(SelectSounds(), 1);
    Press({ButtonId::Down});
    EXPECT_EQ(HighlightedItem(), 0);
    Press({ButtonId::Down, ButtonId::Up});  // Down wins
    EXPECT_EQ(HighlightedItem(), 1);
    // Three moves, three sounds.
    EXPECT_EQ(SelectSounds(), 3);
}

// One table row: button sets for successive frames, the result of the last frame, whether
// Save::Path exists afterwards, and whether the window was asked to close.
struct ChoiceCase {
    const char* name;
    // Lets gtest print a case by its name.
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
    std::vector<std::vector<ButtonId>> frames;
    PauseResult result;  // of the last frame
    bool saved;
    bool closed;
};

class PauseChoiceTest : public PauseMenuTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(PauseChoiceTest, ActsOnTheChosenItem) {
    const ChoiceCase& choice = GetParam();
    Open();
    PauseResult result = PauseResult::Stay;
    for (const auto& frame : choice.frames) result = Press(frame);
    EXPECT_EQ(result, choice.result);
    EXPECT_EQ(std::filesystem::exists(Save::Path), choice.saved);
    // A nonzero ProcessMessages is taken to mean the window was closed.
    EXPECT_EQ(headless().ProcessMessages() != 0, choice.closed);
}

using B = ButtonId;
// Case names become the test names. With the cursor on item 1, deciding saves and returns ToTitle,
// even when a cancel is pressed with it or the move happens in the same frame. Item 2 saves, quits
// and closes the window. Item 3 opens the map and stays, and a cancel on the map only closes the
// map.
INSTANTIATE_TEST_SUITE_P(
    Choices, PauseChoiceTest,
    testing::Values(ChoiceCase{"NothingPressed", {{}}, PauseResult::Stay, false, false},
                    ChoiceCase{"ResumeNeverSaves", {{B::Jump}}, PauseResult::Resume, false, false},
                    ChoiceCase{"DecideBeatsCancel", {{B::Down}, {B::Jump, B::Ability}},
                               PauseResult::ToTitle, true, false},
                    ChoiceCase{"MoveThenDecideInOneFrame", {{B::Down, B::Enter}},
                               PauseResult::ToTitle, true, false},
                    ChoiceCase{"AbilityCancelsWithoutSaving", {{B::Down}, {B::Ability}},
                               PauseResult::Resume, false, false},
                    ChoiceCase{"PauseCancelsWithoutSaving", {{B::Up}, {B::Pause}},
                               PauseResult::Resume, false, false},
                    ChoiceCase{"QuitSavesThenCloses", {{B::Down}, {B::Down}, {B::Enter}},
                               PauseResult::Quit, true, true},
                    ChoiceCase{"MapNeitherSavesNorLeaves", {{B::Up}, {B::Jump}}, PauseResult::Stay,
                               false, false},
                    ChoiceCase{"CancelOnTheMapKeepsThePause", {{B::Up}, {B::Jump}, {B::Pause}},
                               PauseResult::Stay, false, false}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(PauseMenuTest, OverlayShadesTheStageAndCentresItsTexts) {
    // Difficulty 0 shows as EASY.
    Save::GetInstance().difficulty = 0;
    Open();
    headless().ClearScreen();
    menu_->Draw();
    const auto& draws = headless().draws();
    ASSERT_GE(draws.size(), 2u);
    // First comes a filled black box at alpha 192 over the whole 800 by 600 screen.
    EXPECT_EQ(draws[0].op, DrawRecord::Op::Box);
    EXPECT_TRUE(draws[0].filled);
    EXPECT_EQ(draws[0].color, headless().GetColor(0, 0, 0));
    EXPECT_EQ(draws[0].alpha, 192);
    EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y, draws[0].x2, draws[0].y2}),
              std::vector<int>({0, 0, 800, 600}));
    ASSERT_GE(draws.size(), 3u);
    EXPECT_EQ(headless().ImagePath(draws[1].image), "data/img/pausepanel.png");
    // The 70-pixel-wide pause image is centred: 400 - 70 / 2 = 365.
    EXPECT_EQ(draws[2].op, DrawRecord::Op::Image);
    EXPECT_EQ(draws[2].x, 365);
    EXPECT_EQ(draws[2].y, 120);
    EXPECT_EQ(draws[2].blend, BlendMode::None);

    const auto difficulty = TextAt(170);
    ASSERT_TRUE(difficulty);
    EXPECT_EQ(difficulty->text, "難易度：EASY");
    // Texts are centred on x = 400 by subtracting half their width.
    EXPECT_EQ(difficulty->x, 400 - headless().TextWidth("難易度：EASY") / 2);
    EXPECT_TRUE(difficulty->edged);
    EXPECT_EQ(difficulty->edge, 0u);
    EXPECT_EQ(TextAt(200)->text, "セーブ日時");
    // No save file exists, so the time row shows the failure text.
    EXPECT_EQ(TextAt(220)->text, "セーブファイルの取得に失敗しました");
    for (int item = 0; item < 4; ++item) EXPECT_EQ(TextAt(270 + 30 * item)->text, Items[item]);

    // Difficulty is read at draw time, so the change shows without reopening the menu.
    Save::GetInstance().difficulty = 1;
    EXPECT_EQ(TextAt(170)->text, "難易度：HARD");
}

// Whatever the assist, one centred line says it is on, below everything else.
TEST_F(PauseMenuTest, OneLineSaysSoWhileAnyAssistIsOn) {
    // The default Assist draws no line; every other case draws one, in the chosen language.
    const struct {
        Assist assist;
        Language language;
        const char* line;  // none when null
    } cases[] = {
        {{}, Language::Japanese, nullptr},
        {{90, false, false}, Language::Japanese, "アシスト使用中"},
        {{100, true, false}, Language::English, "Assist on"},
        {{100, false, true}, Language::Japanese, "アシスト使用中"},
        {{50, true, true}, Language::English, "Assist on"},
    };
    for (const auto& c : cases) {
        SetAssist(c.assist);
        SetLanguage(c.language);
        Open();
        headless().ClearScreen();
        menu_->Draw();
        std::vector<DrawRecord> lines;
        // Tracks the lowest row of every text that is not the assist line.
        int lowestOther = 0;
        for (const DrawRecord& draw : headless().draws()) {
            if (draw.op != DrawRecord::Op::Text) continue;
            if (c.line && draw.text == c.line) {
                lines.push_back(draw);
            } else {
                lowestOther = std::max(lowestOther, draw.y);
            }
        }
        // Without an assist line, the shards line must still be the lowest text.
        if (!c.line) {
            EXPECT_EQ(lowestOther, ShardsLineY) << "nothing below the shards";
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0].x, 400 - headless().TextWidth(c.line) / 2);
        EXPECT_GT(lines[0].y, lowestOther);
        // On the panel, clear of its frame, like every other text of the menu.
        const DrawRecord& panel = headless().draws()[1];
        ASSERT_EQ(headless().ImagePath(panel.image), "data/img/pausepanel.png");
        // A 20-pixel line must end at least 8 pixels above the panel's bottom.
        EXPECT_LE(lines[0].y + 20, panel.y + headless().GetImageSize(panel.image).height - 8) << c.line;
        EXPECT_EQ(lines[0].color, headless().GetColor(255, 255, 255));
    }
}

// The menu stands on a panel of its own, so it reads over a talk box or any
// other scene; the panel has room for one more line under the shards.
TEST_F(PauseMenuTest, EveryTextStandsOnThePanelWithRoomForOneMoreLine) {
    // An 8-pixel margin, 20-pixel text, and 25 pixels from one line's top to the next.
    constexpr int Margin = 8, LineHeight = 20, LineSpacing = 25;
    for (const Language language : AllLanguages) {
        SetLanguage(language);
        Open();
        headless().ClearScreen();
        menu_->Draw();
        const auto& draws = headless().draws();
        ASSERT_GE(draws.size(), 2u);
        const DrawRecord& panel = draws[1];
        ASSERT_EQ(headless().ImagePath(panel.image), "data/img/pausepanel.png");
        const ImageSize size = headless().GetImageSize(panel.image);
        const int right = panel.x + size.width, bottom = panel.y + size.height;
        // The panel must reach 400 + 25 + 20 = 445 plus the margin, so an assist line fits under
        // the shards line.
        EXPECT_GE(bottom - Margin, ShardsLineY + LineSpacing + LineHeight) << "no room for the assist's line";
        int texts = 0;
        for (const DrawRecord& draw : draws) {
            if (draw.op != DrawRecord::Op::Text) continue;
            ++texts;
            EXPECT_GE(draw.x, panel.x + Margin) << draw.text;
            EXPECT_LE(draw.x + headless().TextWidth(draw.text), right - Margin) << draw.text;
            EXPECT_GE(draw.y, panel.y + Margin) << draw.text;
            EXPECT_LE(draw.y + LineHeight, bottom - Margin) << draw.text;
        }
        // Difficulty, the save-time label and time, four items and the shards line make eight
        // texts.
        EXPECT_EQ(texts, 8);
    }
    SetLanguage(Language::Japanese);
}

// The map takes the menu's place; leaving it, the menu is back with its
// cursor on the map, and only a second cancel resumes the game.
TEST_F(PauseMenuTest, TheMapTakesTheMenusPlaceUntilCancelled) {
    // True when any draw this frame used the given image.
    const auto panelDrawn = [this](const char* path) {
        headless().ClearScreen();
        menu_->Draw();
        for (const DrawRecord& draw : headless().draws()) {
            if (headless().ImagePath(draw.image) == path) return true;
        }
        return false;
    };
    Open();
    // Up wraps to the map item.
    Press({ButtonId::Up});
    EXPECT_EQ(Press({ButtonId::Enter}), PauseResult::Stay);
    EXPECT_TRUE(panelDrawn("data/img/mappanel.png"));
    EXPECT_FALSE(panelDrawn("data/img/pausepanel.png"));
    // Down while the map is open goes to the map, not to the menu's cursor.
    EXPECT_EQ(Press({ButtonId::Down}), PauseResult::Stay) << "the map's keys are its own";
    EXPECT_EQ(Press({ButtonId::Ability}), PauseResult::Stay);
    EXPECT_TRUE(panelDrawn("data/img/pausepanel.png"));
    EXPECT_FALSE(panelDrawn("data/img/mappanel.png"));
    // Back on the menu, the cursor is still on the map item.
    EXPECT_EQ(HighlightedItem(), 3);
    EXPECT_EQ(Press({ButtonId::Pause}), PauseResult::Resume);
}

// Found in the stage where the player stands, of those hidden there, then in
// the whole world; never more than there are.
TEST_F(PauseMenuTest, TheShardsLineCountsThisStageAndTheWorld) {
    // Each taken shard is given as stage, row, column and number; the line shows this stage's
    // found over its total, then the world's.
    const struct {
        const char* name;
        int stage;
        std::vector<std::vector<int>> taken;  // stage, row, column, number
        Language language;
        const char* line;
    } cases[] = {
        {"NoneYet", 0, {}, Language::Japanese, "月のかけら 0 / 2　全部で 0 / 22"},
        {"HereAndElsewhere", 2, {{2, 0, 1, 0}, {2, 1, 3, 4}, {0, 9, 0, 0}}, Language::Japanese,
         "月のかけら 2 / 5　全部で 3 / 22"},
        {"InEnglish", 1, {{1, 2, 0, 0}, {4, 0, 6, 1}}, Language::English,
         "Moon shards: 1 / 5 here, 2 / 22 in all"},
        {"MoreThanTheStageHolds", 0, {{0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 2, 0}}, Language::Japanese,
         "月のかけら 2 / 2　全部で 2 / 22"},
        {"AStageOutsideTheWorld", 9, {{1, 0, 0, 0}}, Language::Japanese, "月のかけら 0 / 0　全部で 1 / 22"},
    };
    // In MoreThanTheStageHolds, three shards of stage 0 count as 2 / 2 and the world total is also
    // 2, so the cap applies before the sum. In AStageOutsideTheWorld, stage 9 shows 0 / 0 while
    // the shard of stage 1 still counts in all.
    for (const auto& c : cases) {
        // Cleared per case so the counts do not add up across cases.
        Finds::GetInstance().Clear();
        for (const auto& t : c.taken) Finds::GetInstance().TakeShard(t[0], t[1], t[2], t[3]);
        // The stage counted as "here" comes from the save.
        Save::GetInstance().stage = c.stage;
        SetLanguage(c.language);
        Open();
        const auto line = TextAt(ShardsLineY);
        ASSERT_TRUE(line) << c.name;
        EXPECT_EQ(line->text, c.line) << c.name;
        EXPECT_EQ(line->x, 400 - headless().TextWidth(c.line) / 2) << c.name;
    }
    SetLanguage(Language::Japanese);
}

TEST_F(PauseMenuTest, SaveTimeHasNoLeadingZeros) {
    // A save file must exist for its time to be shown.
    WriteFile(Save::Path, std::string(16, '\0'));
    std::tm local{};
    local.tm_year = 2021 - 1900;
    local.tm_mon = 3 - 1;
    local.tm_mday = 7;
    local.tm_hour = 8;
    local.tm_min = 5;
    local.tm_sec = 9;
    // -1 leaves daylight saving to mktime, which reads the fields as local time.
    local.tm_isdst = -1;
    const auto written = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // file_clock::from_sys turns the system time into the file's write time.
    std::filesystem::last_write_time(Save::Path, std::chrono::file_clock::from_sys(written));

    Open();
    const auto line = TextAt(220);
    ASSERT_TRUE(line);
    // Month, day, hour, minute and second are each a single digit, and none is padded.
    EXPECT_EQ(line->text, "2021/3/7 8時5分9秒");
    EXPECT_EQ(line->x, 400 - headless().TextWidth(line->text) / 2);
}

}  // namespace
