#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "support/GameTest.h"
#include "talk/EventEffect.h"

namespace {

// The effect centred on the sprite of a player at the middle of the screen.
constexpr double Cx = 400.5;
constexpr double Cy = 300.5;

class EventEffectTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WritePng("data/img/eventeffect1.png", 30, 30);
        WritePng("data/img/eventeffect2.png", 16, 16);
        WriteWav("data/se/cnveffect1.wav");
        WriteWav("data/se/cnveffect2.wav");
        effect = std::make_unique<EventEffect>();
    }
    void TearDown() override {
        effect.reset();
        GameTest::TearDown();
    }

    const std::vector<DrawRecord>& DrawAt(int counter) {
        effect->counter = counter;
        headless().ClearRecords();
        effect->Draw(Cx, Cy);
        return headless().draws();
    }

    // Distance of a ring sprite's centre from the effect's centre.
    static double Radius(const DrawRecord& draw) {
        const double x = draw.op == DrawRecord::Op::Image ? draw.x + 15 : (draw.x + draw.x2) / 2.0;
        const double y = draw.op == DrawRecord::Op::Image ? draw.y + 15 : (draw.y + draw.y2) / 2.0;
        return std::hypot(x - Cx, y - Cy);
    }

    std::unique_ptr<EventEffect> effect;
};

TEST_F(EventEffectTest, RunsOneHundredFiftyFramesWithASoundAtTheStartAndTheBurst) {
    std::vector<int> playedAt;
    for (int update = 1; update <= 150; ++update) {
        headless().ClearRecords();
        EXPECT_EQ(effect->Update(), update < 150) << "update " << update;
        for (const SoundRecord& sound : headless().sounds()) {
            if (sound.op == SoundRecord::Op::Play) playedAt.push_back(update);
        }
        if (update == 1 || update == 61) {
            EXPECT_EQ(headless().SoundPath(headless().sounds()[0].sound),
                      update == 1 ? "data/se/cnveffect1.wav" : "data/se/cnveffect2.wav");
        }
    }
    EXPECT_EQ(playedAt, (std::vector<int>{1, 61}));
}

TEST_F(EventEffectTest, RingsCloseInOneAfterAnother) {
    struct Case {
        int counter;
        std::vector<double> radii;  // of rings 1, 2, 3 as drawn this frame
    };
    const std::vector<Case> cases = {
        {0, {300}}, {5, {270}}, {6, {264, 294}}, {11, {234, 264, 294}},
        {50, {0, 30, 60}}, {51, {24, 54}}, {55, {0, 30}}, {56, {24}}, {60, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        const auto& draws = DrawAt(c.counter);
        ASSERT_EQ(draws.size(), 8 * c.radii.size());
        for (std::size_t ring = 0; ring < c.radii.size(); ++ring) {
            for (std::size_t i = 0; i < 8; ++i) {
                const DrawRecord& draw = draws[ring * 8 + i];
                EXPECT_NEAR(Radius(draw), c.radii[ring], 1.5);  // truncated in both axes
                EXPECT_TRUE(draw.transparent);
            }
        }
    }
}

TEST_F(EventEffectTest, RingSpritesShrinkFromRingToRing) {
    const auto& draws = DrawAt(20);
    ASSERT_EQ(draws.size(), 24u);
    EXPECT_EQ(draws[0].op, DrawRecord::Op::Image);
    EXPECT_EQ(draws[8].op, DrawRecord::Op::Stretched);
    EXPECT_EQ(draws[8].x2 - draws[8].x, 20);
    EXPECT_EQ(draws[16].op, DrawRecord::Op::Stretched);
    EXPECT_EQ(draws[16].x2 - draws[16].x, 10);
}

TEST_F(EventEffectTest, FirstRingTurnsHalfARevolutionAsItCloses) {
    // Sprite 0 starts left of the centre ...
    EXPECT_EQ(DrawAt(0)[0].x, static_cast<int>(Cx - 300 - 15));
    EXPECT_EQ(DrawAt(0)[0].y, static_cast<int>(Cy - 15));
    // ... is straight above it a quarter turn later ...
    EXPECT_EQ(DrawAt(25)[0].x, static_cast<int>(Cx - 15));
    EXPECT_EQ(DrawAt(25)[0].y, static_cast<int>(Cy - 150 - 15));
    // ... and sprite 2 starts above.
    EXPECT_EQ(DrawAt(0)[2].x, static_cast<int>(Cx - 15));
    EXPECT_EQ(DrawAt(0)[2].y, static_cast<int>(Cy - 300 - 15));
}

// One channel of a pixel under the drawn records: a sprite covering it sets
// a value of its own, a box covering it whitens by its alpha.
double PixelAfter(const std::vector<DrawRecord>& draws, int px, int py, bool boxesFullScreen) {
    double value = 0;
    int sprite = 0;
    for (const DrawRecord& draw : draws) {
        if (draw.op == DrawRecord::Op::Image) {
            ++sprite;
            if (px >= draw.x && px < draw.x + 30 && py >= draw.y && py < draw.y + 30) value = 20 * sprite;
        } else if (boxesFullScreen || (px >= draw.x && px < draw.x2 && py >= draw.y && py < draw.y2)) {
            value += (255 - value) * draw.alpha / 255.0;
        }
    }
    return value;
}

TEST_F(EventEffectTest, BurstFlickersWhiteOverEachSprite) {
    const std::vector<int> alphas = {206, 242, 78, 149, 255, 149, 78, 242, 206, 0};
    for (int c = 61; c <= 70; ++c) {
        SCOPED_TRACE(c);
        const auto& draws = DrawAt(c);
        std::vector<DrawRecord> asEightLayers;
        for (const DrawRecord& draw : draws) {
            if (draw.op == DrawRecord::Op::Image) {
                EXPECT_EQ(draw.blend, BlendMode::None);
                EXPECT_NEAR(Radius(draw), 6 * (c - 60), 1.5);
                asEightLayers.push_back(draw);
                asEightLayers.push_back(draw);
                asEightLayers.back().op = DrawRecord::Op::Box;
                asEightLayers.back().alpha = alphas[static_cast<std::size_t>(c - 61)];
            } else {
                EXPECT_EQ(draw.op, DrawRecord::Op::Box);
                EXPECT_TRUE(draw.filled);
                EXPECT_EQ(draw.color, headless().GetColor(255, 255, 255));
                EXPECT_EQ(draw.blend, BlendMode::Alpha);
            }
        }
        ASSERT_EQ(asEightLayers.size(), 16u);
        // Every pixel as white as under eight full-screen layers, each over
        // the sprite before it, within the rounding of one alpha.
        for (int y = 0; y < 600; y += 3) {
            for (int x = 0; x < 800; x += 3) {
                ASSERT_NEAR(PixelAfter(draws, x, y, false), PixelAfter(asEightLayers, x, y, true), 1.0)
                    << "at " << x << ", " << y;
            }
        }
        EXPECT_EQ(headless().blends().back().mode, BlendMode::None);
    }
}

TEST_F(EventEffectTest, SparksLeaveTheirBasePointsInArcsAndShrinkAway) {
    const auto& draws = DrawAt(71);
    ASSERT_EQ(draws.size(), 80u);
    for (const DrawRecord& spark : draws) {
        EXPECT_EQ(spark.op, DrawRecord::Op::Rotated);
        EXPECT_DOUBLE_EQ(spark.scale, 59.0 / 60.0);
        EXPECT_DOUBLE_EQ(spark.angle, 14 * 3.14159265 * 0.25);
        EXPECT_TRUE(spark.transparent);
        EXPECT_FALSE(spark.mirrored);
    }
    // Base point 0 lies 60 pixels left of the centre, at (340.5, 300.5).
    // Spark 0 (k = 1) moves 1 pixel left and 1.47 up; spark 1 (k = 2) moves
    // 1 pixel along 36 degrees and 2.94 up.
    EXPECT_EQ(draws[0].x, static_cast<int>(340.5 - 1));
    EXPECT_EQ(draws[0].y, static_cast<int>(300.5 - 1.47));
    EXPECT_EQ(draws[1].x, static_cast<int>(340.5 - std::cos(0.62831853)));
    EXPECT_EQ(draws[1].y, static_cast<int>(300.5 - std::sin(0.62831853) - 2.94));
    // Base point 4 lies 60 pixels right of the centre: loops run base points outer.
    EXPECT_EQ(draws[40].x, static_cast<int>(460.5 - 1));

    // Half-way the sparks have turned and risen; they fall back later.
    const auto& middle = DrawAt(100);
    EXPECT_DOUBLE_EQ(middle[0].scale, 0.5);
    EXPECT_DOUBLE_EQ(middle[0].angle, 20 * 3.14159265 * 0.25);
    EXPECT_EQ(middle[0].y, static_cast<int>(300.5 - 1.5 * 30 + 0.03 * 900));

    EXPECT_DOUBLE_EQ(DrawAt(130)[0].scale, 0.0);
    for (int c : {131, 140, 149}) EXPECT_TRUE(DrawAt(c).empty()) << c;
}

TEST_F(EventEffectTest, ReleasesItsImagesAndSounds) {
    EXPECT_EQ(headless().LiveImageCount(), 2);
    EXPECT_EQ(headless().LiveSoundCount(), 2);
    effect.reset();
    EXPECT_EQ(headless().LiveImageCount(), 0);
    EXPECT_EQ(headless().LiveSoundCount(), 0);
}

}  // namespace
