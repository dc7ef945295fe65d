/*
 * Tests Scene_Title with a RecordingChanger that keeps each scene request, and feeds keys through
 * the headless key state and KeyPadIn the way one game frame reads them. It checks the title
 * music, the two images drawn, starting a new game on a key press, and declining to overwrite an
 * existing save.
 */
#include "scenes/Scene_Title.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input/KeyPadIn.h"
#include "state/Music.h"
#include "state/Save.h"
#include "support/GameTest.h"
#include "support/RecordingChanger.h"

namespace {

// Key codes set on the headless keyboard; either one decides.
constexpr int KeyZ = 44;
constexpr int KeyEnter = 28;

class SceneTitleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WritePng("data/img/title.png", 340, 440);
        WritePng("data/img/titlelogo.png", 400, 200);
    }
    void TearDown() override {
        title_.reset();
        GameTest::TearDown();
    }

    Scene_Title& Open() {
        title_ = std::make_unique<Scene_Title>(&changer_);
        return *title_;
    }

    // One frame with only this key down, read the way the frame loop reads it.
    void Frame(int key) {
        // Every other key is released, so the same key given in two frames in a row reads as held
        // in the second.
        headless().ReleaseAllKeys();
        // -1 means a frame with no key down.
        if (key >= 0) headless().SetKey(key, true);
        KeyPadIn::GetInstance().UpdateInput();
        title_->Update();
    }

    int MusicLoads() {
        int loads = 0;
        for (const SoundRecord& sound : headless().sounds()) {
            loads += sound.op == SoundRecord::Op::Load && sound.path == "data/bgm/title.ogg";
        }
        return loads;
    }

    RecordingChanger changer_;
    std::unique_ptr<Scene_Title> title_;
};

TEST_F(SceneTitleTest, StartsTheTitleMusicUnlessItIsAlreadyPlaying) {
    Open();
    EXPECT_EQ(Music::GetInstance().currentTrack, 0);
    EXPECT_EQ(MusicLoads(), 1);
    // A second title opened while the title music plays does not load it again.
    Open();
    EXPECT_EQ(MusicLoads(), 1);
}

TEST_F(SceneTitleTest, DrawsTheLogoAndTheTitlePicture) {
    Open();
    headless().ClearScreen();
    title_->Draw();
    const auto& draws = headless().draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(headless().ImagePath(draws[0].image), "data/img/titlelogo.png");
    EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y}), std::vector<int>({20, 20}));
    EXPECT_EQ(headless().ImagePath(draws[1].image), "data/img/title.png");
    EXPECT_EQ(std::vector<int>({draws[1].x, draws[1].y}), std::vector<int>({430, 80}));
}

TEST_F(SceneTitleTest, DecideStartsANewGameOnItsPressOnly) {
    for (const int key : {KeyZ, KeyEnter}) {
        SCOPED_TRACE(key);
        // Cleared so that each key is checked on its own.
        changer_.requests.clear();
        Open();
        // Press, hold, release: only the press may request a scene.
        Frame(key);
        Frame(key);  // held
        Frame(-1);
        EXPECT_EQ(changer_.requests, std::vector<SceneId>{SceneId::Game});
        EXPECT_EQ(Save::GetInstance().areaColumn, 2);  // new-game values
        EXPECT_EQ(Save::GetInstance().difficulty, 1);
    }
}

TEST_F(SceneTitleTest, DecliningToOverwriteTheSaveStaysOnTheTitle) {
    // A save file exists, so deciding first asks whether to overwrite it, and No is queued as the
    // answer.
    Save::GetInstance().Write();
    headless().QueueAnswer(MessageAnswer::No);
    Open();
    Frame(KeyZ);
    EXPECT_TRUE(changer_.requests.empty());
    ASSERT_EQ(headless().messages().size(), 1u);
    EXPECT_EQ(headless().messages()[0].kind, MessageKind::YesNo);

    // Releasing first makes the next Z a fresh press.
    Frame(-1);
    Frame(KeyZ);  // a Yes this time
    EXPECT_EQ(changer_.requests, std::vector<SceneId>{SceneId::Game});
}

}  // namespace
