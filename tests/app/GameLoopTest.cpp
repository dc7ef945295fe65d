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
    EXPECT_EQ(RunGame(ProbeFactory(log_), {}, Language::Japanese), 0);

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

// The Japanese game keeps its caption; in English the window is named as a
// Linux program is, and it follows a change of language made in the game.
class CaptionTest : public GameLoopTest, public testing::WithParamInterface<Language> {};

TEST_P(CaptionTest, TheWindowsCaptionSpeaksTheLanguage) {
    const Language other = GetParam() == Language::Japanese ? Language::English : Language::Japanese;
    const auto caption = [](Language language) {
        return language == Language::Japanese ? "Verdelune  Ver 2.0" : "Verdelune 2.0.0";
    };
    std::vector<std::string> captions;
    log_.onUpdate = [&](SceneId, ISceneChanger&) {
        captions.push_back(headless().caption());
        if (captions.size() == 1) SetLanguage(other);
        if (captions.size() == 2) kit().PostClose();
    };
    RunGame(ProbeFactory(log_), {}, GetParam());
    EXPECT_EQ(captions, (std::vector<std::string>{caption(GetParam()), caption(other)}));
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionTest, testing::Values(Language::Japanese, Language::English),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(LanguageCode(info.param));
                         });

TEST_F(GameLoopTest, StartRefusedShowsTheMessageAndExitsCleanly) {
    headless().FailStart(true);
    EXPECT_EQ(RunGame(ProbeFactory(log_), {}, Language::Japanese), 0);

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
        RunGame(ProbeFactory(log_), {}, c.commandLine);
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

    // --fullscreen keeps the saved window to return to.
    RunGame(ProbeFactory(log_), DisplayChoice{true, std::nullopt});
    EXPECT_EQ(headless().GetDisplayMode(), (DisplayMode{2, true}));
    RunGame(ProbeFactory(log_), DisplayChoice{false, 1});
    EXPECT_EQ(headless().GetDisplayMode(), (DisplayMode{1, false}));
    EXPECT_EQ(LoadSettings(), saved) << "the command line holds for one run";
}

// F11 keeps what it switches, fullscreen on or off; the window scale the
// command line chose for the run is not the player's and stays out of the file.
struct FullscreenKeyCase {
    const char* name;
    friend void PrintTo(const FullscreenKeyCase& c, std::ostream* os) { *os << c.name; }
    DisplayMode saved;
    DisplayChoice commandLine;
    DisplayMode inForce;  // after F11
    DisplayMode kept;
};

class FullscreenKeyTest : public GameLoopTest, public testing::WithParamInterface<FullscreenKeyCase> {};

TEST_P(FullscreenKeyTest, IsRememberedAndNothingElse) {
    const FullscreenKeyCase& c = GetParam();
    Settings saved;
    saved.display = c.saved;
    saved.musicVolume = 3;
    ASSERT_TRUE(SaveSettings(saved));
    log_.onUpdate = [&](SceneId, ISceneChanger&) {
        if (log_.Count(SceneId::Title, Event::Updated) == 2) headless().PressFullscreenKey();
        if (log_.Count(SceneId::Title, Event::Updated) == 4) kit().PostClose();
    };
    RunGame(ProbeFactory(log_), c.commandLine);
    EXPECT_EQ(headless().GetDisplayMode(), c.inForce);
    saved.display = c.kept;
    EXPECT_EQ(LoadSettings(), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FullscreenKeyTest,
    testing::Values(FullscreenKeyCase{"NoOption", {3, false}, {}, {3, true}, {3, true}},
                    FullscreenKeyCase{"NoOptionBackToTheWindow", {3, true}, {}, {3, false}, {3, false}},
                    FullscreenKeyCase{"WindowOne", {2, false}, {false, 1}, {1, true}, {2, true}},
                    FullscreenKeyCase{"WindowOneOverFullscreen", {2, true}, {false, 1}, {1, true}, {2, true}},
                    FullscreenKeyCase{"Fullscreen", {2, false}, {true, std::nullopt}, {2, false}, {2, false}}),
    [](const testing::TestParamInfo<FullscreenKeyCase>& info) { return info.param.name; });

}  // namespace
