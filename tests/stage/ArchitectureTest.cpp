/*
 * Checks the gate swirl: how the constructor fills its particles from the random sequence, how
 * Update ages them and turns them, and where and how Draw places the core and particle sprites.
 * The fixture loads three gate images into shared::GateImages so that each recorded draw can be
 * sorted by the image it used. TearDown resets that table afterwards.
 */
#include "stage/Architecture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stage/SharedTables.h"
#include "state/Random.h"
#include "support/GameTest.h"

namespace {

// Turns a random draw into radians the way the swirl's angles are expected to be made, using
// 6.2831853 for a full turn: a draw of 367 gives 7 degrees, about 0.1222 rad.
double Degrees(int draw) { return (draw % 360) * 6.2831853 / 360; }

class ArchitectureTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            const std::string path = "data/img/gate" + std::to_string(i + 1) + ".png";
            WritePng(path, 20, 20);
            shared::GateImages[static_cast<std::size_t>(i)] = headless().LoadImage(path);
        }
    }
    void TearDown() override {
        // Clearing the handles keeps this test's images out of the shared table seen by later
        // tests.
        shared::GateImages = {-1, -1, -1};
        GameTest::TearDown();
    }
    // Keeps, in draw order, the records that used one cell's image. Cell 0 is the core, cell 1 the
    // ten outward particles and cell 2 the twenty inward ones.
    std::vector<DrawRecord> DrawsOf(int cell) {
        std::vector<DrawRecord> draws;
        for (const DrawRecord& draw : headless().draws()) {
            if (draw.image == shared::GateImages[static_cast<std::size_t>(cell)]) draws.push_back(draw);
        }
        return draws;
    }
};

TEST_F(ArchitectureTest, StartsWithStaggeredTimersAndThirtyDrawnAngles) {
    game_random::Seed(7);
    const Architecture gate(60, 120, 1, 2, 3);
    // Reseeding replays the draws the constructor made. The twenty inward angles come first, then
    // the ten outward ones.
    game_random::Seed(7);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(gate.inward[static_cast<std::size_t>(i)].timer, 4 * i);
        EXPECT_EQ(gate.inward[static_cast<std::size_t>(i)].angle, Degrees(game_random::Next()));
    }
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(gate.outward[static_cast<std::size_t>(j)].timer, 10 * j);
        EXPECT_EQ(gate.outward[static_cast<std::size_t>(j)].angle, Degrees(game_random::Next()));
    }
    EXPECT_EQ(gate.frame, 0);
}

TEST_F(ArchitectureTest, ParticlesTurnAndAreRebornAtTheEndOfTheirLife) {
    Architecture gate(0, 0, 0, 0, 0);
    gate.inward[0] = {79, 1.0};
    gate.inward[1] = {80, 1.0};
    gate.outward[0] = {99, 1.0};
    gate.outward[1] = {100, 1.0};
    game_random::Seed(11);
    const double firstRebirth = Degrees(game_random::Next());
    const double secondRebirth = Degrees(game_random::Next());
    game_random::Seed(11);
    // Timer 79 only ages to 80, and the inward particle turns back by 2π/80. Timer 80 ends an
    // inward life, so that particle restarts at 0 with the first fresh draw. Outward lives last
    // 100 frames and turn forward by 2π/100, and the outward rebirth takes the second draw.
    gate.Update();
    EXPECT_EQ(gate.frame, 1);
    EXPECT_EQ(gate.inward[0].timer, 80);
    EXPECT_DOUBLE_EQ(gate.inward[0].angle, 1.0 - 0.07853981625);
    EXPECT_EQ(gate.inward[1].timer, 0);
    EXPECT_EQ(gate.inward[1].angle, firstRebirth);
    EXPECT_EQ(gate.outward[0].timer, 100);
    EXPECT_DOUBLE_EQ(gate.outward[0].angle, 1.0 + 0.062831853);
    EXPECT_EQ(gate.outward[1].timer, 0);
    EXPECT_EQ(gate.outward[1].angle, secondRebirth);
}

TEST_F(ArchitectureTest, TheCoreCirclesTheCentreOncePerSixtyFrames) {
    // Screen centre of the swirl: (100 - 40 + 30, 200 - 50 + 30) = (90, 180).
    Architecture gate(100, 200, 0, 0, 0);
    // With the view at (40, 50), the centre is (90, 180). At frame 0 the four core sprites sit 5
    // pixels from it.
    gate.Draw(40, 50);
    std::vector<DrawRecord> core = DrawsOf(0);
    ASSERT_EQ(core.size(), 4u);
    const std::vector<std::pair<int, int>> atStart{{95, 180}, {95, 180}, {85, 180}, {95, 180}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(std::make_pair(core[k].x, core[k].y), atStart[k]) << k;
        EXPECT_EQ(core[k].angle, 0.0);
        EXPECT_EQ(core[k].scale, 1.0);
        EXPECT_TRUE(core[k].transparent);
    }

    gate.frame = 15;  // a quarter turn
    headless().ClearRecords();
    gate.Draw(40, 50);
    core = DrawsOf(0);
    ASSERT_EQ(core.size(), 4u);
    EXPECT_EQ(core[0].y, 185);
    // After a quarter turn the first core sprite is 5 below the centre and the other three are 5
    // above it. The second and fourth share an x and have opposite angles.
    for (std::size_t k = 1; k < 4; ++k) EXPECT_EQ(core[k].y, 175) << k;
    EXPECT_EQ(core[1].x, core[3].x);
    EXPECT_DOUBLE_EQ(core[1].angle, -core[3].angle);
}

TEST_F(ArchitectureTest, ParticlesShrinkToNothingAtTheEndOfTheirLife) {
    Architecture gate(100, 200, 0, 0, 0);
    // A full outward life puts the particle 50 pixels out at zero size. A full inward life brings
    // it back to the centre, also at zero size. A new inward particle starts 40 pixels out at full
    // size.
    gate.outward[3] = {100, 0.0};
    gate.inward[5] = {80, 2.0};
    gate.inward[6] = {0, 0.0};
    gate.Draw(0, 0);
    const std::vector<DrawRecord> out = DrawsOf(1);
    const std::vector<DrawRecord> in = DrawsOf(2);
    ASSERT_EQ(out.size(), 10u);
    ASSERT_EQ(in.size(), 20u);
    EXPECT_EQ(out[3].x, 180);  // radius 50 from the centre (130, 230)
    EXPECT_EQ(out[3].y, 230);
    EXPECT_EQ(out[3].scale, 0.0);
    EXPECT_EQ(in[5].x, 130);  // back at the centre
    EXPECT_EQ(in[5].y, 230);
    EXPECT_EQ(in[5].scale, 0.0);
    // The sprite's own angle spins by 2π every 40 frames on top of the particle's angle, so 80
    // frames add two turns to 2.0.
    EXPECT_DOUBLE_EQ(in[5].angle, 80 * 6.2831853 / 40 + 2.0);
    EXPECT_EQ(in[6].x, 170);  // born 40 pixels out at full size
    EXPECT_EQ(in[6].scale, 1.0);
}

}  // namespace
