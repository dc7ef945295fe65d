/*
 * Checks Scene_Title's intro, main menu and difficulty screen through the TitleTest fixture. The
 * fixture holds the scene in `title`, steps it with Frame and Tap, and records draws, sounds,
 * message boxes and scene requests in the headless kit. Screen items are found by the position and
 * alpha of their draw records, so the coordinates here are the layout itself. Several tests
 * rebuild `title` after writing savedata.dat or settings.ini, since the scene reads both when it
 * is built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "scenes/TitleTestSupport.h"
#include "state/Music.h"
#include "state/Save.h"
#include "state/Settings.h"

namespace {

class Scene_TitleTest : public TitleTest {
protected:
    void WriteData() override {
        WritePng("data/img/title.png", 340, 480);
        WritePng("data/img/titlelogo.png", 400, 200);
        WritePng("data/img/titlemenu.png", 500, 250);
        WritePng("data/img/titlemenudifficulty.png", 300, 100);
        for (const char* sound : {"select", "yes", "no"}) {
            WriteWav(std::string("data/se/") + sound + ".wav");
        }
    }
    // (430, 80) is where the title picture stands.
    int TitleImage() const { return DrawnAt(430, 80); }
    // Alpha of the first image drawn at (x, y) this frame, or −1 when nothing is; the tables below
    // use −1 for "not drawn".
    int DrawnAt(int x, int y) const {
        for (const DrawRecord& record : headless().draws()) {
            if (record.op == DrawRecord::Op::Image && record.x == x && record.y == y) return record.alpha;
        }
        return -1;
    }
};

TEST_F(Scene_TitleTest, IntroFadesTitleLogoAndMenuThenShowsTheMenu) {
    // Drawn after construction, before any update: the title at alpha 0.
    title->Draw();
    EXPECT_EQ(TitleImage(), 0);

    // Each picture fades in over 60 updates. The alphas fit 255 × n / 60 rounded down, 4 at n = 1
    // and 250 at n = 59, and the next picture starts at 0 as the last reaches 255.
    const struct {
        int frame;  // updates so far
        int titleAlpha, logoAlpha, menuAlpha;  // -1: not drawn
    } cases[] = {
        {1, 4, -1, -1},     {59, 250, -1, -1},  {60, 255, 0, -1},
        {119, 255, 250, -1}, {120, 255, 255, 0}, {179, 255, 255, 250},
    };
    int done = 0;
    for (const auto& c : cases) {
        while (done < c.frame) {
            Frame();
            ++done;
        }
        EXPECT_EQ(TitleImage(), c.titleAlpha) << c.frame;
        EXPECT_EQ(DrawnAt(20, 20), c.logoAlpha) << c.frame;
        EXPECT_EQ(DrawnAt(60, 300), c.menuAlpha) << c.frame;
        // The text at (670, 580) appears only once the menu is shown.
        EXPECT_EQ(TextAt(670, 580), nullptr) << c.frame;
    }
    Frame();  // the 180th update
    EXPECT_EQ(title->state(), Scene_Title::Menu);
    EXPECT_EQ(DrawnAt(60, 300), 255);
    ASSERT_NE(TextAt(670, 580), nullptr);
    EXPECT_EQ(headless().blends().back().mode, BlendMode::None);
}

TEST_F(Scene_TitleTest, MenuIsAStaircaseThatWraps) {
    SkipIntro();
    EXPECT_EQ(title->state(), Scene_Title::Menu);
    const int chosen = title->menuCursor();
    // Item i stands 20 right of and 50 below the one before. Its cell is 2i when chosen and 2i + 1
    // otherwise, so item 3 chosen uses cell 6.
    for (int i = 0; i < Scene_Title::MenuItemCount; ++i) {
        bool found = false;
        for (const DrawRecord& record : headless().draws()) {
            if (record.x == 40 + 20 * i && record.y == 250 + 50 * i) {
                EXPECT_EQ(headless().CellIndex(record.image), i == chosen ? 2 * i : 2 * i + 1);
                found = true;
            }
        }
        EXPECT_TRUE(found) << i;
    }
    // With no save the cursor starts at 0. Up wraps to 4, then goes to 3, and two Downs go 3, 4,
    // 0: four moves and four select sounds.
    Tap(KeyUp);
    Tap(KeyUp);
    EXPECT_EQ(title->menuCursor(), 3);
    Tap(KeyDown);
    Tap(KeyDown);
    EXPECT_EQ(title->menuCursor(), 0);
    EXPECT_EQ(PlayCount("data/se/select.wav"), 4);
}

// A first start offers New Game: Continue would only say there is no save.
TEST_F(Scene_TitleTest, MenuOpensOnContinueOnlyWhenASaveExists) {
    const struct {
        const char* save;  // nullptr: no file
        int item;
    } cases[] = {{nullptr, 0}, {"0123456789abcdef", 1}, {"", 1}};
    for (const auto& c : cases) {
        std::filesystem::remove("savedata.dat");
        if (c.save != nullptr) WriteFile("savedata.dat", c.save);
        title = std::make_unique<Scene_Title>(&changer);
        SkipIntro();
        EXPECT_EQ(title->menuCursor(), c.item) << (c.save ? c.save : "no save");
    }
}

TEST_F(Scene_TitleTest, StartsTheTitleTrackUnlessItIsAlreadyPlaying) {
    EXPECT_EQ(Music::GetInstance().currentTrack, 0);
    // The fixture's scene has already started track 0. Records are cleared so only the second
    // scene's sounds are checked.
    headless().ClearRecords();
    Scene_Title second(&changer);
    for (const SoundRecord& record : headless().sounds()) {
        EXPECT_NE(record.path, "data/bgm/title.ogg");
    }
}

// The kit reads the keys anew after a box (tests/kit/sdl), so the key that
// answered it, still held, opens no second box.
TEST_F(Scene_TitleTest, NewGameDeclinedKeepsTheMenuAndTheAnsweringKeyOpensNoSecondBox) {
    // A save exists, so the menu opens on Continue and one Up reaches New Game.
    WriteFile("savedata.dat", std::string(16, '\0'));
    title = std::make_unique<Scene_Title>(&changer);
    SkipIntro();
    Tap(KeyUp);  // new game
    // The queued No answers the confirmation box that the Z press opens.
    headless().QueueAnswer(MessageAnswer::No);
    headless().SetKey(KeyZ, true);
    Frame();
    ASSERT_EQ(headless().messages().size(), 1u);
    EXPECT_EQ(headless().messages()[0].caption, "確認");
    EXPECT_EQ(title->state(), Scene_Title::Menu);
    Frame();  // still held: no second dialog
    EXPECT_EQ(headless().messages().size(), 1u);
}

TEST_F(Scene_TitleTest, ContinueWithoutASaveSaysSoAndStays) {
    SkipIntro();
    ChooseMenuItem(1);
    ASSERT_EQ(headless().messages().size(), 1u);
    EXPECT_EQ(headless().messages()[0].text, "セーブデータはありません");
    EXPECT_EQ(title->state(), Scene_Title::Menu);
}

TEST_F(Scene_TitleTest, ExitClosesTheWindowWithoutAsking) {
    SkipIntro();
    while (title->menuCursor() != 4) Tap(KeyDown);
    // Zero while the window is open; nonzero after Enter, with no message box on the way.
    EXPECT_EQ(headless().ProcessMessages(), 0);
    Tap(KeyEnter);
    EXPECT_NE(headless().ProcessMessages(), 0);
    EXPECT_TRUE(headless().messages().empty());
}

// The screen offers the difficulty last chosen, EASY the first time, so a
// player pressing on keeps his game as it was.
TEST_F(Scene_TitleTest, DifficultyOffersTheLastChoiceKeepsItAndStartsTheGame) {
    SkipIntro();
    ChooseMenuItem(0);  // new game, no save: straight to the difficulty screen
    ASSERT_EQ(title->state(), Scene_Title::Difficulty);
    EXPECT_EQ(title->difficultyCursor(), 0);
    EXPECT_NE(TextAt(50, 400), nullptr);
    ASSERT_NE(TextAt(50, 520), nullptr);
    // rfind at position 0 checks only that the text begins with "HARD: ".
    EXPECT_EQ(TextAt(50, 520)->text.rfind("HARD: ", 0), 0u);

    Tap(KeyDown);
    EXPECT_EQ(title->difficultyCursor(), 1);
    // Cancel returns to the menu with its cursor kept. Z reopens the screen, which still offers 1
    // within this scene.
    Tap(KeyX);  // cancel
    EXPECT_EQ(title->state(), Scene_Title::Menu);
    EXPECT_EQ(title->menuCursor(), 0);
    Tap(KeyZ);
    EXPECT_EQ(title->difficultyCursor(), 1);
    EXPECT_TRUE(changer.requests.empty());
    EXPECT_EQ(LoadSettings().difficulty, 0) << "written only once chosen";

    // Enter decides: the difficulty goes into Save, the game is requested, and settings.ini gets
    // the choice.
    Tap(KeyEnter);
    EXPECT_EQ(Save::GetInstance().difficulty, 1);
    ASSERT_EQ(changer.requests.size(), 1u);
    EXPECT_EQ(changer.requests[0], SceneId::Game);
    EXPECT_EQ(Save::GetInstance().areaColumn, 2);
    EXPECT_NE(ReadFile("settings.ini").find("difficulty = hard\n"), std::string::npos);

    // A new scene reads the last choice back from settings.ini.
    title = std::make_unique<Scene_Title>(&changer);
    EXPECT_EQ(title->difficultyCursor(), 1);
}

TEST_F(Scene_TitleTest, DecideHeldFromTheMenuDoesNotDecideTheDifficulty) {
    SkipIntro();
    // Z held past the menu's decide opens the difficulty screen, but the held key starts no game.
    headless().SetKey(KeyZ, true);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(title->state(), Scene_Title::Difficulty);
    EXPECT_TRUE(changer.requests.empty());
}

}  // namespace
