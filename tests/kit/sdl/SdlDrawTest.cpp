/*
 * Checks the kit's drawing by rendering onto a white 800 x 600 back screen and reading it back
 * with ReadScreen. SetUp writes two small PNGs into the working folder, then loads one as a single
 * image and the other as four 10 x 10 cells. DrawsLandWhereTheyShould clears the screen for each
 * case in a table, runs its draw, and compares probe pixels allowing 2 per channel for blending
 * rounding. Other tests read the window surface after Flip to check scaling into a window or
 * fullscreen, then image sizes and release, failed loads, and text placement by counting coloured
 * pixels.
 */
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <SDL.h>

#include "SdlKitFixture.h"

namespace {

// Colours packed as 0xRRGGBB, the layout Near and Hex read.
constexpr Color White = 0xFFFFFF;
constexpr Color Red = 0xFF0000;
constexpr Color Green = 0x00FF00;
constexpr Color Blue = 0x0000FF;
constexpr Color Black = 0x000000;

// One screen pixel and the colour expected there.
struct Probe {
    int x;
    int y;
    Color expected;
};

// Handles to the two loaded PNGs; -1 and zeros stand until SetUp fills them.
struct Images {
    int sheet = -1;      // 20 x 10: left half opaque red, right half blue with alpha 0
    int cells[4] = {};   // 2 x 2 cells of 10 x 10: red, green, blue, yellow
};

// A named draw run against the kit and loaded images, then checked at each probe.
struct DrawCase {
    const char* name;
    std::function<void(Kit&, const Images&)> draw;
    std::vector<Probe> probes;
};

// Compares the blue, green and red bytes (shifts 0, 8, 16) and ignores the top byte; 0xFF7F7F
// matches 0xFF8080 because each channel differs by 1.
bool Near(Color actual, Color expected) {
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (a - e > 2 || e - a > 2) return false;
    }
    return true;
}

std::string Hex(Color color) {
    char text[8];
    // Six hex digits and the terminator fit the 8-byte buffer.
    std::snprintf(text, sizeof text, "%06X", color);
    return text;
}

const std::vector<DrawCase>& DrawCases() {
    // The table is built once on the first call. The sheet is 20 x 10: drawn at (100, 100) its red
    // half covers x 100..109 and its blue half x 110..119. Stretched to (140, 120) it doubles, so
    // red covers 100..119 and blue 120..139, and the right and bottom edges are exclusive. Rotated
    // at scale 2 about (200, 200) it spans x 180..219 and y 190..209. At alpha 128 red over white
    // gives about 255 - 128 = 127, hence 0xFF7F7F.
    static const std::vector<DrawCase> cases = {
        {"plain lands at its top-left with alpha honoured",
         [](Kit& kit, const Images& im) { kit.DrawImage(100, 100, im.sheet, true); },
         {{100, 100, Red}, {109, 109, Red}, {99, 100, White}, {100, 99, White}, {110, 100, White},
          {119, 109, White}}},
        {"transparent false ignores the alpha",
         [](Kit& kit, const Images& im) { kit.DrawImage(100, 100, im.sheet, false); },
         {{109, 100, Red}, {110, 100, Blue}, {119, 109, Blue}, {120, 100, White}, {100, 110, White}}},
        {"mirrored flips left and right",
         [](Kit& kit, const Images& im) { kit.DrawMirrored(100, 100, im.sheet, false); },
         {{100, 100, Blue}, {109, 105, Blue}, {110, 105, Red}, {119, 109, Red}}},
        {"stretched fills its rectangle",
         [](Kit& kit, const Images& im) { kit.DrawStretched(100, 100, 140, 120, im.sheet, false); },
         {{100, 100, Red}, {119, 119, Red}, {120, 100, Blue}, {139, 119, Blue}, {140, 119, White},
          {139, 120, White}}},
        {"rotated by pi/2 turns clockwise about the centre",
         [](Kit& kit, const Images& im) {
             // A quarter turn clockwise puts the red left half above the centre and the blue half
             // below, in a column 10 wide (x 195..204), so x 193 and 206 stay white.
             kit.DrawRotated(200, 200, 1.0, std::numbers::pi / 2, im.sheet, false);
         },
         {{200, 191, Red}, {200, 208, Blue}, {193, 200, White}, {206, 200, White}, {200, 188, White}}},
        {"rotated scales about the centre",
         [](Kit& kit, const Images& im) { kit.DrawRotated(200, 200, 2.0, 0.0, im.sheet, false); },
         {{181, 191, Red}, {218, 208, Blue}, {178, 200, White}, {221, 200, White}, {200, 188, White}}},
        {"rotated mirrored",
         [](Kit& kit, const Images& im) { kit.DrawRotated(200, 200, 1.0, 0.0, im.sheet, false, true); },
         {{192, 200, Blue}, {207, 200, Red}}},
        {"quad covers its corners",
         [](Kit& kit, const Images& im) {
             // Corners listed clockwise from the top-left, giving the same 40 x 20 rectangle as
             // the stretched case.
             kit.DrawQuad(300, 300, 340, 300, 340, 320, 300, 320, im.sheet, false);
         },
         {{301, 301, Red}, {338, 301, Blue}, {338, 318, Blue}, {301, 318, Red}, {298, 310, White},
          {342, 310, White}}},
        {"quad draws a parallelogram",
         [](Kit& kit, const Images& im) {
             // The bottom edge runs from x 320 to 360, 20 pixels right of the top edge, so red
             // sits at 320..339 on the bottom row and 305 is outside.
             kit.DrawQuad(300, 300, 340, 300, 360, 320, 320, 320, im.sheet, false);
         },
         {{303, 301, Red}, {337, 301, Blue}, {323, 318, Red}, {356, 318, Blue}, {305, 318, White},
          {346, 302, White}}},
        {"alpha 128 blends half",
         [](Kit& kit, const Images& im) {
             kit.SetBlend(BlendMode::Alpha, 128);
             kit.DrawImage(100, 100, im.sheet, true);
             kit.SetBlend(BlendMode::None, 0);
         },
         {{105, 105, 0xFF7F7F}, {115, 105, White}}},
        {"alpha with transparent false ignores the image's own alpha",
         [](Kit& kit, const Images& im) {
             kit.SetBlend(BlendMode::Alpha, 128);
             // With its own alpha ignored, the blue half also blends at half strength into
             // 0x7F7F7F-like 0x7F7FFF.
             kit.DrawImage(100, 100, im.sheet, false);
             kit.SetBlend(BlendMode::None, 0);
         },
         {{105, 105, 0xFF7F7F}, {115, 105, 0x7F7FFF}}},
        {"alpha applies to quads",
         [](Kit& kit, const Images& im) {
             kit.SetBlend(BlendMode::Alpha, 128);
             kit.DrawQuad(300, 300, 340, 300, 340, 320, 300, 320, im.sheet, true);
             kit.SetBlend(BlendMode::None, 0);
         },
         {{305, 305, 0xFF7F7F}, {335, 305, White}}},
        {"blending ends when reset",
         [](Kit& kit, const Images& im) {
             kit.SetBlend(BlendMode::Alpha, 128);
             // Resetting before drawing must leave no blending behind, so the red is full.
             kit.SetBlend(BlendMode::None, 0);
             kit.DrawImage(100, 100, im.sheet, true);
         },
         {{105, 105, Red}}},
        {"filled box covers x1..x2-1 and y1..y2-1",
         [](Kit& kit, const Images&) { kit.DrawBox(10, 10, 20, 20, Green, true); },
         {{10, 10, Green}, {19, 19, Green}, {20, 20, White}, {9, 10, White}, {10, 9, White}}},
        {"outlined box leaves its inside",
         [](Kit& kit, const Images&) { kit.DrawBox(10, 10, 20, 20, Green, false); },
         {{10, 10, Green}, {19, 15, Green}, {15, 19, Green}, {15, 15, White}}},
        {"alpha applies to boxes",
         [](Kit& kit, const Images&) {
             // Black at half over white gives 0x7F7F7F.
             kit.SetBlend(BlendMode::Alpha, 128);
             kit.DrawBox(10, 10, 20, 20, Black, true);
             kit.SetBlend(BlendMode::None, 0);
         },
         {{15, 15, 0x7F7F7F}}},
        {"blended boxes of many colours each keep their colour",
         [](Kit& kit, const Images&) {
             kit.SetBlend(BlendMode::Alpha, 128);
             const Color colors[] = {Black, Red, Green, Blue, Black, 0xFFFF00};
             // Boxes span x 10 + 20i to 19 + 20i, so the last ends at 119 and probe 125 stays
             // white; yellow blends to 0xFFFF7F.
             for (int i = 0; i < 6; ++i) kit.DrawBox(10 + 20 * i, 30, 20 + 20 * i, 40, colors[i], true);
             kit.SetBlend(BlendMode::None, 0);
         },
         {{15, 35, 0x7F7F7F}, {35, 35, 0xFF7F7F}, {55, 35, 0x7FFF7F}, {75, 35, 0x7F7FFF},
          {95, 35, 0x7F7F7F}, {115, 35, 0xFFFF7F}, {125, 35, White}}},
        {"a blended box over the whole screen, and past its edges",
         [](Kit& kit, const Images&) {
             kit.SetBlend(BlendMode::Alpha, 128);
             // The second box is clipped to the top half, which gets darkened twice: 0x7F halved
             // again is about 0x40.
             kit.DrawBox(0, 0, 800, 600, Black, true);
             kit.DrawBox(-10, -10, 810, 300, Black, true);
             kit.SetBlend(BlendMode::None, 0);
         },
         {{0, 0, 0x404040}, {799, 299, 0x404040}, {0, 300, 0x7F7F7F}, {799, 599, 0x7F7F7F}}},
        {"a box at blend alpha 255 is solid, at 0 nothing",
         [](Kit& kit, const Images& im) {
             kit.DrawImage(100, 100, im.sheet, true);
             kit.SetBlend(BlendMode::Alpha, 255);
             // Alpha 255 draws solid green, and alpha 0 leaves the red image under the second box
             // untouched.
             kit.DrawBox(10, 10, 20, 20, Green, true);
             kit.SetBlend(BlendMode::Alpha, 0);
             kit.DrawBox(100, 100, 110, 110, Green, true);
             kit.SetBlend(BlendMode::None, 0);
         },
         {{15, 15, Green}, {105, 105, Red}}},
        {"draws keep their order whichever way they reach the screen",
         [](Kit& kit, const Images& im) {
             // Row 100..109: green box, then red and a see-through half keeping green at 115, then
             // half black over 100..104 (0x7F0000). Row 120..129: the mirrored sheet has a
             // see-through left and red right, with the opaque blue cell over 105..114.
             kit.DrawBox(100, 100, 120, 110, Green, true);
             kit.DrawImage(100, 100, im.sheet, true);
             kit.SetBlend(BlendMode::Alpha, 128);
             kit.DrawBox(100, 100, 105, 110, Black, true);
             kit.SetBlend(BlendMode::None, 0);
             kit.DrawMirrored(100, 120, im.sheet, true);
             kit.DrawImage(105, 120, im.cells[2], true);
         },
         {{102, 105, 0x7F0000}, {107, 105, Red}, {115, 105, Green}, {102, 125, White},
          {107, 125, Blue}, {117, 125, Red}}},
        {"pictures half off the screen are cut at its edges",
         [](Kit& kit, const Images& im) {
             // The green cell at x -5 keeps only columns 0..4, and the one at (795, 595) keeps its
             // top-left 5 x 5.
             kit.DrawImage(-5, 100, im.cells[1], true);
             kit.DrawImage(795, 595, im.cells[1], true);
         },
         {{0, 105, Green}, {4, 105, Green}, {5, 105, White}, {799, 599, Green}, {794, 599, White}}},
        {"split cells are cut row-major",
         [](Kit& kit, const Images& im) {
             // Cell index is row * 2 + column, matching cellColors; the mirrored yellow cell moves
             // its see-through column to x 440, leaving 445 yellow and 451 past the cell.
             kit.DrawImage(400, 400, im.cells[1], true);
             kit.DrawImage(420, 400, im.cells[2], true);
             kit.DrawMirrored(440, 400, im.cells[3], true);
         },
         {{405, 405, Green}, {425, 405, Blue}, {445, 405, 0xFFFF00}, {451, 405, White}}},
        {"an invalid handle draws nothing",
         [](Kit& kit, const Images&) {
             // -1, 0 and 9999 are all expected to draw nothing with every draw call.
             for (int invalid : {-1, 0, 9999}) {
                 kit.DrawImage(100, 100, invalid, true);
                 kit.DrawMirrored(100, 100, invalid, false);
                 kit.DrawStretched(100, 100, 140, 120, invalid, false);
                 kit.DrawRotated(110, 105, 1.0, 0.5, invalid, false);
                 kit.DrawQuad(100, 100, 140, 100, 140, 120, 100, 120, invalid, false);
             }
         },
         {{100, 100, White}, {110, 105, White}, {139, 119, White}}},
    };
    return cases;
}

class SdlDrawTest : public SdlKitTest {
protected:
    void SetUp() override {
        SdlKitTest::SetUp();
        // Values are RGBA8888 as WritePng stores them, red in the top byte and alpha in the
        // lowest: 0xFF0000FF is opaque red and 0x0000FF00 is blue with alpha 0.
        std::vector<std::uint32_t> sheet(20 * 10);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 20; ++x) sheet[y * 20 + x] = x < 10 ? 0xFF0000FF : 0x0000FF00;
        }
        WritePng("sheet.png", 20, 10, sheet);
        const std::uint32_t cellColors[4] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFF00FF};
        std::vector<std::uint32_t> cells(20 * 20);
        for (int y = 0; y < 20; ++y) {
            // Quadrant index y / 10 * 2 + x / 10, e.g. (15, 5) is 1, green.
            for (int x = 0; x < 20; ++x) cells[y * 20 + x] = cellColors[y / 10 * 2 + x / 10];
        }
        // The yellow cell's right column is see-through, so mirroring shows.
        for (int y = 10; y < 20; ++y) cells[y * 20 + 19] = 0;
        WritePng("cells.png", 20, 20, cells);
        images_.sheet = kit_.LoadImage("sheet.png");
        ASSERT_NE(images_.sheet, -1);
        // Four cells, two across and two down, each 10 x 10, with the handles written into cells.
        ASSERT_EQ(kit_.LoadSplitImage("cells.png", 4, 2, 2, 10, 10, images_.cells), 0);
    }

    Images images_;
};

TEST_F(SdlDrawTest, DrawsLandWhereTheyShould) {
    for (const DrawCase& draw : DrawCases()) {
        SCOPED_TRACE(draw.name);
        // Every case starts on the white clear colour set in the fixture.
        kit_.ClearScreen();
        draw.draw(kit_, images_);
        const std::vector<Color> screen = kit_.ReadScreen();
        for (const Probe& probe : draw.probes) {
            // ReadScreen is row-major at 800 pixels a row.
            const Color actual = screen[static_cast<std::size_t>(probe.y * 800 + probe.x)];
            EXPECT_TRUE(Near(actual, probe.expected))
                << "at (" << probe.x << ", " << probe.y << "): " << Hex(actual) << ", expected "
                << Hex(probe.expected);
        }
    }
}

// The picture is drawn at 800 x 600 and scaled once into the window: twice
// as large in a window dragged to twice the size; in fullscreen on the
// 1024 x 768 desktop of the test driver, once between black bars when sharp,
// or filtered to fill the screen when smooth.
TEST_F(SdlDrawTest, ThePictureIsScaledIntoTheWindowOrTheScreen) {
    // The probes read the surface of the window with ID 1, asserted to exist.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    const struct {
        const char* name;
        DisplayMode mode;
        bool smooth;
        int dragWidth, dragHeight;  // 0: the size the mode gives
        int width, height;
        std::vector<Probe> probes;
    } cases[] = {
        {"window dragged to 2x", {1, false}, false, 1600, 1200, 1600, 1200,
         {{201, 201, Red}, {218, 218, Red}, {225, 205, White}, {401, 201, Green}, {418, 218, Green},
          {101, 101, White}, {201, 101, White}}},
        {"fullscreen, sharp", {1, true}, false, 0, 0, 1024, 768,
         {{212, 184, Red}, {221, 193, Red}, {222, 184, White}, {312, 184, Green}, {111, 400, Black},
          {112, 400, White}, {912, 400, Black}, {500, 83, Black}, {500, 684, Black}}},
        {"fullscreen, smooth", {1, true}, true, 0, 0, 1024, 768,
         {{130, 130, Red}, {138, 138, Red}, {258, 130, Green}, {0, 0, White}, {1023, 767, White}}},
    };
    for (const auto& c : cases) {
        kit_.SetDisplayMode(c.mode);
        kit_.SetSmoothScaling(c.smooth);
        // Drags apply only when nonzero; ProcessMessages lets the kit see the new size or mode
        // before the frame is drawn.
        if (c.dragWidth != 0) SDL_SetWindowSize(window, c.dragWidth, c.dragHeight);
        kit_.ProcessMessages();
        kit_.ClearScreen();
        kit_.DrawImage(100, 100, images_.sheet, true);
        kit_.DrawImage(200, 100, images_.cells[1], true);
        kit_.Flip();
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        ASSERT_NE(surface, nullptr) << c.name;
        ASSERT_EQ(surface->w, c.width) << c.name;
        ASSERT_EQ(surface->h, c.height) << c.name;
        for (const Probe& probe : c.probes) {
            Color color = 0;
            // The pitch is in bytes, so dividing by 4 steps over 32-bit pixels; writing red, green
            // and blue to bytes 2, 1 and 0 builds 0xRRGGBB on a little-endian host.
            SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[probe.y * surface->pitch / 4 + probe.x],
                       surface->format, reinterpret_cast<Uint8*>(&color) + 2,
                       reinterpret_cast<Uint8*>(&color) + 1, reinterpret_cast<Uint8*>(&color));
            EXPECT_EQ(color, probe.expected) << c.name << " at " << probe.x << ", " << probe.y;
        }
    }
    // The desktop holds no window larger than 800 x 600: asking for one gets x1.
    EXPECT_EQ(kit_.LargestWindowScale(), 1);
    // A scale of 3 does not fit, so the mode falls back to {1, false}.
    kit_.SetDisplayMode({3, false});
    EXPECT_EQ(kit_.GetDisplayMode(), (DisplayMode{1, false}));
}

TEST_F(SdlDrawTest, ImageSizesAndRelease) {
    EXPECT_EQ(kit_.GetImageSize(images_.sheet).width, 20);
    EXPECT_EQ(kit_.GetImageSize(images_.sheet).height, 10);
    EXPECT_EQ(kit_.GetImageSize(images_.cells[3]).width, 10);
    EXPECT_EQ(kit_.GetImageSize(-1).width, 0);

    // Releasing any one cell releases all four, so every cell then reports width 0.
    kit_.DeleteSplitImage(images_.cells[2]);
    for (int cell : images_.cells) EXPECT_EQ(kit_.GetImageSize(cell).width, 0);
    kit_.DeleteImage(images_.sheet);
    EXPECT_EQ(kit_.GetImageSize(images_.sheet).width, 0);
    // Deleting already-released handles again must be harmless, and drawing them leaves the screen
    // white.
    kit_.DeleteImage(images_.sheet);
    kit_.DeleteSplitImage(images_.cells[0]);

    kit_.ClearScreen();
    kit_.DrawImage(0, 0, images_.cells[0], true);
    kit_.DrawImage(20, 0, images_.sheet, true);
    EXPECT_EQ(kit_.ReadScreen()[5 * 800 + 5], White);
    EXPECT_EQ(kit_.ReadScreen()[5 * 800 + 25], White);
}

TEST_F(SdlDrawTest, FailedLoadsGiveInvalidHandles) {
    EXPECT_EQ(kit_.LoadImage("missing.png"), -1);
    // Every handle starts at 7 so the test can see that a failure overwrites each one with -1.
    int handles[5] = {7, 7, 7, 7, 7};
    // More cells than the sheet holds, and a cell grid larger than the image.
    EXPECT_EQ(kit_.LoadSplitImage("cells.png", 5, 2, 2, 10, 10, handles), -1);
    for (int handle : handles) EXPECT_EQ(handle, -1);
    // Two cells 11 wide need 22 columns from a 20-wide image.
    EXPECT_EQ(kit_.LoadSplitImage("cells.png", 4, 2, 2, 11, 10, handles), -1);
    EXPECT_EQ(kit_.LoadSplitImage("missing.png", 4, 2, 2, 10, 10, handles), -1);
    for (int handle : handles) EXPECT_EQ(handle, -1);
}

class SdlTextTest : public SdlKitTest {
protected:
    void SetUp() override {
        SdlKitTest::SetUp();
        kit_.SetFont("Meiryo", 16, true);
    }

    // Pixels of `color` (within 2 per channel) inside the box, and pixels
    // other than white outside it.
    static int CountInside(const std::vector<Color>& screen, const SDL_Rect& box, Color color) {
        int count = 0;
        for (int y = box.y; y < box.y + box.h; ++y) {
            for (int x = box.x; x < box.x + box.w; ++x) count += Near(screen[y * 800 + x], color);
        }
        return count;
    }
    // Counts non-white pixels outside the box; an empty SDL_Rect contains no point, so the whole
    // screen is counted.
    static int CountMarkedOutside(const std::vector<Color>& screen, const SDL_Rect& box) {
        int count = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                const SDL_Point at{x, y};
                count += !SDL_PointInRect(&at, &box) && screen[y * 800 + x] != White;
            }
        }
        return count;
    }
};

TEST_F(SdlTextTest, TextDrawsWithinItsWidth) {
    const std::string text = "Verdelune ことば";
    const int width = kit_.TextWidth(text);
    ASSERT_GT(width, 0);
    EXPECT_GT(kit_.TextWidth("ことば"), kit_.TextWidth("abc"));
    EXPECT_EQ(kit_.TextWidth(""), 0);

    kit_.DrawText(100, 100, Black, text);
    const std::vector<Color> screen = kit_.ReadScreen();
    // The box assumes the text fits within 24 rows below its top at this 16-point size.
    const SDL_Rect box{100, 100, width, 24};
    EXPECT_GT(CountInside(screen, box, Black), 20);
    EXPECT_EQ(CountMarkedOutside(screen, box), 0);
}

// The key-configuration screen's blinking mark is a lone underscore, a stroke
// so thin that full hinting of the Japanese gothic fonts drops it.
TEST_F(SdlTextTest, TheUnderscoreShows) {
    const int width = kit_.TextWidth("_");
    ASSERT_GT(width, 0);
    kit_.DrawText(100, 100, Black, "_");
    const std::vector<Color> screen = kit_.ReadScreen();
    const SDL_Rect box{100, 100, width, 24};
    // At least half the underscore's width in non-white pixels must show inside its box.
    EXPECT_GE(box.w * box.h - CountInside(screen, box, White), width / 2);
}

TEST_F(SdlTextTest, EdgeSurroundsTheGlyphs) {
    const int width = kit_.TextWidth("ABC");
    kit_.DrawTextEdge(100, 100, White, Red, "ABC");
    const std::vector<Color> screen = kit_.ReadScreen();
    // The box reaches one pixel past the glyphs on every side, where the edge may draw.
    const SDL_Rect box{99, 99, width + 2, 26};
    // White glyphs on white: whatever shows is the edge, red at its core.
    EXPECT_GT(CountInside(screen, box, Red), 10);
    EXPECT_GT(box.w * box.h - CountInside(screen, box, White), 50);
    EXPECT_EQ(CountMarkedOutside(screen, box), 0);
}

// The ending draws its black count with a black edge; a same-coloured edge
// would only smudge the glyphs, so it draws as plain text.
TEST_F(SdlTextTest, AnEdgeOfTheTextsOwnColourDrawsThePlainText) {
    kit_.DrawText(100, 100, Black, "加護を受けた回数: 3回");
    const std::vector<Color> plain = kit_.ReadScreen();
    kit_.ClearScreen();
    kit_.DrawTextEdge(100, 100, Black, Black, "加護を受けた回数: 3回");
    // Both renders must match pixel for pixel.
    EXPECT_EQ(kit_.ReadScreen(), plain);
}

TEST_F(SdlTextTest, BlendAlphaAppliesToText) {
    kit_.SetBlend(BlendMode::Alpha, 0);
    kit_.DrawText(100, 100, Black, "ABC");
    kit_.DrawTextEdge(100, 100, Black, Red, "ABC");
    // At blend alpha 0 neither call may mark any pixel of the screen.
    EXPECT_EQ(CountMarkedOutside(kit_.ReadScreen(), SDL_Rect{}), 0);
}

}  // namespace
