// The built pictures: every file the game loads exists under the data folder
// with the size its cell layout is cut from, and the pixels that must be clear
// or solid are.
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stage/TileCode.h"

namespace {

std::string ImageDir() {
    const char* data = std::getenv("VERDELUNE_DATA_DIR");
    return std::string(data ? data : "data") + "/img/";
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    int Alpha(int x, int y) const { return Channel(x, y, 3); }
    int Channel(int x, int y, int c) const {
        return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c];
    }
};

std::optional<Picture> Load(const std::string& name) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string path = ImageDir() + name;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

// Counts the pixels of a rectangle whose alpha lies in [low, high].
int CountAlpha(const Picture& p, int x0, int y0, int w, int h, int low, int high) {
    int count = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (p.Alpha(x, y) >= low && p.Alpha(x, y) <= high) ++count;
    return count;
}

struct Expected {
    std::string name;
    int width;
    int height;
};

void PrintTo(const Expected& e, std::ostream* os) { *os << e.name; }

// A split image: cells of w x h, perRow to a row, rows rows.
Expected Grid(const std::string& name, int w, int h, int perRow, int rows) {
    return {name, w * perRow, h * rows};
}

std::vector<Expected> EveryPicture() {
    std::vector<Expected> all = {
        {"title.png", 340, 480},
        {"titlelogo.png", 400, 200},
        Grid("titlemenu.png", 250, 50, 2, 5),
        Grid("titlemenudifficulty.png", 150, 50, 2, 2),
        {"displaychange.png", 54, 104},
        {"pause.png", 70, 46},
        {"pausepanel.png", 440, 350},
        {"mappanel.png", 760, 560},
        Grid("mapmarks.png", 16, 16, 11, 1),
        {"messagebox.png", 316, 90},
        {"waterblock.png", 60, 60},
        {"speak.png", 20, 20},
        {"exclamation.png", 20, 20},
        {"gate1.png", 48, 48},
        {"gate2.png", 14, 14},
        {"gate3.png", 16, 16},
        Grid("playerchip.png", 60, 60, 20, 1),
        Grid("magic.png", 30, 30, 2, 1),
        Grid("player_effect.png", 100, 100, 4, 4),
        Grid("particle.png", 30, 30, 4, 1),
        Grid("environmenteffect.png", 60, 60, 3, 2),
        Grid("chara0.png", 108, 108, 3, 1),
        Grid("chara1.png", 300, 240, 3, 1),
        Grid("chara2.png", 240, 180, 3, 1),
        Grid("chara3.png", 180, 300, 3, 1),
        Grid("chara4.png", 360, 360, 3, 1),
        {"eventeffect1.png", 30, 30},
        {"eventeffect2.png", 20, 20},
        Grid("deadeffect.png", 120, 120, 3, 1),
        {"deadstar.png", 20, 20},
        Grid("shard.png", 28, 28, 4, 1),
        {"crack.png", 60, 60},
        {"end.png", 520, 440},
        {"fin.png", 180, 70},
        {"icon.png", 64, 64},
    };
    for (int type : {10, 11, 12, 13, 14, 15}) {
        all.push_back(Grid("chara" + std::to_string(type) + ".png", 60, 60, 3, 1));
    }
    for (int s = 0; s < 5; ++s) {
        const std::string n = std::to_string(s);
        all.push_back({"back" + n + ".png", 800, 600});
        all.push_back(Grid("mapchip" + n + ".png", 60, 60, 44, 1));
        all.push_back(Grid("plant" + n + ".png", 60, 60, 3, 1));
        all.push_back(Grid("obj" + n + ".png", 60, 60, 4, 1));
    }
    return all;
}

class PictureSize : public testing::TestWithParam<Expected> {};

TEST_P(PictureSize, ExistsWithTheSizeItIsCutFrom) {
    const Expected& e = GetParam();
    const auto picture = Load(e.name);
    ASSERT_TRUE(picture) << ImageDir() << e.name << " is missing or unreadable";
    EXPECT_EQ(picture->width, e.width);
    EXPECT_EQ(picture->height, e.height);
}

INSTANTIATE_TEST_SUITE_P(Images, PictureSize, testing::ValuesIn(EveryPicture()),
                         [](const testing::TestParamInfo<Expected>& info) {
                             std::string id = info.param.name.substr(0, info.param.name.find('.'));
                             return id;
                         });

class StagePictures : public testing::TestWithParam<int> {};

// Tile code 0 is drawn on every empty cell and 1 on every empty water cell:
// the first stays clear; the second is clear where the game lays its water
// overlay on top (stages 0 to 2) and open water on the later stages, which
// have no overlay.
TEST_P(StagePictures, EmptyTilesAreClearAndOpenWaterShowsWithoutTheOverlay) {
    const auto chips = Load("mapchip" + std::to_string(GetParam()) + ".png");
    ASSERT_TRUE(chips);
    EXPECT_EQ(CountAlpha(*chips, 0, 0, 60, 60, 1, 255), 0);
    if (GetParam() <= tile::LastWaterOverlayStage) {
        EXPECT_EQ(CountAlpha(*chips, 60, 0, 60, 60, 1, 255), 0);
    } else {
        EXPECT_EQ(CountAlpha(*chips, 60, 0, 60, 60, 100, 255), 60 * 60);
    }
}

// Solid blocks must look solid: most of a block cell is covered.
TEST_P(StagePictures, SolidBlocksCoverTheirCell) {
    const auto chips = Load("mapchip" + std::to_string(GetParam()) + ".png");
    ASSERT_TRUE(chips);
    for (int code = 2; code <= 31; ++code) {
        SCOPED_TRACE("tile code " + std::to_string(code));
        EXPECT_GT(CountAlpha(*chips, code * 60, 0, 60, 60, 200, 255), 60 * 60 * 3 / 4);
    }
}

// A hazard grows from the side opposite its deadly one, so that edge of the
// cell carries it: codes 36/37 point down, 38/39 up, 40/41 right, 42/43 left.
TEST_P(StagePictures, HazardsStandOnTheSideAwayFromTheirPoints) {
    const auto chips = Load("mapchip" + std::to_string(GetParam()) + ".png");
    ASSERT_TRUE(chips);
    struct Edge { int code; int x, y, w, h; };
    for (const Edge& e : {Edge{36, 0, 0, 60, 2}, Edge{38, 0, 58, 60, 2}, Edge{40, 0, 0, 2, 60},
                          Edge{42, 58, 0, 2, 60}}) {
        for (int code : {e.code, e.code + 1}) {
            SCOPED_TRACE("tile code " + std::to_string(code));
            EXPECT_GT(CountAlpha(*chips, code * 60 + e.x, e.y, e.w, e.h, 200, 255), 60);
            // ...and the deadly edge itself reaches past the cell's middle with points, not a wall.
            const int ox = e.w == 2 ? 60 - e.x - 2 : 0;
            const int oy = e.h == 2 ? 60 - e.y - 2 : 0;
            EXPECT_LT(CountAlpha(*chips, code * 60 + ox, oy, e.w, e.h, 200, 255), 60);
        }
    }
}

// The background is drawn without transparency over the cleared screen.
TEST_P(StagePictures, BackgroundIsOpaque) {
    const auto back = Load("back" + std::to_string(GetParam()) + ".png");
    ASSERT_TRUE(back);
    EXPECT_EQ(CountAlpha(*back, 0, 0, 800, 600, 0, 254), 0);
}

// Front plants are drawn over the player and the characters: every sway cell
// keeps its plant in the lowest 20 rows, below a person's knees, and shows one.
TEST_P(StagePictures, PlantsStayBelowTheKnees) {
    const auto plants = Load("plant" + std::to_string(GetParam()) + ".png");
    ASSERT_TRUE(plants);
    for (int cell = 0; cell < 3; ++cell) {
        SCOPED_TRACE("plant cell " + std::to_string(cell));
        EXPECT_EQ(CountAlpha(*plants, cell * 60, 0, 60, 40, 1, 255), 0);
        EXPECT_GT(CountAlpha(*plants, cell * 60, 40, 60, 20, 200, 255), 60);
    }
}

// How much two columns (or, with `rows`, two rows) of a tile cell differ: the
// colour difference that a quarter of their 60 pixel pairs exceed. A shade or
// a band running along a whole line shows; a small feature that crosses it
// does not.
double LineDifference(const Picture& p, int cellX, int a, int b, bool rows) {
    std::vector<double> pairs;
    for (int i = 0; i < 60; ++i) {
        double sum = 0;
        for (int c = 0; c < 3; ++c) {
            const int first = rows ? p.Channel(cellX + i, a, c) : p.Channel(cellX + a, i, c);
            const int second = rows ? p.Channel(cellX + i, b, c) : p.Channel(cellX + b, i, c);
            sum += std::abs(first - second);
        }
        pairs.push_back(sum / 3);
    }
    std::nth_element(pairs.begin(), pairs.begin() + 45, pairs.end());
    return pairs[45];
}

// How much more a tile repeated next to itself changes across the join (its
// last line against its first) than neighbouring lines inside it usually do:
// a shade or a band that stops at the cell's edge shows as a seam every 60
// pixels.
double SeamExcess(const Picture& p, int code, bool rows) {
    std::vector<double> inside;
    for (int line = 0; line < 59; ++line) {
        inside.push_back(LineDifference(p, code * 60, line, line + 1, rows));
    }
    std::nth_element(inside.begin(), inside.begin() + inside.size() / 2, inside.end());
    return LineDifference(p, code * 60, 59, 0, rows) - inside[inside.size() / 2];
}

// Fills repeat in both directions, the middle of a living top and the top
// over brick side by side; dry and under water. The moss of the cracked
// brick has edges lying along the cell's top and bottom, which the measure
// cannot tell from a seam: that join is checked by eye on the tiling pages.
TEST_P(StagePictures, RepeatedTilesJoinWithoutSeams) {
    const auto chips = Load("mapchip" + std::to_string(GetParam()) + ".png");
    ASSERT_TRUE(chips);
    constexpr double MostExcess = 4.0;
    struct Repeat { int code; bool down; };
    for (const Repeat r : {Repeat{2, true}, Repeat{4, true}, Repeat{6, true}, Repeat{8, false},
                           Repeat{18, true}, Repeat{20, false}, Repeat{28, false}}) {
        for (const int code : {r.code, r.code + 1}) {
            SCOPED_TRACE("tile code " + std::to_string(code));
            EXPECT_LT(SeamExcess(*chips, code, false), MostExcess) << "side by side";
            if (r.down) {
                EXPECT_LT(SeamExcess(*chips, code, true), MostExcess) << "one over the other";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Images, StagePictures, testing::Range(0, 5));

// The village has no map objects; its sheet exists only so the load succeeds.
TEST(Images, VillageObjectSheetIsEmpty) {
    const auto objects = Load("obj0.png");
    ASSERT_TRUE(objects);
    EXPECT_EQ(CountAlpha(*objects, 0, 0, 240, 60, 1, 255), 0);
}

// Characters are placed by their foot line (the bottom edge of the cell) and
// the player's box bottom is its feet: every standing cell touches it, and
// nothing fills the top corners, so they do not show as boxes.
TEST(Images, FiguresStandOnTheBottomEdge) {
    struct Sheet { std::string name; int w, h, cells; };
    for (const Sheet& s : {Sheet{"chara0.png", 108, 108, 3}, Sheet{"chara1.png", 300, 240, 3},
                           Sheet{"chara2.png", 240, 180, 3}, Sheet{"chara3.png", 180, 300, 3},
                           Sheet{"chara4.png", 360, 360, 3}, Sheet{"chara10.png", 60, 60, 3},
                           Sheet{"chara11.png", 60, 60, 3}, Sheet{"chara12.png", 60, 60, 3},
                           Sheet{"chara13.png", 60, 60, 3}, Sheet{"playerchip.png", 60, 60, 9}}) {
        const auto sheet = Load(s.name);
        ASSERT_TRUE(sheet) << s.name;
        for (int cell = 0; cell < s.cells; ++cell) {
            SCOPED_TRACE(s.name + " cell " + std::to_string(cell));
            EXPECT_GT(CountAlpha(*sheet, cell * s.w, s.h - 3, s.w, 3, 128, 255), 0);
            EXPECT_EQ(sheet->Alpha(cell * s.w, 0), 0);
            EXPECT_EQ(sheet->Alpha(cell * s.w + s.w - 1, 0), 0);
        }
    }
}

// The title picture, drawn at (430, 80), stays clear of the texts the title's
// screens draw from x = 50: the key configuration's help rows from y = 510 and
// the difficulty screen's longest lines at y = 460 and 480, which end near x = 470.
TEST(Images, TitlePictureLeavesTheScreensTextsClear) {
    const auto title = Load("title.png");
    ASSERT_TRUE(title);
    constexpr int Left = 430;
    constexpr int Top = 80;
    EXPECT_EQ(CountAlpha(*title, 0, 505 - Top, 340, 480 - (505 - Top), 1, 255), 0);
    EXPECT_EQ(CountAlpha(*title, 0, 455 - Top, 470 - Left, 505 - 455, 1, 255), 0);
    // ...and still fills its frame above them.
    EXPECT_EQ(CountAlpha(*title, 20, 20, 300, 330, 0, 254), 0);
}

// The water overlay tints what is behind it without hiding it.
TEST(Images, WaterIsTranslucentEverywhere) {
    const auto water = Load("waterblock.png");
    ASSERT_TRUE(water);
    EXPECT_EQ(CountAlpha(*water, 0, 0, 60, 60, 1, 230), 60 * 60);
}

// The transition covers the screen with these tiles: the diamond must be solid
// wherever neighbouring copies do not overlap it.
TEST(Images, TransitionTileIsSolidInsideItsDiamond) {
    const auto tile = Load("displaychange.png");
    ASSERT_TRUE(tile);
    for (int y = 0; y < 104; ++y) {
        for (int x = 0; x < 54; ++x) {
            // Inside the 50 x 100 diamond that the lattice needs covered.
            if (std::abs(x - 27) / 25.0 + std::abs(y - 52) / 50.0 <= 0.97) {
                ASSERT_EQ(tile->Alpha(x, y), 255) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(tile->Alpha(0, 0), 0);
}

// The English pictures stand in for the Japanese ones cell for cell: each has
// its twin's size, and the ones with words are all there.
TEST(Images, EnglishPicturesHaveTheirTwinsSizes) {
    std::set<std::string> english;
    for (const auto& entry : std::filesystem::directory_iterator(ImageDir() + "../en/img")) {
        english.insert(entry.path().filename().string());
    }
    EXPECT_TRUE(english.count("titlemenu.png") && english.count("titlelogo.png"));
    for (const std::string& name : english) {
        const auto translated = Load("../en/img/" + name);
        const auto twin = Load(name);
        ASSERT_TRUE(translated && twin) << name;
        EXPECT_EQ(translated->width, twin->width) << name;
        EXPECT_EQ(translated->height, twin->height) << name;
    }
}

}  // namespace
