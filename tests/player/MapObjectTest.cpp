/*
 * Drives MapObject one move at a time against a player position passed by pointer, for object
 * types 1 to 4 and an unknown type 5. Each test checks the object's counter, position, returned
 * hit kind and dist2 (a squared distance), along with the object sounds played and the draws
 * recorded. SetUp splits a 240x60 sheet into four 60x60 cells in shared::ObjectImages and loads an
 * object sound with three buffers into shared::ObjectSound. TearDown resets both to -1, because
 * these shared tables outlive the test. The player position X, Y starts far away, so nothing hits
 * or sounds unless a test moves it.
 */
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "player/MapObject.h"
#include "stage/SharedTables.h"
#include "state/Random.h"
#include "support/GameTest.h"

namespace {

// Objects of a stage with its four object cells and its object sound loaded,
// as the stage leaves them in the shared tables.
class MapObjectTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WritePng("data/img/obj.png", 240, 60);
        WriteWav("data/se/obj.wav");
        kit().LoadSplitImage("data/img/obj.png", 4, 4, 1, 60, 60, shared::ObjectImages.data());
        shared::ObjectSound = kit().LoadSound("data/se/obj.wav", 3);
    }
    void TearDown() override {
        shared::ObjectImages.fill(-1);
        shared::ObjectSound = -1;
        GameTest::TearDown();
    }

    // Counts Play records of the object sound since the last ClearRecords, so a DrawOf call in
    // between also resets this count.
    int SoundPlays() {
        int plays = 0;
        for (const SoundRecord& record : headless().sounds()) {
            if (record.op == SoundRecord::Op::Play && record.sound == shared::ObjectSound) ++plays;
        }
        return plays;
    }

    // DrawOf clears the records first, so only this one draw call's records come back.
    std::vector<DrawRecord> DrawOf(MapObject& object, double cameraX = 0, double cameraY = 0) {
        headless().ClearRecords();
        object.draw(cameraX, cameraY);
        return headless().draws();
    }
    // Maps a drawn image handle back to its cell index, 0 to 3.
    int CellOf(const DrawRecord& record) { return headless().CellIndex(record.image); }

    double X = 5000.0;  // far from everything unless a test says otherwise
    double Y = 5000.0;
};

TEST_F(MapObjectTest, AFallingBodyBreaksAtHomeWaitsAboveAndFallsAgain) {
    MapObject body(1, 300, 600, 0);
    struct Step {
        int move;
        int counter;
        double y;
    };
    // Counters 1 to 9 stay at home, y 600. At 10 the body jumps to -60 and waits until 30. From 31
    // it falls 10 per move: from -50 at 31, 66 more moves give 610 at 97. At 98 it breaks, with
    // counter 0 and y back at 600.
    const Step steps[] = {{1, 1, 600},   {9, 9, 600},    {10, 10, -60}, {30, 30, -60},
                          {31, 31, -50}, {97, 97, 610}, {98, 0, 600},  {99, 1, 600}};
    int moves = 0;
    for (const Step& step : steps) {
        while (moves < step.move) {
            EXPECT_EQ(body.move(&X, &Y), MapObject::None);
            ++moves;
        }
        SCOPED_TRACE(step.move);
        EXPECT_EQ(body.counter, step.counter);
        EXPECT_DOUBLE_EQ(body.y, step.y);
    }
    EXPECT_EQ(SoundPlays(), 0);  // the player is far away
}

TEST_F(MapObjectTest, AParameterStaggersAFallingBody) {
    // The parameter changes only the counter and y. homeY keeps the constructor's 600, which is
    // where the body returns when it breaks.
    MapObject body(1, 300, 600, 40);
    EXPECT_EQ(body.counter, 40);
    EXPECT_DOUBLE_EQ(body.y, 200);
    EXPECT_DOUBLE_EQ(body.homeY, 600);
}

TEST_F(MapObjectTest, AFallingBodyHurtsOnlyWhileFallingAndWithinThirtyFivePixels) {
    MapObject body(1, 300, 600, 0);
    X = 330;
    Y = 630;  // the home centre: the pieces fly through it harmlessly
    // The player sits at the home centre (300 + 30, 600 + 30). Through counter 30 the pieces and
    // the waiting body never hit.
    for (int move = 1; move <= 30; ++move) EXPECT_EQ(body.move(&X, &Y), MapObject::None) << move;
    struct Case {
        double above;  // the centres' distance after the next 10-pixel step
        int result;
    };
    for (const Case c : {Case{34.9, MapObject::SoftHit}, Case{35, MapObject::None}}) {
        body.counter = 40;
        // Setting y this way puts the body's centre, after its 10-pixel step, exactly c.above over
        // the player: Y - 30 - 10 - above + 10 + 30 = Y - above. So 34.9 hits and 35 misses, and
        // dist2 of 1225 = 35 * 35 shows a hit needs less than that.
        body.y = Y - 30 - 10 - c.above;
        EXPECT_EQ(body.move(&X, &Y), c.result) << c.above;
    }
    EXPECT_EQ(body.dist2, 1225);
}

TEST_F(MapObjectTest, ABreakSoundsOnlyWithinFiveHundredAcrossAndFourHundredDown) {
    struct Case {
        double dx, dy;
        bool heard;
    };
    // A break is heard up to 500 across and 400 down or up, on either side; 500.5 or 400.5 is out
    // of range.
    for (const Case c : {Case{500, 400, true}, Case{-500, -400, true}, Case{500.5, 0, false},
                         Case{0, -400.5, false}}) {
        headless().ClearRecords();
        MapObject body(1, 300, 600, 0);
        // Counter 97 with y 610 puts the body one move before its break.
        body.counter = 97;
        body.y = 610;
        X = 330 + c.dx;
        Y = 630 + c.dy;
        body.move(&X, &Y);  // breaks
        EXPECT_EQ(body.counter, 0);
        EXPECT_EQ(SoundPlays(), c.heard ? 1 : 0) << c.dx << "," << c.dy;
    }
}

TEST_F(MapObjectTest, AFallingBodyDrawsItsPiecesWhileBrokenAndSpinsWhole) {
    MapObject body(1, 300, 600, 0);
    for (int i = 0; i < 5; ++i) body.move(&X, &Y);  // counter 5
    auto draws = DrawOf(body, 100, 200);
    ASSERT_EQ(draws.size(), 4u);
    const double c = 5;
    const double offsets[4][2] = {{3 * c, -2 * c + 0.4 * (c * c)},
                                  {-1.5 * c, -3 * c + 0.6 * (c * c)},
                                  {-4.5 * c, -4 * c + 0.8 * (c * c)},
                                  {4.5 * c, -5 * c + c * c}};
    const double spin[4] = {1, -1, -1, 1};
    for (int cell = 0; cell < 4; ++cell) {
        EXPECT_EQ(draws[cell].op, DrawRecord::Op::Rotated);
        EXPECT_EQ(CellOf(draws[cell]), cell);
        // 230 and 430 are the home centre (300 + 30, 600 + 30) minus the camera (100, 200).
        // Rotated draws are placed by their centre, and each piece moves from there by an amount
        // linear plus quadratic in the counter.
        EXPECT_EQ(draws[cell].x, static_cast<int>(230 + offsets[cell][0]));
        EXPECT_EQ(draws[cell].y, static_cast<int>(430 + offsets[cell][1]));
        EXPECT_DOUBLE_EQ(draws[cell].angle, spin[cell] * 0.502654824 * c);
    }
    for (int i = 0; i < 30; ++i) body.move(&X, &Y);  // counter 35, y -10
    draws = DrawOf(body, 100, 200);
    ASSERT_EQ(draws.size(), 4u);
    for (int cell = 0; cell < 4; ++cell) {
        EXPECT_EQ(CellOf(draws[cell]), cell);
        EXPECT_EQ(draws[cell].x, 230);
        // The y of -10 comes from -50 at counter 31 plus four 10-pixel steps. Adding 30 and
        // subtracting camera 200 gives -180.
        EXPECT_EQ(draws[cell].y, -10 - 200 + 30);
        EXPECT_DOUBLE_EQ(draws[cell].angle, 35 * 6.2831853 / 30);
    }
}

TEST_F(MapObjectTest, AFlyerLoopsAFigureOfEightAroundItsHome) {
    struct Case {
        int counterBefore;
        double dx;
        double dy;
    };
    // From 149 the counter wraps to 0 and the flyer sits 120 to the right of home. From 74 it
    // reaches 75, half of that 150-frame cycle, and sits 120 to the left.
    for (const Case c : {Case{149, 120, 0}, Case{74, -120, 0}}) {
        MapObject flyer(2, 600, 400, c.counterBefore);
        flyer.move(&X, &Y);
        SCOPED_TRACE(flyer.counter);
        EXPECT_NEAR(flyer.x - 600, c.dx, 1e-6);
        EXPECT_NEAR(flyer.y - 400, c.dy, 1e-6);
    }
}

TEST_F(MapObjectTest, AFlyerHurtsWithinTwentyFivePixelsAndSoundsEveryFiveFramesNearby) {
    MapObject flyer(2, 600, 400, 149);
    // After this move the flyer's centre is (720 + 30, 430). At 24.9 pixels it hits, at 25 it
    // misses, and dist2 then reads 625 = 25 * 25. Sounds come at counter 0 twice and at 5 once,
    // giving 3. The last move at counter 0 is far away, so the count stays at 3.
    X = 720 + 30 + 24.9;  // its centre after the move is at (750, 430)
    Y = 430;
    EXPECT_EQ(flyer.move(&X, &Y), MapObject::SoftHit);
    EXPECT_EQ(SoundPlays(), 1);  // counter 0
    flyer.counter = 149;
    X = 750 + 25;
    EXPECT_EQ(flyer.move(&X, &Y), MapObject::None);
    EXPECT_EQ(flyer.dist2, 625);
    for (int i = 0; i < 9; ++i) flyer.move(&X, &Y);  // counters 1 to 9: one more at 5
    EXPECT_EQ(SoundPlays(), 3);
    X = 5000;
    flyer.counter = 149;
    flyer.move(&X, &Y);
    EXPECT_EQ(SoundPlays(), 3);
}

TEST_F(MapObjectTest, AFlyerLooksAlertNearThePlayerAndTurnsForTheReturn) {
    MapObject flyer(2, 600, 400, 0);
    auto draws = DrawOf(flyer);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(CellOf(draws[0]), 0) << "calm before its first move";

    struct Case {
        int counterBefore;
        double playerDistance;
        int cell;
        DrawRecord::Op op;
    };
    const Case cases[] = {
        {0, 500, 0, DrawRecord::Op::Image},     {1, 500, 1, DrawRecord::Op::Image},
        {3, 179, 2, DrawRecord::Op::Image},     {5, 100, 3, DrawRecord::Op::Image},
        {59, 500, 0, DrawRecord::Op::Mirrored}, {61, 0, 3, DrawRecord::Op::Mirrored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counterBefore);
        flyer.counter = c.counterBefore;
        flyer.move(&X, &Y);
        // The first move only finds where the flyer will be. The second move repeats it from the
        // same counter, with the player placed c.playerDistance to the right of that centre.
        X = flyer.x + 30 + c.playerDistance;
        Y = flyer.y + 30;
        flyer.counter = c.counterBefore;
        flyer.move(&X, &Y);
        draws = DrawOf(flyer, 100, 50);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(CellOf(draws[0]), c.cell);
        EXPECT_EQ(draws[0].op, c.op);
        // A plain or mirrored draw is placed at the flyer's corner minus the camera.
        EXPECT_EQ(draws[0].x, static_cast<int>(flyer.x - 100));
        EXPECT_EQ(draws[0].y, static_cast<int>(flyer.y - 50));
    }
}

struct CurrentCase {
    const char* name;
    int parameter;
    double dx, dy;
    int result;
    DrawRecord::Op op;
    double angle;
};

// The parameter picks the push: 0 pushes left by 4, 25 pushes right by 4 and draws mirrored, 45
// pushes up by 12 and returns HardHit, 79 pushes down by 12. Up and down draw rotated by opposite
// angles.
TEST_F(MapObjectTest, ACurrentPushesThePlayerInsideItsBoxByItsDirection) {
    const CurrentCase cases[] = {
        {"left", 0, -4, 0, MapObject::None, DrawRecord::Op::Image, 0},
        {"right", 25, 4, 0, MapObject::None, DrawRecord::Op::Mirrored, 0},
        {"up", 45, 0, -12, MapObject::HardHit, DrawRecord::Op::Rotated, 1.570796325},
        {"down", 79, 0, 12, MapObject::None, DrawRecord::Op::Rotated, -1.570796325},
    };
    for (const CurrentCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapObject current(3, 600, 300, c.parameter);
        X = 600;
        Y = 359.5;
        EXPECT_EQ(current.move(&X, &Y), c.result);
        EXPECT_DOUBLE_EQ(X, 600 + c.dx);
        EXPECT_DOUBLE_EQ(Y, 359.5 + c.dy);
        const auto draws = DrawOf(current, 100, 100);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].op, c.op);
        if (c.op == DrawRecord::Op::Rotated) {
            // Rotated draws are placed by centre, 600 + 30 - 100. Plain and mirrored draws are
            // placed by corner, at 500.
            EXPECT_EQ(draws[0].x, 530);
            EXPECT_EQ(draws[0].y, 230);
            EXPECT_DOUBLE_EQ(draws[0].angle, c.angle);
        } else {
            EXPECT_EQ(draws[0].x, 500);
            EXPECT_EQ(draws[0].y, 200);
        }
    }
}

TEST_F(MapObjectTest, ACurrentLeavesAPlayerOutsideItsBoxAlone) {
    MapObject current(3, 600, 300, 45);
    // x 599.9 and 660 and y 360 all lie outside the box, where 600 and 359.5 lay inside it.
    // Outside, Y is not pushed and no sound plays.
    for (auto [x, y] : {std::pair{599.9, 330.0}, std::pair{660.0, 330.0}, std::pair{630.0, 360.0}}) {
        X = x;
        Y = y;
        EXPECT_EQ(current.move(&X, &Y), MapObject::None);
        EXPECT_DOUBLE_EQ(Y, y);
    }
    EXPECT_EQ(SoundPlays(), 0);
}

TEST_F(MapObjectTest, ACurrentCyclesInsideItsRangeAndShowsANewCellEveryFiveFrames) {
    MapObject current(3, 0, 0, 45);
    std::vector<int> counters;
    std::vector<int> cells;
    for (int i = 0; i < 20; ++i) {
        current.move(&X, &Y);
        counters.push_back(current.counter);
        cells.push_back(CellOf(DrawOf(current)[0]));
    }
    // Parameter 45 cycles the counter through 40 to 59. The first move gives 46, index 13 reaches
    // 59, index 14 wraps to 40, and 20 moves bring it back to 45. The cell is (counter - 40) / 5,
    // so 46 shows cell 1 and 40 shows cell 0.
    EXPECT_EQ(counters.front(), 46);
    EXPECT_EQ(cells.front(), 1);
    EXPECT_EQ(counters[13], 59);
    EXPECT_EQ(counters[14], 40);
    EXPECT_EQ(cells[14], 0);
    EXPECT_EQ(counters.back(), 45);
}

TEST_F(MapObjectTest, ACurrentSoundsWhenSilentOrAtTheTopOfItsCycle) {
    // Parameter 37 lies in the cycle 20 to 39, so three moves give 38, 39 and then 20.
    MapObject current(3, 600, 300, 37);
    X = 630;
    Y = 330;
    current.move(&X, &Y);  // 38: silent before, so it starts
    EXPECT_EQ(SoundPlays(), 1);
    current.move(&X, &Y);  // 39: still playing
    EXPECT_EQ(SoundPlays(), 1);
    current.move(&X, &Y);  // 20: the top of its cycle restarts it
    EXPECT_EQ(SoundPlays(), 2);
    // FinishSound marks the object sound as stopped, so the next move finds it silent and starts
    // it again.
    headless().FinishSound(shared::ObjectSound);
    current.move(&X, &Y);
    EXPECT_EQ(SoundPlays(), 3);
}

TEST_F(MapObjectTest, ACurrentFromEightyOnIsInert) {
    // At 80 and above the counter stays put, the player is not pushed, and nothing is drawn.
    MapObject current(3, 600, 300, 80);
    X = 630;
    Y = 330;
    EXPECT_EQ(current.move(&X, &Y), MapObject::None);
    EXPECT_EQ(current.counter, 80);
    EXPECT_DOUBLE_EQ(X, 630);
    EXPECT_TRUE(DrawOf(current).empty());
}

TEST_F(MapObjectTest, AStayingBodyHitsHardWithinThirtyOnePixels) {
    MapObject body(4, 600, 300, 0);
    X = 630 + 30.9;
    Y = 330;
    // The centre is (630, 330), so 30.9 pixels away gives a HardHit and 31 gives None, with dist2
    // at 961 = 31 * 31. The counter runs in a cycle of 20, wrapping from 19 to 0, and x never
    // moves.
    EXPECT_EQ(body.move(&X, &Y), MapObject::HardHit);
    X = 630 + 31;
    EXPECT_EQ(body.move(&X, &Y), MapObject::None);
    EXPECT_EQ(body.dist2, 961);
    EXPECT_EQ(body.counter, 2);
    EXPECT_DOUBLE_EQ(body.x, 600);
    body.counter = 19;
    body.move(&X, &Y);
    EXPECT_EQ(body.counter, 0);
}

TEST_F(MapObjectTest, AStayingBodyRestartsItsPlayingSoundSevenTimesInTen) {
    MapObject body(4, 600, 300, 0);
    X = 630 + 80;
    Y = 330 - 80;
    body.move(&X, &Y);
    EXPECT_EQ(SoundPlays(), 1);  // silent before: it always starts
    // Each loop reseeds with the same value before the move. The move's own draw therefore matches
    // the predicted one: a restart when the draw modulo 10 is below 7. The bounds 11 to 40 check
    // that roughly seven in ten plays restart. At 80.5 across the player is out of range, so no
    // sound plays.
    game_random::Seed(99);
    int expected = 1;
    for (int i = 0; i < 40; ++i) {
        body.counter = 0;
        game_random::Seed(99 + i);
        const bool restart = game_random::Next() % 10 < 7;
        game_random::Seed(99 + i);
        body.move(&X, &Y);
        if (restart) ++expected;
        EXPECT_EQ(SoundPlays(), expected);
    }
    EXPECT_GT(expected, 1 + 10);
    EXPECT_LT(expected, 1 + 40);
    X = 630 + 80.5;
    body.counter = 0;
    body.move(&X, &Y);
    EXPECT_EQ(SoundPlays(), expected);
}

TEST_F(MapObjectTest, ACrosserSpeedsUpLeavesTheAreaAndComesBackFromRest) {
    // Starting from home -200, the first move snaps the crosser to -120 at rest. From there its
    // speed grows by exactly 1/30 each move. After 345 moves homeX flips to 1860, where it stops
    // at rest and then starts back leftwards.
    MapObject crosser(4, -200, 300, 0);
    Y = 330;
    crosser.move(&X, &Y);
    EXPECT_DOUBLE_EQ(crosser.x, -120) << "snapped to the turning point";
    EXPECT_DOUBLE_EQ(crosser.homeX, -120);
    EXPECT_EQ(crosser.counter, 0);
    double previous = crosser.x;
    double speed = 0;
    int moves = 0;
    while (crosser.homeX < 0) {
        crosser.move(&X, &Y);
        ++moves;
        if (crosser.homeX < 0) {
            EXPECT_NEAR(crosser.x - previous - speed, 1.0 / 30, 1e-9);
            speed = crosser.x - previous;
            previous = crosser.x;
        }
    }
    EXPECT_EQ(moves, 345);
    EXPECT_DOUBLE_EQ(crosser.x, 1860);
    EXPECT_DOUBLE_EQ(crosser.homeX, 1860);
    EXPECT_EQ(crosser.counter, 0);
    crosser.move(&X, &Y);
    EXPECT_NEAR(crosser.x, 1860 - 1.0 / 30, 1e-9);
}

TEST_F(MapObjectTest, ACrosserDriftsTowardsThePlayersHeightAndHurtsWithinFifteen) {
    MapObject crosser(4, 1800, 300, 29);  // home just outside: crosses leftwards
    Y = 600;
    crosser.move(&X, &Y);
    // Speed and drift follow the counter. The move from 29 shifts x by 30/30 and y by 30/150
    // towards the player below. The next move shifts y up by 31/150 towards a player above.
    EXPECT_DOUBLE_EQ(crosser.x, 1800 - 30.0 / 30);
    EXPECT_DOUBLE_EQ(crosser.y, 300 + 30.0 / 150);
    Y = 0;
    crosser.move(&X, &Y);
    EXPECT_DOUBLE_EQ(crosser.y, 300 + 30.0 / 150 - 31.0 / 150);
    // Where its centre will be after the next move, the player 14.9 pixels to the right.
    X = crosser.x - 32.0 / 30 + 30 + 14.9;
    Y = crosser.y + 30 + 32.0 / 150;
    EXPECT_EQ(crosser.move(&X, &Y), MapObject::SoftHit);
    // At 14.9 pixels the crosser hits, and dist2 reads 222 because 14.9 squared is 222.01. The
    // next lines rewind x, y and counter to replay the same move with the player at 15.1, which
    // misses.
    EXPECT_EQ(crosser.dist2, 222);
    X += 0.2;
    crosser.counter = 31;
    crosser.x += 32.0 / 30;
    crosser.y -= 32.0 / 150;
    EXPECT_EQ(crosser.move(&X, &Y), MapObject::None);
}

TEST_F(MapObjectTest, StayingAndCrossingBodiesShowFourCellsOfFiveFramesUnmirrored) {
    MapObject body(4, 600, 300, 0);
    std::vector<int> cells;
    for (int i = 0; i < 20; ++i) {
        const auto draws = DrawOf(body, 50, 60);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].op, DrawRecord::Op::Image);
        EXPECT_EQ(draws[0].x, 550);
        EXPECT_EQ(draws[0].y, 240);
        cells.push_back(CellOf(draws[0]));
        body.move(&X, &Y);
    }
    // The cell is counter / 5 for the first 20 moves. Each draw sits at (600 - 50, 300 - 60),
    // never mirrored or rotated.
    EXPECT_EQ(cells, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3}));
}

TEST_F(MapObjectTest, OddDataNeitherCrashesNorDraws) {
    // Type 5 neither hits nor draws, and a negative parameter draws nothing for types 2, 3 and 4.
    MapObject unknown(5, 0, 0, 0);
    EXPECT_EQ(unknown.move(&X, &Y), MapObject::None);
    EXPECT_TRUE(DrawOf(unknown).empty());
    for (int type : {2, 3, 4}) {
        MapObject negative(type, 100, 100, -7);
        negative.draw(0, 0);
        EXPECT_TRUE(DrawOf(negative).empty()) << type;
    }
    // The squared distance here is about 9e12, beyond int, and dist2 must read INT_MAX.
    MapObject distant(4, 100, 3000000, 0);
    X = 0;
    Y = 0;
    distant.move(&X, &Y);
    EXPECT_EQ(distant.dist2, INT_MAX);
}

}  // namespace
