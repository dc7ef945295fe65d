/*
 * Tests Scene_Game's pause menu and focus pausing. Update is called directly rather than through
 * the game loop, with button hold counters written straight into the KeyPadIn singleton. From the
 * tests, 1 reads as a fresh press and larger values as a held button. The RecordingChanger
 * collects scene-change requests, and the headless kit reports images, sounds, draws and posted
 * messages. Stage progress is read from frameCounter to tell whether the stage ran on a given
 * frame.
 */
#include "app/Scene_Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "input/KeyPadIn.h"
#include "state/Settings.h"
#include "support/GameTest.h"
#include "support/RecordingChanger.h"

namespace {

class SceneGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WritePng("data/img/pause.png", 70, 40);
        WriteWav("data/se/select.wav");
        game_ = std::make_unique<Scene_Game>(&changer_);
    }
    void TearDown() override {
        game_.reset();
        GameTest::TearDown();
    }

    // One update with these buttons' hold counters; every other button is up.
    void Update(std::initializer_list<std::pair<ButtonId, int>> holds) {
        // Every counter is zeroed first, so a button from the previous call never stays held.
        auto& counters = KeyPadIn::GetInstance().holdFrames;
        counters.fill(0);
        for (const auto& [button, frames] : holds) counters[static_cast<int>(button)] = frames;
        game_->Update();
    }

    RecordingChanger changer_;
    std::unique_ptr<Scene_Game> game_;
};

TEST_F(SceneGameTest, PausePressOpensTheMenuAfterTheStageUpdate) {
    Update({{ButtonId::Pause, 2}});  // held, not pressed
    EXPECT_FALSE(game_->paused());
    // The press pauses after the stage has already run this frame. Two updates therefore give
    // frameCounter 2.
    Update({{ButtonId::Pause, 1}});
    EXPECT_TRUE(game_->paused());
    EXPECT_EQ(game_->stage().frameCounter, 2);

    // The opening press, still held, neither closes the menu nor moves the stage.
    Update({{ButtonId::Pause, 2}});
    EXPECT_TRUE(game_->paused());
    EXPECT_EQ(game_->stage().frameCounter, 2);
}

// The sequence is: a press pauses at frame 1, an empty update stays paused, and a second press
// resumes without running the stage that update. The stage advances only on the following update,
// reaching 2.
TEST_F(SceneGameTest, PressingPauseAgainResumesOnTheNextFrame) {
    const int imagesBefore = headless().LiveImageCount();
    const int soundsBefore = headless().LiveSoundCount();
    Update({{ButtonId::Pause, 1}});
    Update({});
    Update({{ButtonId::Pause, 1}});
    EXPECT_FALSE(game_->paused());
    EXPECT_EQ(game_->stage().frameCounter, 1);
    // After opening and closing the menu, the counts match those from before, so no image or sound
    // stays loaded.
    EXPECT_EQ(headless().LiveImageCount(), imagesBefore);
    EXPECT_EQ(headless().LiveSoundCount(), soundsBefore);

    Update({{ButtonId::Pause, 2}});
    EXPECT_FALSE(game_->paused());
    EXPECT_EQ(game_->stage().frameCounter, 2);
}

// Markers are cleared on play frames only. While paused, menu input leaves them and the play state
// exactly as they were.
TEST_F(SceneGameTest, MarkersAreClearedEachPlayFrameButKeptWhilePaused) {
    Stage& stage = game_->stage();
    stage.speakMarker = true;
    stage.gateMarker = true;
    Update({});
    EXPECT_FALSE(stage.speakMarker);
    EXPECT_FALSE(stage.gateMarker);

    Update({{ButtonId::Pause, 1}});
    // As the stage left things on the frame the game paused.
    stage.playState = PlayState::Talk;
    stage.speakMarker = true;
    stage.gateMarker = true;
    Update({});
    Update({{ButtonId::Down, 1}});
    EXPECT_TRUE(stage.speakMarker);
    EXPECT_TRUE(stage.gateMarker);
    EXPECT_EQ(stage.playState, PlayState::Talk);
}

TEST_F(SceneGameTest, BackToTitleAsksForTheTitleAndKeepsTheMenuShown) {
    Update({{ButtonId::Pause, 1}});
    // One Down moves to the second menu row, and Jump confirms it.
    Update({{ButtonId::Down, 1}, {ButtonId::Jump, 1}});
    EXPECT_EQ(changer_.requests, std::vector<SceneId>{SceneId::Title});
    EXPECT_TRUE(game_->paused());

    headless().ClearScreen();
    game_->Draw();
    const auto& draws = headless().draws();
    EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [](const DrawRecord& draw) {
        // An alpha-192 box is still drawn after the title request, so the dimmed menu stays on
        // screen.
        return draw.op == DrawRecord::Op::Box && draw.alpha == 192;
    }));
}

TEST_F(SceneGameTest, QuitPostsTheCloseAndLeavesTheMenuOpen) {
    Update({{ButtonId::Pause, 1}});
    Update({{ButtonId::Down, 1}});
    // Two Downs reach the third row, and Enter confirms it there. This posts a window close
    // instead of requesting a scene.
    Update({{ButtonId::Down, 1}, {ButtonId::Enter, 1}});
    // A nonzero result from ProcessMessages shows that the close was posted.
    EXPECT_NE(headless().ProcessMessages(), 0);
    EXPECT_TRUE(changer_.requests.empty());
    EXPECT_TRUE(game_->paused());
}

// Losing the window's focus pauses play unless the player turned it off; a
// game already paused, or the frames after the loss, change nothing.
TEST_F(SceneGameTest, LosingTheFocusPausesUnlessTurnedOff) {
    // The focus loss takes effect only after messages are processed and the next update runs. A
    // second update does not pause again once the player has resumed.
    headless().LoseFocus();
    headless().ProcessMessages();
    Update({});
    EXPECT_TRUE(game_->paused());
    headless().ProcessMessages();
    Update({});
    EXPECT_TRUE(game_->paused());
    Update({{ButtonId::Pause, 1}});
    EXPECT_FALSE(game_->paused());
    Update({});
    EXPECT_FALSE(game_->paused()) << "the loss counts once";

    // With the setting saved off, a game built afterwards ignores the focus loss.
    Settings off;
    off.pauseOnFocusLoss = false;
    ASSERT_TRUE(SaveSettings(off));
    Scene_Game unpausable(&changer_);
    headless().LoseFocus();
    headless().ProcessMessages();
    unpausable.Update();
    EXPECT_FALSE(unpausable.paused());
}

}  // namespace
