#include "app/GameLoop.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

#include "app/ProbeScene.h"
#include "app/SceneMgr.h"
#include "input/KeyPadIn.h"
#include "state/Assist.h"
#include "state/Settings.h"
#include "support/GameTest.h"

namespace {

using Event = ProbeLog::Event;

class GameLoopTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WritePng(ProbeScene::ImagePath, 10, 10);
        WritePng("data/img/displaychange.png", 54, 104);
    }

    ProbeLog log_;
};

struct PacingCase {
    const char* name;
    friend void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }
    std::map<int, int> workMs;          // frame -> milliseconds its update takes
    std::map<int, int> expectedStartMs; // frame -> clock when its update starts
    std::map<int, int> speedPercent = {};  // frame -> assist speed chosen in its update (0: before)
};

class PacingTest : public GameLoopTest, public testing::WithParamInterface<PacingCase> {};

TEST_P(PacingTest, FramesStartOnTheBlockSchedule) {
    const PacingCase& pacing = GetParam();
    constexpr int Origin = 5000;
    headless().SetNow(Origin);
    const auto chooseSpeed = [&](int frame) {
        if (pacing.speedPercent.count(frame)) SetAssist({pacing.speedPercent.at(frame), false, false});
    };
    chooseSpeed(0);
    std::vector<int> starts;
    log_.onUpdate = [&](SceneId, ISceneChanger&) {
        starts.push_back(kit().NowMs() - Origin);
        const int frame = static_cast<int>(starts.size());
        chooseSpeed(frame);
        if (pacing.workMs.count(frame)) headless().SetNow(kit().NowMs() + pacing.workMs.at(frame));
        if (frame == pacing.expectedStartMs.rbegin()->first) kit().PostClose();
    };
    SceneMgr scenes(ProbeFactory(log_));
    RunFrames(scenes);

    ASSERT_EQ(static_cast<int>(starts.size()), pacing.expectedStartMs.rbegin()->first);
    for (const auto& [frame, start] : pacing.expectedStartMs) {
        EXPECT_EQ(starts[frame - 1], start) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, PacingTest,
    testing::Values(
        // Frame 60 ends at base + 1000; frame 61 rebases and ends 16 ms later.
        PacingCase{"Steady", {}, {{1, 0}, {2, 16}, {3, 33}, {60, 983}, {61, 1000}, {62, 1016},
                                  {121, 2000}, {122, 2016}}},
        // Frames after a slow one run without sleeping until they are back on
        // time: here frame 4 starts 83 ms (five frames) behind its slot.
        PacingCase{"OverrunCaughtUpInBlock", {{3, 100}},
                   {{3, 33}, {4, 133}, {5, 133}, {8, 133}, {9, 133}, {10, 150}, {11, 166}}},
        // Any later and it follows a stall: a new block starts, with no burst.
        PacingCase{"StallStartsANewBlock", {{3, 101}},
                   {{3, 33}, {4, 134}, {5, 150}, {6, 167}, {63, 1117}, {64, 1134}}},
        PacingCase{"LongStallStartsANewBlock", {{3, 2000}},
                   {{3, 33}, {4, 2033}, {5, 2049}, {6, 2066}}},
        // Lateness at the end of a block is forgotten when the next block starts.
        PacingCase{"NoCatchUpAcrossBlocks", {{60, 500}},
                   {{60, 983}, {61, 1483}, {62, 1499}, {63, 1516}}},
        // A slower game stretches every frame alike: at half speed a block takes 2 s.
        PacingCase{"HalfSpeed", {}, {{1, 0}, {2, 33}, {3, 66}, {4, 100}, {60, 1966}, {61, 2000},
                                     {62, 2033}}, {{0, 50}}},
        PacingCase{"SeventyPercent", {}, {{2, 23}, {3, 47}, {60, 1404}, {61, 1428}}, {{0, 70}}},
        // A new speed starts a new block at once.
        PacingCase{"SpeedChangeStartsANewBlock", {}, {{10, 150}, {11, 166}, {12, 199}, {13, 232}},
                   {{10, 50}}}),
    [](const testing::TestParamInfo<PacingCase>& info) { return info.param.name; });

TEST_F(GameLoopTest, ScenesSeeTheInputOfTheirOwnFrame) {
    constexpr int KeyZ = 44;  // Jump by default
    std::vector<int> holds;
    log_.onUpdate = [&](SceneId, ISceneChanger&) {
        holds.push_back(KeyPadIn::GetInstance().Hold(ButtonId::Jump));
        headless().SetKey(KeyZ, holds.size() < 3);
        if (holds.size() == 4) kit().PostClose();
    };
    headless().SetKey(KeyZ, true);
    SceneMgr scenes(ProbeFactory(log_));
    RunFrames(scenes);
    EXPECT_EQ(holds, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(GameLoopTest, SetsUpTheWindowAndEndsWhenItCloses) {
    headless().RequestClose();
    EXPECT_EQ(RunGame(ProbeFactory(log_)), 0);

    EXPECT_EQ(headless().caption(), "Verdelune  Ver 2.0");
    EXPECT_EQ(headless().icon(), "data/img/icon.png");
    EXPECT_EQ(headless().clearColor(), headless().GetColor(255, 255, 255));
    EXPECT_EQ(headless().fontFace(), "Meiryo");
    EXPECT_EQ(headless().fontSize(), 16);
    EXPECT_TRUE(headless().fontAntialiased());
    EXPECT_EQ(log_.Count(SceneId::Title, Event::Built), 1);
    EXPECT_EQ(log_.Count(SceneId::Title, Event::Updated), 0);
    EXPECT_EQ(log_.Count(SceneId::Title, Event::Destroyed), 1);
    EXPECT_TRUE(headless().ended());
}

TEST_F(GameLoopTest, StartRefusedShowsTheMessageAndExitsCleanly) {
    headless().FailStart(true);
    EXPECT_EQ(RunGame(ProbeFactory(log_), std::nullopt, Language::Japanese), 0);

    ASSERT_EQ(headless().messages().size(), 1u);
    EXPECT_EQ(headless().messages()[0].text, "二重起動はできません");
    EXPECT_EQ(headless().messages()[0].caption, "Verdelune");
    EXPECT_EQ(headless().messages()[0].kind, MessageKind::Plain);
    EXPECT_TRUE(log_.entries.empty());
    EXPECT_EQ(headless().flips(), 0);
    EXPECT_FALSE(headless().ended());
}

// The language is in force before the kit starts, so even the refusal of a
// second copy speaks it; the command line's holds for its run only.
TEST_F(GameLoopTest, StartsInTheCommandLinesLanguageElseThePlayersChoice) {
    const struct {
        std::optional<Language> chosen;       // settings.ini
        std::optional<Language> commandLine;  // --lang
        const char* refusal;
    } cases[] = {
        {Language::English, std::nullopt, "Verdelune is already running."},
        {Language::Japanese, std::nullopt, "二重起動はできません"},
        {Language::Japanese, Language::English, "Verdelune is already running."},
        {Language::English, Language::Japanese, "二重起動はできません"},
    };
    for (const auto& c : cases) {
        Settings settings;
        settings.language = c.chosen;
        ASSERT_TRUE(SaveSettings(settings));
        headless().ClearRecords();
        headless().FailStart(true);
        RunGame(ProbeFactory(log_), std::nullopt, c.commandLine);
        ASSERT_EQ(headless().messages().size(), 1u);
        EXPECT_EQ(headless().messages()[0].text, c.refusal);
        EXPECT_EQ(LoadSettings(), settings) << "the file keeps the player's choice";
    }
}

TEST_F(GameLoopTest, ClosingDuringATransitionReleasesTheSceneAndTheLattice) {
    log_.onUpdate = [](SceneId, ISceneChanger& changer) { changer.ChangeScene(SceneId::Game); };
    int liveWhenClosed = 0;
    log_.onDraw = [&](SceneId) {
        if (log_.Count(SceneId::Title, Event::Drawn) == 10) {
            liveWhenClosed = headless().LiveImageCount();
            kit().PostClose();
        }
    };
    bool endedBeforeRelease = true;
    log_.onDestroy = [&](SceneId) { endedBeforeRelease = headless().ended(); };

    EXPECT_EQ(RunGame(ProbeFactory(log_)), 0);

    EXPECT_EQ(liveWhenClosed, 2);  // the scene's image and the lattice's
    EXPECT_EQ(log_.Count(SceneId::Title, Event::Destroyed), 1);
    EXPECT_EQ(log_.Count(SceneId::Game, Event::Built), 0);
    EXPECT_EQ(headless().LiveImageCount(), 0);
    EXPECT_FALSE(endedBeforeRelease);
    EXPECT_TRUE(headless().ended());
}

TEST_F(GameLoopTest, StartsWithTheSettingsAndTheCommandLinesDisplay) {
    Settings saved;
    saved.display = {2, false};
    saved.smooth = true;
    saved.musicVolume = 6;
    saved.effectsVolume = 2;
    ASSERT_TRUE(SaveSettings(saved));
    headless().RequestClose();
    RunGame(ProbeFactory(log_));
    EXPECT_EQ(headless().GetDisplayMode(), (DisplayMode{2, false}));
    EXPECT_TRUE(headless().smoothScaling());
    EXPECT_EQ(headless().musicVolume(), 6);
    EXPECT_EQ(headless().effectsVolume(), 2);

    RunGame(ProbeFactory(log_), DisplayMode{1, true});
    EXPECT_EQ(headless().GetDisplayMode(), (DisplayMode{1, true}));
    EXPECT_EQ(LoadSettings(), saved) << "the command line holds for one run";
}

TEST_F(GameLoopTest, TheFullscreenKeyIsRemembered) {
    ASSERT_TRUE(SaveSettings(Settings{}));
    log_.onUpdate = [&](SceneId, ISceneChanger&) {
        if (log_.Count(SceneId::Title, Event::Updated) == 2) headless().PressFullscreenKey();
        if (log_.Count(SceneId::Title, Event::Updated) == 4) kit().PostClose();
    };
    RunGame(ProbeFactory(log_));
    EXPECT_TRUE(headless().GetDisplayMode().fullscreen);
    EXPECT_TRUE(LoadSettings().display.fullscreen);
}

}  // namespace
