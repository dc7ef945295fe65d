/*
 * Checks the death burst by setting the effect's counter directly, drawing it once at a fixed
 * point and sorting the headless renderer's records into star draws (the effect's star image) and
 * flash draws (plain image draws). The first burst is drawn at counters 0 and 17, and the closing
 * one at 78 to 95 with its flash cells in reverse order; sampled counters between and after the
 * bursts draw nothing. A star's drawn x is the burst centre 400.5 plus its radius, truncated:
 * radius 87.75 gives 488.25, drawn at 488.
 */
#include "talk/DeathEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/GameTest.h"

namespace {

class DeathEffectTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Both pictures must exist before a DeathEffect is built, and every test builds its effect
        // after SetUp has run.
        WritePng("data/img/deadeffect.png", 360, 120);
        WritePng("data/img/deadstar.png", 30, 30);
    }
    // The effect with every star pointing right, so a star's radius is its x offset.
    static void PointRight(DeathEffect& effect) { effect.angles.fill(0.0); }

    std::vector<DrawRecord> Stars(const DeathEffect& effect) {
        std::vector<DrawRecord> stars;
        for (const DrawRecord& draw : headless().draws()) {
            if (draw.image == effect.star) stars.push_back(draw);
        }
        return stars;
    }
    // Only the flash uses the plain image op, so exactly one record per frame is expected here
    // while the twenty stars go through another op.
    std::vector<DrawRecord> Flashes() {
        std::vector<DrawRecord> flashes;
        for (const DrawRecord& draw : headless().draws()) {
            if (draw.op == DrawRecord::Op::Image) flashes.push_back(draw);
        }
        return flashes;
    }
    // Clearing the records first leaves only this Draw's output for Stars and Flashes to read.
    void DrawAt(DeathEffect& effect, int counter) {
        effect.counter = counter;
        headless().ClearRecords();
        effect.Draw(370.5, 270.5);  // centre of the burst: (400.5, 300.5)
    }
};

TEST_F(DeathEffectTest, TheFirstBurstFliesOutWhileTheInnerStarsCloseIn) {
    DeathEffect effect;
    PointRight(effect);
    DrawAt(effect, 0);
    std::vector<DrawRecord> stars = Stars(effect);
    ASSERT_EQ(stars.size(), 20u);
    EXPECT_EQ(stars[0].x, 400);
    EXPECT_EQ(stars[9].x, 400);
    EXPECT_EQ(stars[0].scale, 1.0);
    EXPECT_EQ(stars[10].x, 468);  // radius 67.5
    EXPECT_EQ(stars[19].x, 488);  // radius 87.75
    EXPECT_EQ(stars[19].scale, 0.0);
    ASSERT_EQ(Flashes().size(), 1u);
    EXPECT_EQ(Flashes()[0].image, effect.cellImages[0]);
    EXPECT_EQ(Flashes()[0].x, 340);
    EXPECT_EQ(Flashes()[0].y, 210);  // centred on the sprite's top edge

    DrawAt(effect, 17);
    stars = Stars(effect);
    EXPECT_EQ(stars[9].x, 462);  // radius 61.625
    EXPECT_DOUBLE_EQ(stars[9].scale, 1.0 / 18);
    EXPECT_EQ(stars[10].x, 408);  // radius 7.5
    EXPECT_DOUBLE_EQ(stars[10].scale, 17.0 / 18);
    EXPECT_EQ(Flashes()[0].image, effect.cellImages[2]);
    EXPECT_EQ(Flashes()[0].y, 238);  // sinking towards the sprite's centre
}

// The counters sit just past each burst (18, 96), inside the gap (50, 77) and far beyond it (200).
TEST_F(DeathEffectTest, NothingShowsBetweenAndAfterTheTwoBursts) {
    DeathEffect effect;
    for (int counter : {18, 50, 77, 96, 200}) {
        DrawAt(effect, counter);
        EXPECT_TRUE(headless().draws().empty()) << counter;
    }
}

TEST_F(DeathEffectTest, TheClosingBurstReversesTheFlashAndSendsAllStarsOut) {
    DeathEffect effect;
    PointRight(effect);
    const std::vector<std::pair<int, int>> counterAndCell{{78, 2}, {84, 1}, {90, 0}};
    for (const auto& [counter, cell] : counterAndCell) {
        DrawAt(effect, counter);
        ASSERT_EQ(Flashes().size(), 1u);
        EXPECT_EQ(Flashes()[0].image, effect.cellImages[static_cast<std::size_t>(cell)]) << counter;
        ASSERT_EQ(Stars(effect).size(), 20u);
    }
    DrawAt(effect, 78);
    EXPECT_EQ(Flashes()[0].y, 240);  // centred on the sprite's centre
    EXPECT_EQ(Stars(effect)[19].x, 400);
    DrawAt(effect, 95);
    EXPECT_EQ(Flashes()[0].y, 212);
    // Traced: 9.75 * 17 * 0.5 is 82.875, so star 19 lands at 400 + 83 = 483, the same truncation
    // of 400.5 plus the radius.
    EXPECT_EQ(Stars(effect)[19].x, 400 + static_cast<int>(0.5 + 9.75 * 17 * 0.5));
    EXPECT_DOUBLE_EQ(Stars(effect)[19].scale, 1.0 / 18);
}

TEST_F(DeathEffectTest, StarsSpinAtFixedRatesFromFreshAngles) {
    DeathEffect first;
    DeathEffect second;
    EXPECT_NE(first.angles, second.angles);
    for (double angle : first.angles) {
        // Converts with the same 2π constant to a tolerance of 1e-9, so each fresh angle must be a
        // whole number of degrees.
        const double degrees = angle * 360 / 6.2831853;
        EXPECT_NEAR(degrees, std::round(degrees), 1e-9) << "whole degrees";
    }
    const std::array<double, 20> before = first.angles;
    first.Advance();
    EXPECT_EQ(first.counter, 1);
    // Ten degrees in radians: after one Advance, stars 0 and 9 have turned one step in opposite
    // directions, and stars 10 and 19 two steps.
    const double ten = 3.14159265 / 18;
    EXPECT_DOUBLE_EQ(first.angles[0], before[0] + ten);
    EXPECT_DOUBLE_EQ(first.angles[9], before[9] - ten);
    EXPECT_DOUBLE_EQ(first.angles[10], before[10] + 2 * ten);
    EXPECT_DOUBLE_EQ(first.angles[19], before[19] - 2 * ten);
}

TEST_F(DeathEffectTest, ReleasesItsImages) {
    // Counted after SetUp wrote the pictures, so the count comes back to this baseline only if the
    // effect frees every image it loaded.
    const int before = headless().LiveImageCount();
    { DeathEffect effect; }
    EXPECT_EQ(headless().LiveImageCount(), before);
}

}  // namespace
