#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixture.h"
#include "state/Assist.h"
#include "state/Save.h"

namespace {

class TileCollisionTest : public StageTest {
protected:
    // A stage on an area with a floor along row 18 (tops at y 1080) plus `rows`.
    Stage& StageWith(const std::map<int, std::string>& rows) {
        AreaSpec spec = FlatArea();
        for (const auto& [row, cells] : rows) spec.rows[row] = cells;
        WriteArea(0, 0, 0, spec);
        Stage& stage = Start();
        stage.player->medium = 1;
        return stage;
    }
    static void Place(Stage& stage, double x, double y, PlayerMode mode, int timer = 5) {
        stage.playerX = x;
        stage.playerY = y;
        stage.player->mode = mode;
        stage.player->timer = timer;
    }
};

// Fifteen dots: column 15 (x 900 to 959, centre 930) is the next cell.
const std::string To15 = "...............";

TEST_F(TileCollisionTest, BlocksStopThePlayerFromEverySide) {
    struct Case {
        const char* what;
        std::map<int, std::string> rows;
        double x, y;
        PlayerMode mode;
        double expectX, expectY;
        PlayerMode expectMode;
        int expectTimer;
    };
    const std::vector<Case> cases{
        {"standing on the floor", {}, 900, 1050, PlayerMode::Stand, 900, 1050, PlayerMode::Stand, 5},
        {"falling onto the floor", {}, 900, 1059.5, PlayerMode::Air, 900, 1050, PlayerMode::Stand, 5},
        {"landing on the cell's own top half", {}, 930, 1110, PlayerMode::Air, 930, 1050, PlayerMode::Stand, 5},
        {"passing its lower half", {}, 930, 1111, PlayerMode::Air, 930, 1170, PlayerMode::Air, 20},
        {"inside the floor row, pushed out by the next block", {}, 900, 1110, PlayerMode::Air, 930, 1050,
         PlayerMode::Stand, 5},
        {"walking into a wall on the right", {{17, To15 + ".#"}}, 935, 1050, PlayerMode::Walk, 930, 1050,
         PlayerMode::Walk, 5},
        {"walking into a wall on the left", {{17, "..............#"}}, 925, 1050, PlayerMode::Walk, 930, 1050,
         PlayerMode::Walk, 5},
        {"no neighbour from the middle of a cell", {{17, "..............#.#"}}, 930, 1050, PlayerMode::Walk,
         930, 1050, PlayerMode::Walk, 5},
        {"jumping into a ceiling", {{10, To15 + "#"}}, 930, 685, PlayerMode::Air, 930, 690, PlayerMode::Air, 20},
        {"rising into a ceiling", {{10, To15 + "#"}}, 930, 685, PlayerMode::HighJump, 930, 690, PlayerMode::Air,
         20},
        {"gliding under a ceiling", {{10, To15 + "#"}}, 930, 685, PlayerMode::Glide, 930, 690, PlayerMode::Glide,
         5},
        {"dashing under a ceiling", {{10, To15 + "#"}}, 930, 685, PlayerMode::Dash, 930, 690, PlayerMode::Dash, 5},
        {"walking off a ledge", {{18, std::string(16, '#') + std::string(14, '.')}}, 960, 1050, PlayerMode::Walk,
         960, 1050, PlayerMode::Air, 20},
        {"standing on the ledge's last column", {{18, std::string(16, '#') + std::string(14, '.')}}, 959.9, 1050,
         PlayerMode::Stand, 959.9, 1050, PlayerMode::Stand, 5},
        {"a dash over a gap does not fall", {{18, std::string(16, '#') + std::string(14, '.')}}, 990, 1050,
         PlayerMode::Dash, 990, 1050, PlayerMode::Dash, 5},
    };
    for (const Case& c : cases) {
        Stage& stage = StageWith(c.rows);
        Place(stage, c.x, c.y, c.mode);
        stage.CheckTiles();
        EXPECT_EQ(stage.playerX, c.expectX) << c.what;
        EXPECT_EQ(stage.playerY, c.expectY) << c.what;
        EXPECT_EQ(stage.player->mode, c.expectMode) << c.what;
        EXPECT_EQ(stage.player->timer, c.expectTimer) << c.what;
        EXPECT_EQ(stage.playState, PlayState::Play) << c.what;
    }
}

TEST_F(TileCollisionTest, SlopesCarryThePlayerStepByStep) {
    // A slope in cell (10, 15), centre (930, 630), with nothing around it.
    // '/' rises to the right: its floor line at x is 630 + (930 - x).
    // '\' falls to the right: its floor line is 630 - (930 - x).
    struct Case {
        const char* what;
        char slope;
        double x, y;
        double expectX, expectY;
    };
    const std::vector<Case> cases{
        {"up a rising slope: feet 4 under the line are lifted 3", '/', 903, 631, 903, 628},
        {"down a rising slope: feet 2 above the line are lowered 3", '/', 900, 628, 900, 631},
        {"up a falling slope", '\\', 927, 601, 927, 598},
        {"down a falling slope", '\\', 930, 598, 930, 601},
        {"feet 5 above the line are not caught", '/', 930, 596, 930, 596},
        {"feet 20 under the line in the upper half are not caught", '/', 930, 621, 930, 621},
        {"under the line in the lower half: pushed below", '\\', 940, 650, 940, 690},
        {"the rising slope's wall on its right", '/', 965, 630, 990, 630},
        {"the falling slope's wall on its left", '\\', 895, 630, 870, 630},
        {"no wall on the rising slope's left", '/', 895, 630, 895, 630},
    };
    for (const Case& c : cases) {
        Stage& stage = StageWith({{10, To15 + c.slope}});
        Place(stage, c.x, c.y, PlayerMode::Air);
        stage.CheckTiles();
        EXPECT_EQ(stage.playerX, c.expectX) << c.what;
        EXPECT_EQ(stage.playerY, c.expectY) << c.what;
    }
}

TEST_F(TileCollisionTest, AStandingPlayerIsCarriedOnlyCloseToASlopesLine) {
    // A slope as the only floor cell, in (18, 15): a player standing at y 1050
    // beside its high end is carried while its feet are at most 2 pixels above
    // the floor line under its centre.
    struct Case {
        char slope;
        double x;
        bool falls;
    };
    const std::vector<Case> cases{{'/', 958, false}, {'/', 957.5, true}, {'\\', 902, false}, {'\\', 902.5, true}};
    for (const Case& c : cases) {
        Stage& stage = StageWith({{18, To15 + c.slope}});
        Place(stage, c.x, 1050, PlayerMode::Stand);
        stage.CheckTiles();
        EXPECT_EQ(stage.player->mode == PlayerMode::Air, c.falls) << c.slope << " " << c.x;
        EXPECT_EQ(stage.playerY, 1050);
    }
}

TEST_F(TileCollisionTest, HazardsKillInsideTheirZone) {
    // A hazard in cell (10, 15), centre (930, 630), with the player around it.
    struct Case {
        char hazard;
        double x, y;
        bool dies;
    };
    const std::vector<Case> cases{
        {'v', 930, 680, true},  {'v', 930, 681, false}, {'v', 965, 630, true},  {'v', 966, 630, false},
        {'^', 930, 580, true},  {'^', 930, 579, false}, {'^', 930, 665, true},  {'^', 930, 666, false},
        {'>', 980, 630, true},  {'>', 981, 630, false}, {'>', 930, 595, true},  {'>', 930, 594, false},
        {'<', 880, 630, true},  {'<', 879, 630, false}, {'<', 895, 630, true},
    };
    for (const Case& c : cases) {
        Stage& stage = StageWith({{10, To15 + c.hazard}});
        Place(stage, c.x, c.y, PlayerMode::Air);
        stage.CheckTiles();
        EXPECT_EQ(stage.playState == PlayState::Dead, c.dies) << c.hazard << " " << c.x << "," << c.y;
        EXPECT_EQ(stage.playerX, c.x) << "hazards do not move the player";
        EXPECT_EQ(stage.playerY, c.y);
    }
}

// With no deaths on, a hazard is an empty cell to the player: the same keys
// take him along the same path as through an area where the hazard's cells
// are empty, frame by frame, where with the option off they kill him.
TEST_F(TileCollisionTest, WithNoDeathsAHazardIsAnEmptyCell) {
    struct Path {
        const char* what;
        int row;  // the hazards' row, in columns 16 and 17
        bool jump;
    };
    const Path paths[] = {{"walking through", 17, false},
                          {"jumping through", 16, true},
                          {"falling through a spiked floor", 18, false}};
    struct Run {
        bool hazards;
        bool noDeaths;
    };
    for (const char hazard : {'v', '^', '>', '<'}) {
        for (const Path& path : paths) {
            const std::string what = std::string(1, hazard) + ", " + path.what;
            // Along the floor row the cells beside them are floor, and a floor lies below.
            const char beside = path.row == 18 ? '#' : '.';
            std::vector<std::pair<double, double>> positions[2];
            for (const Run run : {Run{false, true}, Run{true, true}, Run{true, false}}) {
                SetAssist({Assist::FullSpeed, run.noDeaths, false});
                Stage& stage = StageWith({{path.row, std::string(16, beside) +
                                                         std::string(2, run.hazards ? hazard : '.') +
                                                         std::string(12, beside)},
                                          {19, std::string(30, '#')}});
                Place(stage, 900, 1050, PlayerMode::Stand);
                Hold(KeyRight, true);
                Hold(KeyJump, path.jump);
                for (int frame = 0; frame < 60 && stage.playState == PlayState::Play; ++frame) {
                    Frame();
                    if (run.noDeaths) positions[run.hazards].emplace_back(stage.playerX, stage.playerY);
                }
                EXPECT_EQ(stage.playState == PlayState::Dead, !run.noDeaths) << what;
                Hold(KeyRight, false);
                Hold(KeyJump, false);
                Frame();  // the next run's jump is a fresh press
            }
            EXPECT_EQ(positions[1], positions[0]) << what;
            EXPECT_EQ(Save::GetInstance().blessingCount, 1) << what << ": only the run without the option";
            Save::GetInstance().blessingCount = 0;
        }
    }
}

TEST_F(TileCollisionTest, TwoHazardsInOnePassKillOnce) {
    Stage& stage = StageWith({{10, To15 + "vv"}});
    Place(stage, 950, 640, PlayerMode::Air);
    stage.CheckTiles();
    EXPECT_EQ(stage.playState, PlayState::Dead);
    EXPECT_EQ(Save::GetInstance().blessingCount, 1);
}

// A hazard on the floor beside an empty floored cell: a jump whose centre
// reaches the hazard's zone on the frame it comes down is killed by the side
// cell and then touches the floor in the same pass.
TEST_F(TileCollisionTest, AJumpThatLandsInAHazardsZoneStaysDeadUntilTheRevival) {
    struct Hazard {
        char kind;
        double firstTakeOff;  // the zone's near edge less the jump's 117 pixels
    };
    // Column 16 (centre x 990); the zones reach 35 pixels left, '<' 50.
    const Hazard hazards[] = {{'v', 838}, {'^', 838}, {'>', 838}, {'<', 823}};
    struct Keys {
        const char* what;  // held in the landing frame and after it
        bool left, right;
    };
    const Keys keys[] = {
        {"Right", false, true}, {"nothing", false, false}, {"Left and Right", true, true}};
    constexpr int FramesInAir = 39;  // a 3-pixel step in each
    for (const Hazard& h : hazards) {
        for (const Keys& k : keys) {
            for (double takeOff = h.firstTakeOff; takeOff < h.firstTakeOff + 3; takeOff += 0.5) {
                const std::string what = std::string(1, h.kind) + ", " + k.what + ", from x " +
                                         std::to_string(takeOff);
                Stage& stage = StageWith({{17, std::string(16, '.') + h.kind}});
                Place(stage, takeOff, 1050, PlayerMode::Stand);
                Hold(KeyRight, true);
                Hold(KeyJump, true);
                Frame();
                Hold(KeyJump, false);
                for (int frame = 1; frame <= FramesInAir; ++frame) Frame();
                EXPECT_EQ(stage.player->mode, PlayerMode::Air) << what;
                EXPECT_EQ(stage.playState, PlayState::Play) << what;

                Hold(KeyLeft, k.left);
                Hold(KeyRight, k.right);
                Frame();
                EXPECT_EQ(stage.playState, PlayState::Dead) << what;
                EXPECT_EQ(stage.player->mode, PlayerMode::Vanish) << what;
                const double deadX = takeOff + 3 * FramesInAir;
                EXPECT_EQ(stage.playerX, deadX) << what;
                EXPECT_EQ(stage.playerY, 1050) << what << ": the floor touched after the hazard";

                int frames = 0;
                for (; stage.player->mode == PlayerMode::Vanish && frames < 60; ++frames) {
                    EXPECT_EQ(stage.playerX, deadX) << what;
                    EXPECT_EQ(stage.playerY, 1050) << what;
                    Frame();
                }
                EXPECT_EQ(stage.player->mode, PlayerMode::Appear) << what;
                EXPECT_EQ(stage.playerX, 900) << what << ": revived at the start point";
                for (frames = 0; stage.playState == PlayState::Dead && frames < 60; ++frames) {
                    Frame();
                }
                EXPECT_EQ(stage.playState, PlayState::Play) << what;
                EXPECT_EQ(Save::GetInstance().blessingCount, 1) << what;
                Hold(KeyLeft, false);
                Hold(KeyRight, false);
                Save::GetInstance().blessingCount = 0;
            }
        }
    }
}

TEST_F(TileCollisionTest, TheCellUnderTheCentreSetsTheMedium) {
    Stage& stage = StageWith({{17, To15 + "~"}});
    Place(stage, 930, 1050, PlayerMode::Stand);
    stage.CheckTiles();
    EXPECT_EQ(stage.player->medium, 2);
    Place(stage, 990, 1050, PlayerMode::Stand);
    stage.CheckTiles();
    EXPECT_EQ(stage.player->medium, 1);
}

// How fast a fall may be and still land, from every height and at every
// point of the cell. A block catches a centre from 29 pixels above its top to
// 30 below it, so steps up to 59 land; a slope catches feet in a band 25
// pixels deep, of which the cells touched from above see only 20 at its high
// end, so a fall of 20 pixels a frame or more can miss it.
TEST_F(TileCollisionTest, FallsLandUpToTheSpeedEachCellCanCatch) {
    struct Case {
        const char* what;
        std::string cells;  // row 17, over a floor in row 18
        double step;
        bool alwaysLands;
    };
    const std::string floor(30, '#');
    const std::string slopeUp = To15 + "/#";
    const std::string slopeDown = "..............#\\";
    const std::vector<Case> cases{
        {"a floor one cell thick", floor, 30, true},   {"a floor one cell thick", floor, 58, true},
        {"a rising slope", slopeUp, 19.9, true},       {"a falling slope", slopeDown, 19.9, true},
        {"a rising slope", slopeUp, 30, false},        {"a falling slope", slopeDown, 30, false},
    };
    for (const Case& c : cases) {
        Stage& stage = StageWith({{17, c.cells}, {18, c.cells == floor ? "" : floor}});
        bool alwaysLanded = true;
        for (double x = 900.5; x < 960; x += 1) {
            for (double start = 700; start < 760; start += 0.5) {
                Place(stage, x, start, PlayerMode::Air);
                for (int frame = 0; frame < 40 && stage.player->mode == PlayerMode::Air; ++frame) {
                    stage.CheckTiles();
                    if (stage.player->mode == PlayerMode::Air) stage.playerY += c.step;
                }
                stage.CheckTiles();  // at the foot of a slope the block under it lands the player first
                // A landed player's feet rest on the floor line under its centre (at the
                // foot of a slope they swap between the line and the block's top).
                const double offset = 930 - stage.playerX;
                const double line = c.cells == floor ? 1020 : c.cells == slopeUp ? 1050 + offset : 1050 - offset;
                const double feet = stage.playerY + 30;
                alwaysLanded = alwaysLanded && stage.player->mode == PlayerMode::Stand && feet >= line - 5 &&
                               feet <= line + 2;
            }
        }
        EXPECT_EQ(alwaysLanded, c.alwaysLands) << c.what << " at " << c.step << " pixels a frame";
    }
}

}  // namespace
