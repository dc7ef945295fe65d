/*
 * Drives a SceneMgr one frame at a time over a headless screen and checks when scenes are built,
 * updated, drawn and destroyed around a scene change, using the log that ProbeFactory fills. It
 * also checks where the transition tiles land. Each test sets a Title hook that asks for the
 * change, builds the manager, then calls Frame again and again. The tests count frames after the
 * request frame F.
 */
#include "app/SceneMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/ProbeScene.h"
#include "support/GameTest.h"

namespace {

using Event = ProbeLog::Event;

class SceneMgrTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Both pictures must exist before a SceneMgr is built. The transition tile is 54 by 104,
        // whose half, (27, 52), the lattice positions below subtract.
        WritePng(ProbeScene::ImagePath, 10, 10);
        WritePng("data/img/displaychange.png", 54, 104);
    }

    // One frame as the loop runs it.
    void Frame(SceneMgr& scenes) {
        // Clearing first leaves draws() holding only this frame's calls, which TransitionDraws and
        // the per-frame tile counts rely on.
        headless().ClearScreen();
        scenes.Update();
        scenes.Draw();
    }

    // The title asks for `next` on its first update.
    void RequestOnFirstUpdate(SceneId next) {
        log_.onUpdate = [next](SceneId scene, ISceneChanger& changer) {
            if (scene == SceneId::Title) changer.ChangeScene(next);
        };
    }

    std::vector<DrawRecord> TransitionDraws() {
        std::vector<DrawRecord> draws;
        for (const DrawRecord& draw : headless().draws()) {
            // Tiles are told apart by image path, so the probe scene's own 10 by 10 picture never
            // counts.
            if (headless().ImagePath(draw.image) == "data/img/displaychange.png") draws.push_back(draw);
        }
        return draws;
    }

    ProbeLog log_;
};

TEST_F(SceneMgrTest, LastRequestOfAFrameWins) {
    log_.onUpdate = [](SceneId scene, ISceneChanger& changer) {
        if (scene != SceneId::Title) return;
        changer.ChangeScene(SceneId::Game);
        changer.ChangeScene(SceneId::Ending);
    };
    SceneMgr scenes(ProbeFactory(log_));
    // This runs F and counters 1 to SwapFrame, so the swap frame itself runs, and only the later
    // request, Ending, is built.
    for (int frame = 0; frame <= SceneTransition::SwapFrame; ++frame) Frame(scenes);

    EXPECT_EQ(log_.Count(SceneId::Game, Event::Built), 0);
    EXPECT_EQ(log_.Count(SceneId::Ending, Event::Built), 1);
}

TEST_F(SceneMgrTest, SwapsUnderCoverAndUpdatesNoSceneDuringTheTransition) {
    RequestOnFirstUpdate(SceneId::Game);
    SceneMgr scenes(ProbeFactory(log_));

    Frame(scenes);  // frame F: the request
    for (int counter = 1; counter < SceneTransition::SwapFrame; ++counter) Frame(scenes);
    // Title is updated only on F, yet it is drawn on F and on counters 1 to 27, 28 times in all,
    // while the cover grows over it.
    EXPECT_EQ(log_.Count(SceneId::Title, Event::Updated), 1);
    EXPECT_EQ(log_.Count(SceneId::Title, Event::Drawn), 28);
    EXPECT_EQ(log_.Count(SceneId::Game, Event::Built), 0);

    Frame(scenes);  // counter 28: the old scene goes before the new one comes
    ASSERT_GE(log_.entries.size(), 3u);
    // Entries are appended in order, so the swap frame's last three records show Title destroyed
    // before Game is built.
    const auto swap = log_.entries.end() - 3;
    EXPECT_EQ(swap[0].scene, SceneId::Title);
    EXPECT_EQ(swap[0].event, Event::Destroyed);
    EXPECT_EQ(swap[1].scene, SceneId::Game);
    EXPECT_EQ(swap[1].event, Event::Built);

    for (int counter = 29; counter <= SceneTransition::EndFrame; ++counter) Frame(scenes);
    // Game is drawn on counters 28 to EndFrame, 27 frames, but is not updated. By EndFrame the
    // last tiles have shrunk away, so no tile is drawn.
    EXPECT_EQ(log_.Count(SceneId::Game, Event::Drawn), 27);
    EXPECT_EQ(log_.Count(SceneId::Game, Event::Updated), 0);
    EXPECT_TRUE(TransitionDraws().empty());

    Frame(scenes);  // F + 55
    EXPECT_EQ(log_.Count(SceneId::Game, Event::Updated), 1);
    // Of the two pictures SetUp wrote, one image stays loaded.
    EXPECT_EQ(headless().LiveImageCount(), 1);  // the transition image is gone
}

TEST_F(SceneMgrTest, LatticeGrowsRowByRowThenShrinksFromTheTop) {
    struct Spot {
        int counter;
        std::size_t tiles;  // copies drawn this frame
        std::size_t index;  // one of them, in drawing order
        DrawRecord::Op op;
        int x, y;           // top-left for full size, centre for scaled
        double scale;
    };
    using Op = DrawRecord::Op;
    // Rows alternate 16 and 17 copies; row r starts growing at counter r.
    const std::vector<Spot> spots = {
        {0, 16, 0, Op::Rotated, 25, 0, 0.0},
        {5, 99, 0, Op::Rotated, 25, 0, 5 / 15.0},
        {5, 99, 16, Op::Rotated, 0, 50, 4 / 15.0},       // row 1 starts at x = 0
        {5, 99, 98, Op::Rotated, 800, 250, 0.0},         // row 5 just appeared
        {16, 214, 0, Op::Image, 25 - 27, 0 - 52, 1.0},   // row 0 at full size
        {16, 214, 16, Op::Rotated, 0, 50, 1.0},          // row 1 reaches full scale
        {27, 214, 213, Op::Rotated, 775, 600, 1.0},      // bottom row, screen covered
        {27, 214, 197, Op::Image, 800 - 27, 550 - 52, 1.0},
        {28, 214, 0, Op::Rotated, 25, 0, 14 / 15.0},     // swap frame: row 0 shrinks
        {28, 214, 16, Op::Rotated, 0, 50, 1.0},
        {28, 214, 33, Op::Image, 25 - 27, 100 - 52, 1.0},
        {53, 33, 0, Op::Rotated, 0, 550, 0.0},           // only rows 11 and 12 are left
        {53, 33, 32, Op::Rotated, 775, 600, 1 / 15.0},
    };
    // Rows and copies are 50 pixels apart; even rows start at x = 25 and odd rows at x = 0. With
    // all 13 rows there are 7 × 16 + 6 × 17 = 214 tiles; at counter 5, rows 0 to 5 give 99. A
    // row's scale rises 1/15 per counter, so at counter 5 row 0 is at 5/15 and row 1 at 4/15. Past
    // full scale a tile is drawn unscaled from its centre less (27, 52).
    RequestOnFirstUpdate(SceneId::Game);
    SceneMgr scenes(ProbeFactory(log_));
    int counter = 0;
    Frame(scenes);
    for (const Spot& spot : spots) {
        // The spots are in counter order, so this loop only moves forward to the frame each spot
        // names.
        while (counter < spot.counter) {
            Frame(scenes);
            ++counter;
        }
        SCOPED_TRACE(testing::Message() << "counter " << spot.counter << " tile " << spot.index);
        const std::vector<DrawRecord> draws = TransitionDraws();
        ASSERT_EQ(draws.size(), spot.tiles);
        const DrawRecord& draw = draws[spot.index];
        EXPECT_EQ(draw.op, spot.op);
        EXPECT_EQ(draw.x, spot.x);
        EXPECT_EQ(draw.y, spot.y);
        EXPECT_TRUE(draw.transparent);
        if (spot.op == Op::Rotated) {
            EXPECT_DOUBLE_EQ(draw.scale, spot.scale);
            EXPECT_EQ(draw.angle, 0.0);
        }
    }
}

TEST_F(SceneMgrTest, MissingTransitionImageStillSwapsAtTheCoveredFrame) {
    std::filesystem::remove("data/img/displaychange.png");
    RequestOnFirstUpdate(SceneId::Game);
    SceneMgr scenes(ProbeFactory(log_));
    Frame(scenes);
    for (int counter = 1; counter < SceneTransition::SwapFrame; ++counter) {
        Frame(scenes);
        // Without the tile picture nothing is drawn while covered, yet Game is still built exactly
        // on SwapFrame.
        EXPECT_TRUE(headless().draws().empty());
    }
    EXPECT_EQ(log_.Count(SceneId::Game, Event::Built), 0);
    Frame(scenes);
    EXPECT_EQ(log_.Count(SceneId::Game, Event::Built), 1);
}

}  // namespace
