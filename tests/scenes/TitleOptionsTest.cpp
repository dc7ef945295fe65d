/*
 * Exercises the options screen that the title's fourth menu item opens, and its assist page,
 * through the Scene_Title fixture. Rows are read back from draw records: labels at x 60, values at
 * x 310, and row r at y 270 + 30r. Left and Right change a value at once, but settings.ini is
 * written only when the screen is left. Display and language each have two sources, the saved file
 * and what is in force for this run, and several tests check that leaving writes back only what
 * was changed on the screen. Table cases often run in sequence on one screen, each starting from
 * the value the last one left.
 */
#include "scenes/TitleOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scenes/TitleTestSupport.h"
#include "state/Assist.h"

namespace {

using Row = TitleOptions::Row;

class TitleOptionsTest : public TitleTest {
protected:
    void WriteData() override {
        WritePng("data/img/titlemenu.png", 500, 250);
        for (const char* sound : {"select", "yes", "no"}) {
            WriteWav(std::string("data/se/") + sound + ".wav");
        }
    }
    // From the intro to the options screen.
    void OpenOptions() {
        SkipIntro();
        ChooseMenuItem(3);
        // An ASSERT in a void helper ends only the helper; the calling test goes on.
        ASSERT_EQ(title->state(), Scene_Title::Options);
    }
    // Relies on Down wrapping, so any row can be reached from any other.
    void ToRow(int row) {
        while (title->options()->cursor() != row) Tap(KeyDown);
    }
    std::string Value(int row) const {
        // Empty when nothing is drawn there, as for もどる's value.
        const DrawRecord* value = TextAt(310, 270 + 30 * row);
        return value ? value->text : "";
    }
    std::string Label(int row) const {
        const DrawRecord* label = TextAt(60, 270 + 30 * row);
        return label ? label->text : "";
    }
};

TEST_F(TitleOptionsTest, TheFourthMenuItemOpensTheRowsWithTheirValues) {
    OpenOptions();
    // One yes sound, from choosing the item.
    EXPECT_EQ(PlayCount("data/se/yes.wav"), 1);
    // The chosen item's picture heads the screen, as on the other sub-screens.
    bool headed = false;
    for (const DrawRecord& record : headless().draws()) {
        // Cell 6 is item 3's chosen picture on titlemenu.png, 2 × 3.
        if (record.x == 40 && record.y == 200) headed = headless().CellIndex(record.image) == 6;
    }
    EXPECT_TRUE(headed);
    const std::vector<std::string> labels = {"画面", "拡大", "BGM 音量", "効果音 音量",
                                             "フォーカスが外れたら一時停止", "言語 / Language",
                                             "アシスト", "もどる"};
    const std::vector<std::string> values = {"ウィンドウ x1", "くっきり", "10", "10", "オン",
                                             "日本語", "オフ", ""};
    for (int row = 0; row < Row::RowCount; ++row) {
        EXPECT_EQ(Label(row), labels[row]);
        EXPECT_EQ(Value(row), values[row]);
    }
    ASSERT_NE(TextAt(40, 270), nullptr);
    EXPECT_EQ(TextAt(40, 270)->text, "▶");
    Tap(KeyUp);  // wraps to もどる
    EXPECT_EQ(title->options()->cursor(), Row::BackRow);
    EXPECT_NE(TextAt(40, 270 + 30 * Row::BackRow), nullptr);
}

TEST_F(TitleOptionsTest, LeftAndRightChangeEachRowAtOnceAndStopAtItsEnds) {
    // Largest window scale 2 gives three display values: x1, x2 and fullscreen.
    headless().SetLargestWindowScale(2);
    OpenOptions();
    // Cases share one screen. For example, on Display x2, the first Right reaches fullscreen and
    // the second is at the end, so one sound. Twelve Lefts from 10 make ten changes down to 0.
    const struct {
        int row;
        std::vector<int> keys;
        std::string value;
        int changes;  // select sounds: one per change, none at an end
    } cases[] = {
        {Row::DisplayRow, {KeyRight}, "ウィンドウ x2", 1},
        {Row::DisplayRow, {KeyRight, KeyRight}, "フルスクリーン", 1},
        {Row::DisplayRow, {KeyLeft}, "ウィンドウ x2", 1},
        {Row::DisplayRow, {KeyLeft, KeyLeft, KeyLeft}, "ウィンドウ x1", 1},
        {Row::ScalingRow, {KeyRight, KeyRight}, "なめらか", 1},
        {Row::ScalingRow, {KeyLeft}, "くっきり", 1},
        {Row::MusicRow, {KeyRight}, "10", 0},
        {Row::MusicRow, {KeyLeft, KeyLeft, KeyLeft}, "7", 3},
        {Row::EffectsRow, std::vector<int>(12, KeyLeft), "0", 10},
        {Row::EffectsRow, {KeyRight}, "1", 1},
        {Row::FocusPauseRow, {KeyRight, KeyRight}, "オフ", 1},
        {Row::LanguageRow, {KeyRight, KeyRight}, "English", 1},
        {Row::LanguageRow, {KeyLeft, KeyLeft}, "日本語", 1},
        {Row::AssistRow, {KeyLeft, KeyRight}, "オフ", 0},
        {Row::BackRow, {KeyLeft, KeyRight}, "", 0},
    };
    for (const auto& c : cases) {
        ToRow(c.row);
        const int before = PlayCount("data/se/select.wav");
        for (const int key : c.keys) Tap(key);
        EXPECT_EQ(Value(c.row), c.value) << c.row << " " << c.value;
        EXPECT_EQ(PlayCount("data/se/select.wav") - before, c.changes) << c.row << " " << c.value;
    }
    // The kit heard every change as it came.
    EXPECT_EQ(headless().GetDisplayMode(), (DisplayMode{1, false}));
    EXPECT_FALSE(headless().smoothScaling());
    EXPECT_EQ(headless().musicVolume(), 7);
    EXPECT_EQ(headless().effectsVolume(), 1);
}

TEST_F(TitleOptionsTest, FullscreenRemembersTheWindowToReturnTo) {
    // With largest scale 3, three Rights go x1, x2, x3, fullscreen.
    headless().SetLargestWindowScale(3);
    OpenOptions();
    for (const int key : {KeyRight, KeyRight, KeyRight}) Tap(key);
    EXPECT_EQ(headless().GetDisplayMode(), (DisplayMode{3, true}));
    Tap(KeyLeft);
    EXPECT_EQ(headless().GetDisplayMode(), (DisplayMode{3, false}));
    // A desktop smaller than the saved window offers only what fits.
    headless().SetLargestWindowScale(1);
    // From x1, Right reaches fullscreen at once, since x1 is the only window that fits.
    Tap(KeyRight);
    EXPECT_EQ(Value(Row::DisplayRow), "フルスクリーン");
    Tap(KeyLeft);
    EXPECT_EQ(Value(Row::DisplayRow), "ウィンドウ x1");
}

TEST_F(TitleOptionsTest, LeavingByEveryWaySavesTheSettings) {
    const struct {
        const char* name;
        int row;  // where the key is pressed
        int key;
    } ways[] = {
        {"Escape", Row::MusicRow, KeyEscape},
        {"X", Row::MusicRow, KeyX},
        {"decide on もどる", Row::BackRow, KeyZ},
    };
    for (const auto& way : ways) {
        std::filesystem::remove("settings.ini");
        // A fresh scene for each way, after settings.ini was removed.
        title = std::make_unique<Scene_Title>(&changer);
        OpenOptions();
        ToRow(Row::MusicRow);
        // Music 10 → 9, checked in the file after leaving.
        Tap(KeyLeft);
        ToRow(way.row);
        const int noSounds = PlayCount("data/se/no.wav");
        Tap(way.key);
        EXPECT_EQ(title->state(), Scene_Title::Menu) << way.name;
        EXPECT_EQ(title->options(), nullptr) << way.name;
        // Back on the menu at item 3, where the screen was opened from.
        EXPECT_EQ(title->menuCursor(), 3) << way.name;
        EXPECT_EQ(PlayCount("data/se/no.wav"), noSounds + 1) << way.name;
        EXPECT_EQ(LoadSettings().musicVolume, 9) << way.name;
        // Kit volumes go back to MaxVolume, so each way lowers the music from the same value.
        headless().SetVolumes(MaxVolume, MaxVolume);
    }
}

TEST_F(TitleOptionsTest, DecideOnAValueRowChangesNothing) {
    OpenOptions();
    // Z and Enter on the Display row.
    Tap(KeyZ);
    Tap(KeyEnter);
    EXPECT_EQ(title->state(), Scene_Title::Options);
    EXPECT_FALSE(std::filesystem::exists("settings.ini"));
}

TEST_F(TitleOptionsTest, OpensWithTheSavedSettingsAndTheDisplayInForce) {
    Settings saved;
    saved.musicVolume = 4;
    saved.smooth = true;
    saved.pauseOnFocusLoss = false;
    ASSERT_TRUE(SaveSettings(saved));
    // The display in force is shown, not the saved one.
    headless().SetDisplayMode({2, true});  // --fullscreen, say
    OpenOptions();
    EXPECT_EQ(Value(Row::DisplayRow), "フルスクリーン");
    EXPECT_EQ(Value(Row::ScalingRow), "なめらか");
    EXPECT_EQ(Value(Row::MusicRow), "4");
    EXPECT_EQ(Value(Row::FocusPauseRow), "オフ");

    // F11 inside the screen shows at once and is saved on leaving; the window
    // scale of this run was not the player's choice, the saved one stays.
    headless().PressFullscreenKey();
    headless().ProcessMessages();
    Frame();
    // F11 from fullscreen {2, true} leaves a window at x2.
    EXPECT_EQ(Value(Row::DisplayRow), "ウィンドウ x2");
    Tap(KeyEscape);
    const Settings left = LoadSettings();
    // {1, false} is the default display in `saved`, kept because the run's x2 was not chosen on
    // the screen.
    EXPECT_EQ(left.display, (DisplayMode{1, false}));
    EXPECT_EQ(left.musicVolume, 4);
    EXPECT_TRUE(left.smooth);
}

// A display given for one run (--window, --fullscreen) reaches the file only
// in the parts the player changes on the screen.
TEST_F(TitleOptionsTest, ADisplayForOneRunIsNotWrittenBack) {
    headless().SetLargestWindowScale(3);
    // In "a larger window chosen", one Right from the run's x1 gives x2, written over the saved
    // x3. In the last case, Left from the run's fullscreen lands on the x3 window, the largest
    // scale set above.
    const struct {
        const char* name;
        DisplayMode saved;
        DisplayMode inForce;  // this run's, from the command line
        int row;
        std::vector<int> keys;
        DisplayMode kept;
    } cases[] = {
        {"another row changed", {2, false}, {1, false}, Row::MusicRow, {KeyLeft}, {2, false}},
        {"fullscreen for the run", {3, false}, {3, true}, Row::MusicRow, {KeyLeft}, {3, false}},
        {"a larger window chosen", {3, false}, {1, false}, Row::DisplayRow, {KeyRight}, {2, false}},
        {"there and back to the run's window", {2, false}, {1, false}, Row::DisplayRow,
         {KeyRight, KeyLeft}, {1, false}},
        {"fullscreen chosen past x2 and x3", {2, false}, {1, false}, Row::DisplayRow,
         {KeyRight, KeyRight, KeyRight}, {3, true}},
        {"the window chosen back from fullscreen for the run", {2, true}, {1, true}, Row::DisplayRow,
         {KeyLeft}, {3, false}},
    };
    for (const auto& c : cases) {
        Settings saved;
        saved.display = c.saved;
        ASSERT_TRUE(SaveSettings(saved));
        headless().SetDisplayMode(c.inForce);
        // Rebuilt after each save, so the scene reads that case's file.
        title = std::make_unique<Scene_Title>(&changer);
        OpenOptions();
        ToRow(c.row);
        for (const int key : c.keys) Tap(key);
        Tap(KeyEscape);
        EXPECT_EQ(LoadSettings().display, c.kept) << c.name;
    }
}

// The menus change at once, pictures too; the choice is kept on leaving.
TEST_F(TitleOptionsTest, TheLanguageRowSwitchesTheMenusAtOnceAndIsKept) {
    WritePng("data/en/img/titlemenu.png", 500, 250);
    OpenOptions();
    // Live image count before the switch, compared after leaving.
    const int pictures = headless().LiveImageCount();
    ToRow(Row::LanguageRow);
    Tap(KeyRight);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(Label(Row::DisplayRow), "Display");
    EXPECT_EQ(Value(Row::ScalingRow), "Sharp");
    // The language row's label is the same in both languages.
    EXPECT_EQ(Label(Row::LanguageRow), "言語 / Language");
    EXPECT_EQ(Value(Row::LanguageRow), "English");
    bool englishHeading = false;
    for (const DrawRecord& record : headless().draws()) {
        if (record.x == 40 && record.y == 200) {
            englishHeading = headless().ImagePath(record.image) == "data/en/img/titlemenu.png";
        }
    }
    EXPECT_TRUE(englishHeading) << "the title's pictures follow the language";
    EXPECT_FALSE(std::filesystem::exists("settings.ini")) << "kept on leaving, as every choice";
    Tap(KeyEscape);
    EXPECT_EQ(LoadSettings().language, Language::English);
    EXPECT_EQ(headless().LiveImageCount(), pictures) << "the Japanese pictures were let go";
}

// Every assist starts off; each change is in force at once and saved when
// the page is left, which returns to the options screen's row.
TEST_F(TitleOptionsTest, TheAssistPageChangesEachChoiceAtOnceAndKeepsIt) {
    using Page = TitleOptions::AssistPageRow;
    OpenOptions();
    ToRow(Row::AssistRow);
    Tap(KeyZ);
    ASSERT_TRUE(title->options()->assistOpen());
    const std::vector<std::string> labels = {"ゲームスピード", "無敵 (やられない)", "能力の回数無制限",
                                             "もどる"};
    const std::vector<std::string> values = {"100%", "オフ", "オフ", ""};
    for (int row = 0; row < Page::AssistRowCount; ++row) {
        EXPECT_EQ(Label(row), labels[row]);
        EXPECT_EQ(Value(row), values[row]);
    }

    // Speed from 100: Right changes nothing, Left gives 90, seven Lefts stop at 50 after four
    // changes, and two Rights give 70. The flags have two values, so a second Right at オン adds no
    // sound.
    const struct {
        int row;
        std::vector<int> keys;
        std::string value;
        Assist inForce;
        int changes;  // select sounds: one per change, none at an end
    } cases[] = {
        {Page::SpeedRow, {KeyRight}, "100%", {100, false, false}, 0},
        {Page::SpeedRow, {KeyLeft}, "90%", {90, false, false}, 1},
        {Page::SpeedRow, std::vector<int>(7, KeyLeft), "50%", {50, false, false}, 4},
        {Page::SpeedRow, {KeyRight, KeyRight}, "70%", {70, false, false}, 2},
        {Page::NoDeathsRow, {KeyRight, KeyRight}, "オン", {70, true, false}, 1},
        {Page::UnlimitedUsesRow, {KeyRight}, "オン", {70, true, true}, 1},
        {Page::NoDeathsRow, {KeyLeft}, "オフ", {70, false, true}, 1},
        {Page::AssistBackRow, {KeyLeft, KeyRight}, "", {70, false, true}, 0},
    };
    for (const auto& c : cases) {
        while (title->options()->assistCursor() != c.row) Tap(KeyDown);
        const int before = PlayCount("data/se/select.wav");
        for (const int key : c.keys) Tap(key);
        EXPECT_EQ(Value(c.row), c.value) << c.row << " " << c.value;
        EXPECT_EQ(CurrentAssist(), c.inForce) << c.row << " " << c.value;
        EXPECT_EQ(PlayCount("data/se/select.wav") - before, c.changes) << c.row << " " << c.value;
    }
    // Nothing is written while the page is open.
    EXPECT_FALSE(std::filesystem::exists("settings.ini"));

    Tap(KeyZ);  // on もどる
    EXPECT_FALSE(title->options()->assistOpen());
    EXPECT_EQ(title->options()->cursor(), Row::AssistRow);
    // With speed 70 and unlimited uses on, the options row reads オン.
    EXPECT_EQ(Value(Row::AssistRow), "オン");
    EXPECT_EQ(LoadSettings().assist, (Assist{70, false, true}));

    // Escape leaves the page as well, and the next visit shows what is kept.
    Tap(KeyZ);
    Tap(KeyEscape);
    EXPECT_EQ(title->state(), Scene_Title::Options);
    Tap(KeyEscape);
    // A new scene shows what the file kept.
    title = std::make_unique<Scene_Title>(&changer);
    OpenOptions();
    ToRow(Row::AssistRow);
    Tap(KeyZ);
    EXPECT_EQ(Value(Page::SpeedRow), "70%");
    EXPECT_EQ(Value(Page::UnlimitedUsesRow), "オン");
}

// A language given for one run (--lang) is not the player's choice: leaving
// the screen keeps the file's.
TEST_F(TitleOptionsTest, ALanguageForOneRunIsNotWrittenBack) {
    Settings saved;
    saved.language = Language::Japanese;
    ASSERT_TRUE(SaveSettings(saved));
    // English only for this run; the file says Japanese.
    SetLanguage(Language::English);
    title = std::make_unique<Scene_Title>(&changer);
    OpenOptions();
    EXPECT_EQ(Value(Row::LanguageRow), "English");
    ToRow(Row::MusicRow);
    Tap(KeyLeft);
    Tap(KeyEscape);
    // The file keeps Japanese even though the music change was saved.
    EXPECT_EQ(LoadSettings().language, Language::Japanese);
    EXPECT_EQ(LoadSettings().musicVolume, 9);
    EXPECT_EQ(CurrentLanguage(), Language::English);
}

}  // namespace
