/*
 * Checks how the stage turns the player's position into a camera and draws its layers, by reading
 * back the draws a headless renderer records. CameraFor is tested alone on a table of positions.
 * The other tests build one busy area with StageTest's file writers, start stage 1 on it, clear
 * the recorded draws and call Draw. They then compare the images, positions, order and
 * sprite-sheet cells of what was drawn. Shared frame counters and the stage's own fields are set
 * directly before each Draw to pick the case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/Camera.h"
#include "stage/SharedTables.h"

namespace {

// The expected cameras follow camera = player − (400, 300), held between 0 and (1000, 600), with
// the sprite's screen corner at player − camera − 30. For example, at (1500, 1000) the camera
// stops at (1000, 600) and the sprite sits at (470, 370). Fractional positions stay fractional on
// screen, as (399.5, 299.5) shows.
TEST(CameraTest, FollowsThePlayerAndStopsAtTheAreaBorders) {
    struct Case {
        double x, y;
        Camera expected;
    };
    const std::vector<Case> cases{
        {400, 300, {0, 0, 370, 270, 0, 0}},
        {399.5, 299.5, {0, 0, 369.5, 269.5, 0, 0}},
        {1500, 1000, {1000, 600, 470, 370, 16, 9}},
        {1000, 600, {600, 300, 370, 270, 9, 5}},
        {419, 899, {19, 599, 370, 270, 0, 9}},
        {1399, 900, {999, 600, 370, 270, 16, 9}},
        {30, 30, {0, 0, 0, 0, 0, 0}},
        {1770, 1170, {1000, 600, 740, 540, 16, 9}},
    };
    for (const Case& c : cases) {
        const Camera camera = CameraFor(c.x, c.y);
        EXPECT_EQ(camera.cameraX, c.expected.cameraX) << c.x << "," << c.y;
        EXPECT_EQ(camera.cameraY, c.expected.cameraY) << c.x << "," << c.y;
        EXPECT_EQ(camera.screenX, c.expected.screenX) << c.x << "," << c.y;
        EXPECT_EQ(camera.screenY, c.expected.screenY) << c.x << "," << c.y;
        EXPECT_EQ(camera.firstColumn, c.expected.firstColumn) << c.x << "," << c.y;
        EXPECT_EQ(camera.firstRow, c.expected.firstRow) << c.x << "," << c.y;
    }
}

class StageDrawTest : public StageTest {
protected:
    // Stage 1 with something of every kind: water, plants, a gate, a
    // character and a falling body, with their images.
    Stage& Busy() {
        WriteStageAssets(1);
        WritePng("data/img/playerchip.png", 1200, 60);
        WritePng("data/img/chara10.png", 180, 60);
        WritePng("data/img/messagebox.png", 300, 100);
        // Row 10 holds water in columns 0 to 2 and plant beds in columns 3 to 13, over blocks in
        // columns 0 to 5 of row 11; the player starts at (1000, 600).
        AreaSpec spec = FlatArea(1000, 600);
        spec.rows[10] = "~~~***********";
        spec.rows[11] = "######";
        WriteArea(1, 0, 0, spec);
        WriteGates(1, 0, 0, {"0,900,540,0,0,0"});
        WriteCharas(1, 0, 0, {"10,800,660,0"});
        WriteObjects(1, 0, 0, {"1100,500,20"});
        Stage& stage = Start(1);
        // Whatever was recorded while the stage started is dropped, so each test sees only its own
        // draws.
        headless().ClearRecords();
        return stage;
    }

    // The drawing steps in order, one name per run of draws of the same kind.
    std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        for (const DrawRecord& draw : headless().draws()) {
            std::string path = headless().ImagePath(draw.image);
            // A path like data/img/gate2.png becomes gate2 and then gate, so the three gate images
            // count as one step. A step is pushed only when it differs from the last one, so a run
            // of tiles gives a single mapchip1.
            std::string step = path.substr(path.rfind('/') + 1);
            step = step.substr(0, step.find('.'));
            if (step == "gate1" || step == "gate2" || step == "gate3") step = "gate";
            if (step == "deadstar") step = "deadeffect";
            if (step == "plant1") step = "plants";
            if (steps.empty() || steps.back() != step) steps.push_back(step);
        }
        return steps;
    }
    std::vector<DrawRecord> DrawsOf(const std::string& path) {
        std::vector<DrawRecord> draws;
        for (const DrawRecord& draw : headless().draws()) {
            if (headless().ImagePath(draw.image) == path) draws.push_back(draw);
        }
        return draws;
    }
};

TEST_F(StageDrawTest, DrawsTheWorldInLayers) {
    Stage& stage = Busy();
    // The expected order lists plants twice, so both plant lists must have entries for it to hold.
    ASSERT_FALSE(stage.frontPlants.empty());
    ASSERT_FALSE(stage.backPlants.empty());
    stage.speakMarker = true;
    stage.gateMarker = true;
    // Killing the player supplies the deadeffect step between the character and the player.
    stage.KillPlayer();
    stage.player->mode = PlayerMode::Stand;  // drawn, where a vanishing player would not be
    headless().ClearRecords();
    stage.Draw();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"back1", "waterblock", "gate", "plants", "chara10", "deadeffect",
                                                 "playerchip", "speak", "exclamation", "plants", "mapchip1",
                                                 "obj1"}));
    const std::vector<DrawRecord> background = DrawsOf("data/img/back1.png");
    ASSERT_EQ(background.size(), 1u);
    EXPECT_FALSE(background[0].transparent);
    EXPECT_EQ(background[0].x, 0);
    // Only the background is drawn opaque; every other image is drawn with transparency.
    for (const DrawRecord& draw : headless().draws()) {
        EXPECT_TRUE(draw.transparent || draw.image == background[0].image);
    }

    // During a talk the message box comes last, over the objects.
    stage.deathEffect.reset();
    // With the death effect gone and conversation 10 started in the Talk state, the message box
    // must be the last image drawn.
    stage.conversation->Start(10);
    stage.playState = PlayState::Talk;
    headless().ClearRecords();
    stage.Draw();
    EXPECT_EQ(Steps().back(), "messagebox");
}

TEST_F(StageDrawTest, WaterAndPlantsScrollWithTheCameraWhileTheBackgroundStays) {
    Stage& stage = Busy();
    stage.playerX = 1000;
    stage.playerY = 600;  // camera (600, 300)
    stage.Draw();
    // Three water cells are drawn; the first is column 2 of row 10, at world (120, 600), which the
    // camera moves to (-480, 300).
    const std::vector<DrawRecord> water = DrawsOf("data/img/waterblock.png");
    ASSERT_EQ(water.size(), 3u);
    EXPECT_EQ(water[0].x, 120 - 600);  // reverse file order: the last water cell first
    EXPECT_EQ(water[0].y, 600 - 300);
    const std::vector<DrawRecord> background = DrawsOf("data/img/back1.png");
    // The background is drawn at the screen origin whatever the camera.
    EXPECT_EQ(background[0].x, 0);
    EXPECT_EQ(background[0].y, 0);
}

TEST_F(StageDrawTest, TheTileWindowCoversTheScreenWithAMargin) {
    struct Case {
        double x, y;
        std::size_t tiles;
        int firstX, firstY;  // screen position of the window's first cell
    };
    // A window is 11 rows by 15 columns, its first cell drawn at firstColumn·60 − cameraX. At
    // (1000, 600) the camera is (600, 300), so column 9, row 5 lands at (-60, 0). At the right
    // border only 14 columns are drawn. At (1010.5, 610.5) the expected offsets use 610 and 310,
    // dropping the camera's half pixel.
    const std::vector<Case> cases{
        {1000, 600, 11 * 15, 9 * 60 - 600, 5 * 60 - 300},
        {1500, 1000, 11 * 14, 16 * 60 - 1000, 9 * 60 - 600},
        {400, 300, 11 * 15, 0, 0},
        {1010.5, 610.5, 11 * 15, 9 * 60 - 610, 5 * 60 - 310},
    };
    Stage& stage = Busy();
    for (const Case& c : cases) {
        stage.playerX = c.x;
        stage.playerY = c.y;
        headless().ClearRecords();
        stage.Draw();
        const std::vector<DrawRecord> tiles = DrawsOf("data/img/mapchip1.png");
        ASSERT_EQ(tiles.size(), c.tiles) << c.x;
        EXPECT_EQ(tiles[0].x, c.firstX) << c.x;
        EXPECT_EQ(tiles[0].y, c.firstY) << c.x;
    }
    // Every code is drawn with its own cell of the sheet, code 0 included.
    stage.playerX = 400;
    stage.playerY = 900;
    headless().ClearRecords();
    stage.Draw();
    for (const DrawRecord& tile : DrawsOf("data/img/mapchip1.png")) {
        const int row = (tile.y + 600) / 60;
        const int column = tile.x / 60;
        EXPECT_EQ(headless().CellIndex(tile.image), stage.CellAt(row, column).code) << row << "," << column;
    }
}

TEST_F(StageDrawTest, PlantsSwayThroughTheirCellsEveryTwentyFrames) {
    Stage& stage = Busy();
    // The expected cells follow frame / 20 through 0, 1, 2, 1: frame 59 gives 2, and frame 60
    // gives phase 3, which is cell 1 again.
    const std::vector<std::pair<int, int>> frameAndCell{{0, 0}, {19, 0}, {20, 1}, {59, 2}, {60, 1}, {79, 1}};
    for (const auto& [frame, cell] : frameAndCell) {
        // PlantFrame is shared rather than per stage, so it is set directly; StageTest::SetUp puts
        // it back to 0.
        shared::PlantFrame = frame;
        headless().ClearRecords();
        stage.Draw();
        const std::vector<DrawRecord> plants = DrawsOf("data/img/plant1.png");
        ASSERT_FALSE(plants.empty());
        for (const DrawRecord& plant : plants) EXPECT_EQ(headless().CellIndex(plant.image), cell) << frame;
    }
}

TEST_F(StageDrawTest, TheIconsSpinAboveThePlayersHead) {
    Stage& stage = Busy();
    stage.playerX = 400;
    stage.playerY = 300;  // sprite box at (370, 270), icon from y 250 to 270, centred on x 400
    struct Case {
        bool gate;
        int frameCounter;
        std::array<int, 8> corners;
    };
    const std::vector<Case> cases{
        {false, 0, {390, 250, 410, 250, 410, 270, 390, 270}},
        {false, 30, {399, 248, 400, 251, 400, 271, 399, 268}},  // edge-on, tilted by 1.5
        {true, 0, {390, 250, 410, 250, 410, 270, 390, 270}},
        {true, 45, {410, 249, 390, 250, 390, 270, 410, 269}},  // half a turn: mirrored
    };
    for (const Case& c : cases) {
        // Only one marker is on at a time, so exactly one icon is drawn.
        stage.speakMarker = !c.gate;
        stage.gateMarker = c.gate;
        stage.frameCounter = c.frameCounter;
        headless().ClearRecords();
        stage.Draw();
        const std::vector<DrawRecord> icons = DrawsOf(c.gate ? "data/img/exclamation.png" : "data/img/speak.png");
        ASSERT_EQ(icons.size(), 1u);
        const DrawRecord& q = icons[0];
        // The icon is drawn as a quad whose corners run clockwise from the top-left; at frame 0
        // both icons are the flat 20 by 20 square.
        EXPECT_EQ(q.op, DrawRecord::Op::Quad);
        EXPECT_EQ((std::array<int, 8>{q.x, q.y, q.x2, q.y2, q.x3, q.y3, q.x4, q.y4}), c.corners)
            << c.gate << " at " << c.frameCounter;
    }
}

}  // namespace
