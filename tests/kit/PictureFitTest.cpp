#include "kit/PictureFit.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureFitTest, PlacesThePictureCentredWithItsAspect) {
    const struct {
        int width, height;
        bool wholeMultiples;
        PictureRect expected;
    } cases[] = {
        {800, 600, false, {0, 0, 800, 600}},
        {800, 600, true, {0, 0, 800, 600}},
        // A 1080p screen: filled to its height, or once with bars all round.
        {1920, 1080, false, {240, 0, 1440, 1080}},
        {1920, 1080, true, {560, 240, 800, 600}},
        {1600, 1200, true, {0, 0, 1600, 1200}},
        {3840, 2160, true, {720, 180, 2400, 1800}},
        // Taller than 4:3: bars above and below.
        {1024, 1280, false, {0, 256, 1024, 768}},
        {1024, 768, true, {112, 84, 800, 600}},
        // Smaller than the picture: whole multiples give way to a fit.
        {640, 480, true, {0, 0, 640, 480}},
        {0, 0, false, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitPicture(c.width, c.height, c.wholeMultiples), c.expected)
            << c.width << "x" << c.height << (c.wholeMultiples ? " whole" : "");
    }
}

TEST(PictureFitTest, OffersTheWindowScalesThatFitTheDesktopWithTheWindowsFrame) {
    const struct {
        int width, height;
        WindowBorders borders;
        int largest;
    } cases[] = {
        {1024, 768, {}, 1}, {1920, 1080, {}, 1}, {1920, 1200, {}, 2}, {2560, 1440, {}, 2},
        {3840, 2160, {}, 3}, {7680, 4320, {}, 3}, {640, 480, {}, 1},
        // A title bar on a 1920 x 1200 screen would push twice the picture off its bottom.
        {1920, 1200, {30, 0, 0, 0}, 1},
        {1920, 1200, {0, 0, 1, 0}, 1},
        {3840, 2160, {30, 4, 4, 4}, 3},
        {2400, 1820, {20, 1, 1, 1}, 2},
        {2402, 1821, {20, 1, 1, 1}, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LargestScaleFitting(c.width, c.height, c.borders), c.largest)
            << c.width << "x" << c.height << " frame " << c.borders.top << "," << c.borders.left
            << "," << c.borders.bottom << "," << c.borders.right;
    }
}

// Without a window manager, fullscreen is never granted: SDL draws for the
// whole 1024 x 768 screen while the window stays 800 x 600.
TEST(PictureFitTest, TheShownAreaIsWhatTheWindowReallyShows) {
    const struct {
        const char* name;
        int drawnWidth, drawnHeight, shownWidth, shownHeight;
        bool fromBottom;
        PictureRect expected;
    } cases[] = {
        {"the sizes agree", 1024, 768, 1024, 768, false, {0, 0, 1024, 768}},
        {"a surface, from the top", 1024, 768, 800, 600, false, {0, 0, 800, 600}},
        {"a GL drawable, from the bottom", 1024, 768, 800, 600, true, {0, 168, 800, 600}},
        {"a window larger than drawn", 800, 600, 1024, 768, true, {0, 0, 800, 600}},
        {"nothing shown", 800, 600, 0, 0, false, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownArea(c.drawnWidth, c.drawnHeight, c.shownWidth, c.shownHeight, c.fromBottom),
                  c.expected)
            << c.name;
    }
}

}  // namespace
