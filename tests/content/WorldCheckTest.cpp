#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Heights.h"
#include "MapSource.h"
#include "MapWriter.h"
#include "QuietKit.h"
#include "StartReach.h"
#include "StoryChain.h"
#include "WaterTiles.h"
#include "WorldCheck.h"
#include "WorldRules.h"
#include "support/GameTest.h"

namespace {

// Twenty rows with a floor at row 11; `walls` closes the left and right edges.
std::string Grid(bool leftWall, bool rightWall, int start) {
    std::string grid;
    for (int r = 0; r < 20; ++r) {
        std::string row(30, r > 11 ? '#' : r == 11 ? '_' : '.');
        if (leftWall) row[0] = '#';
        if (rightWall) row[29] = '#';
        if (r == 10) row[static_cast<std::size_t>(start)] = '@';
        grid += row + "\n";
    }
    return grid;
}

// The smallest whole game: the village square (0,0,1) and the guide's house
// (0,0,2) side by side; the guide opens a gate to the last one on stage 4.
std::map<std::string, std::string> SmallestWorld() {
    return {
        {"area001.map", "area 0 0 1\neasy\n" + Grid(true, false, 20) + "hard like easy\n"},
        {"area002.map", "area 0 0 2\neasy\n" + Grid(false, true, 5) +
                            "hard like easy\nchara 0 12 11\ngate 1 20 9 to 4 0 0\n"},
        {"area400.map", "area 4 0 0\neasy\n" + Grid(true, true, 3) + "hard like easy\nchara 4 10 11\n"},
        {"ending.map", "ending\nchara 0 22 11\n"},
    };
}

class WorldCheckTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The kit the build runs the check with.
        InstallKit(std::make_unique<QuietKit>());
        ResetSources();
    }

    void ResetSources() {
        sources_ = SmallestWorld();
        scripts_["cnv0_0"] = "0\r\nhello\r\n\r\n\r\n2\r\n1\r\n";
        scripts_["cnv0_3"] = "0\r\ngo on\r\n\r\n\r\n";
        scripts_["cnv4"] = "0\r\nthe end\r\n\r\n\r\n";
    }

    // Compiles the sources into ./data and applies `edit` to the files.
    void Compile(const std::function<void()>& edit = [] {}) {
        map_source::World world;
        std::vector<std::string> errors;
        for (const auto& [name, text] : sources_) {
            WriteFile(name, text);
            map_source::ReadSource(name, world, errors);
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_TRUE(map_writer::WriteWorld(world, "data", errors));
        for (const auto& [name, text] : scripts_) WriteFile("data/cnv/" + name + ".dat", text);
        edit();
    }

    // Compiles, edits and checks; the errors found.
    std::vector<std::string> Check(const std::function<void()>& edit = [] {}) {
        Compile(edit);
        return world_check::CheckAll().errors;
    }

    // The same, short of the game's own player trying every route: the checks
    // of the files, the layout, the start points, the water and the story's
    // talks, in the checker's order. The routes cost a sanitizer build some 15 s
    // of CPU for even this small world and play no part in these faults.
    std::vector<std::string> CheckShortOfRoutes(const std::function<void()>& edit = [] {}) {
        Compile(edit);
        std::vector<std::string> errors;
        std::vector<std::string> steps;
        const world_data::World world = world_data::Load(errors);
        world_rules::CheckAreas(world, errors);
        world_rules::CheckEnding(world, errors);
        start_reach::CheckStarts(world, errors);
        water_tiles::CheckWater(world, errors);
        story_chain::Follow(world, steps, errors);
        return errors;
    }

    static bool Has(const std::vector<std::string>& errors, const std::string& text) {
        for (const std::string& error : errors) {
            if (error.find(text) != std::string::npos) return true;
        }
        return false;
    }

    static void Replace(const std::string& path, const std::string& from, const std::string& to) {
        std::string bytes = ReadFile(path);
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        WriteFile(path, bytes.replace(at, from.size(), to));
    }

    // Every stage's tile sheet draws every cell, so water shows wherever a case puts it.
    static void DrawEveryTile() {
        std::vector<int> cells(44);
        for (int code = 0; code < 44; ++code) cells[static_cast<std::size_t>(code)] = code;
        for (int stage = 0; stage <= 4; ++stage) {
            WriteSheet("data/img/mapchip" + std::to_string(stage) + ".png", 44, cells);
        }
    }

    // A one-row sheet of 60-pixel cells, clear but for the cells listed, which are
    // filled half-transparent.
    static void WriteSheet(const std::string& path, int cells, const std::vector<int>& drawn) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(cells) * 60 * 60 * 4, 0);
        for (int y = 0; y < 60; ++y) {
            for (int cell : drawn) {
                for (int x = cell * 60; x < cell * 60 + 60; ++x) {
                    const std::size_t at = (static_cast<std::size_t>(y) * cells * 60 + x) * 4;
                    rgba[at + 2] = 200;
                    rgba[at + 3] = 128;
                }
            }
        }
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(cells * 60);
        image.height = 60;
        image.format = PNG_FORMAT_RGBA;
        ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr));
    }

    std::map<std::string, std::string> sources_;
    std::map<std::string, std::string> scripts_;
};

TEST_F(WorldCheckTest, ASoundWorldPasses) {
    const std::vector<std::string> errors = Check();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WorldCheckTest, FollowsTheStoryFromTheNewGameToTheEnding) {
    Compile();
    const world_check::Checked checked = world_check::CheckAll();
    const auto& steps = checked.steps;
    const auto& world = checked.world;
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0], "EASY, progress 0: character 0 in area 0 0 2 (data/cnv/cnv0_0.dat) sets 1");
    EXPECT_EQ(steps[1], "EASY, progress 1: the ending, with character 4 in area 4 0 0");
    EXPECT_EQ(story_chain::Reachable(world, 0, 0).size(), 2u) << "the gate needs progress 1";
    EXPECT_EQ(story_chain::Reachable(world, 0, 1).size(), 3u);
}

// Each file-level fault the game would misread, planted in the compiled data.
TEST_F(WorldCheckTest, FindsWhatTheGameWouldMisread) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        const char* error;
    };
    const std::vector<Case> cases{
        {"tile code beyond the sheet", [] { Replace("data/stg/0/area001.dat", " 20, 20,", " 44, 20,"); },
         "data/stg/0/area001.dat:13: tile code 44 is not 0 to 43"},
        {"a row short of thirty codes", [] { Replace("data/stg/1/area001.dat", "  2,  2,  2\r\n", "  2,  2\r\n"); },
         "data/stg/1/area001.dat:14: not thirty codes"},
        {"a line without CR", [] { WriteFile("data/chr/chara001.dat", "10,60,660,0\n"); },
         "data/chr/chara001.dat:1: a line ends in CR LF"},
        {"an empty line", [] { WriteFile("data/chr/chara002.dat", "0,720,660,0\r\n\r\n"); },
         "data/chr/chara002.dat:2: empty line"},
        {"a line longer than the buffer",
         [] { WriteFile("data/arc/architecture002.dat", "1,1200,540,4,0," + std::string(200, '0') + "\r\n"); },
         "longer than the game's line buffer"},
        {"a record that does not parse", [] { WriteFile("data/chr/chara002.dat", "0,720;660,0\r\n"); },
         "data/chr/chara002.dat:1: does not parse as 4 numbers"},
        {"a name the game never reads", [] { WriteFile("data/stg/0/area12.dat", "0 0\r\n"); },
         "data/stg/0/area12.dat: a name the game never reads"},
        {"objects in the village", [] { WriteFile("data/obj/1/object002.dat", "60,60,0\r\n"); },
         "data/obj/1/object002.dat: the village (stage 0) has no objects"},
        {"an area on one difficulty only", [] { std::filesystem::remove("data/stg/1/area400.dat"); },
         "area 4 0 0: needs an area file for EASY and for HARD"},
        {"no ending list", [] { std::filesystem::remove("data/chr/charaEnding.dat"); },
         "data/chr/charaEnding.dat: missing"},
        {"a start inside the floor", [] { Replace("data/stg/0/area400.dat", "210 630", "210 690"); },
         "area 4 0 0 (EASY): the start point is not a safe place to stand"},
        {"a secret beyond the grid", [] { WriteFile("data/sec/0/secret400.dat", "0,3,4,0\r\n1,30,4,2\r\n"); },
         "data/sec/0/secret400.dat, record 2: column 0 to 29, row 0 to 19, look 0 to 43"},
        {"a false wall's look beyond the sheet", [] { WriteFile("data/sec/1/secret001.dat", "1,3,4,44\r\n"); },
         "data/sec/1/secret001.dat, record 1: column 0 to 29, row 0 to 19, look 0 to 43"},
        {"a secret of no known kind", [] { WriteFile("data/sec/0/secret001.dat", "2,3,4,0\r\n"); },
         "data/sec/0/secret001.dat, record 1: kind 2 is neither a shard (0) nor a false wall (1)"},
        {"a false wall the player cannot pass", [] { WriteFile("data/sec/0/secret001.dat", "1,3,12,2\r\n"); },
         "data/sec/0/secret001.dat, record 1: a false wall over a cell that is not empty"},
        {"a shard inside the floor", [] { WriteFile("data/sec/1/secret002.dat", "0,3,11,0\r\n"); },
         "data/sec/1/secret002.dat, record 1: a shard inside a solid cell"},
        {"more shards than the finds keep",
         [] {
             std::string records;
             for (int k = 0; k < 9; ++k) records += "0," + std::to_string(k) + ",3,0\r\n";
             WriteFile("data/sec/0/secret002.dat", records);
         },
         "data/sec/0/secret002.dat: more than 8 shards"},
        {"a secrets file the game never reads", [] { WriteFile("data/sec/0/secrets002.dat", "0,3,4,0\r\n"); },
         "data/sec/0/secrets002.dat: a name the game never reads"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> errors = CheckShortOfRoutes(c.edit);
        EXPECT_TRUE(Has(errors, c.error)) << c.name << (errors.empty() ? "" : ", first: " + errors.front());
    }
}

// Each fault of the world's layout or story, planted in the sources.
TEST_F(WorldCheckTest, FindsWhatBreaksTheWorldOrTheStory) {
    struct Case {
        const char* name;
        const char* source;
        std::string from;
        std::string to;
        const char* error;
    };
    const std::vector<Case> cases{
        {"a gate to nowhere", "area002.map", "to 4 0 0", "to 4 0 5",
         "area 0 0 2 (EASY), gate to area 4 0 5: the target area is missing"},
        {"a gate above no floor", "area002.map", "gate 1 20 9", "gate 1 20 2",
         "gate to area 4 0 0: no floor inside its box"},
        {"an open edge with nothing beyond", "area400.map", "#_", "._",
         "area 4 0 0 (EASY), left edge: open, but no area lies beyond"},
        {"edges that do not meet", "area001.map", "@.........\n", "@........#\n",
         "area 0 0 1 (EASY), right edge: cell 10 does not match the next area"},
        {"a character in the air", "area002.map", "chara 0 12 11", "chara 0 12 8", "character 0: does not stand on a floor"},
        {"the ending's player over a hole", "area001.map", "#" + std::string(29, '_'),
         "#" + std::string(19, '_') + "." + std::string(9, '_'), "ending: the player at (1200, 630) has no floor"},
        {"a second character on stage 4", "area400.map", "chara 4 10 11", "chara 4 10 11\nchara 10 2 11",
         "stage 4 holds exactly one character, the last one"},
    };
    for (const Case& c : cases) {
        ResetSources();
        std::string& text = sources_[c.source];
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        text.replace(at, c.from.size(), c.to);
        const std::vector<std::string> errors = CheckShortOfRoutes();
        EXPECT_TRUE(Has(errors, c.error)) << c.name << (errors.empty() ? "" : ", first: " + errors.front());
    }
}

TEST_F(WorldCheckTest, FindsAStoryThatFallsBackOrStops) {
    struct Case {
        const char* name;
        const char* script;
        const char* text;  // empty: the script is missing
        const char* error;
    };
    const Case cases[] = {
        {"a talk that lowers progress", "cnv0_3", "2\r\n0\r\n", "EASY, progress 1: character 0 in area 0 0 2: data/cnv/cnv0_3.dat would lower progress to 0"},
        {"a script the game picks but nobody wrote", "cnv0_3", "", "plays data/cnv/cnv0_3.dat, which is missing"},
        {"no talk moves the story on", "cnv0_0", "0\r\nhello\r\n\r\n\r\n", "EASY, progress 0: the story stops"},
    };
    for (const Case& c : cases) {
        const std::string script = std::string("data/cnv/") + c.script + ".dat";
        const std::string text = c.text;
        const std::vector<std::string> errors = CheckShortOfRoutes([&] {
            if (text.empty()) {
                std::filesystem::remove(script);
            } else {
                WriteFile(script, text);
            }
        });
        EXPECT_TRUE(Has(errors, c.error)) << c.name << (errors.empty() ? "" : ", first: " + errors.front());
    }
}

// A player standing at a start point (area 4 0 0 starts at (210, 630)) is not
// reached by the game's own moving objects within the proven frames; a
// crossing body drifts towards the player's height, so only one setting out
// far enough below it stays clear of the start.
TEST_F(WorldCheckTest, FindsAnObjectThatReachesAStartPoint) {
    const std::string reached = "area 4 0 0 (EASY): an object reaches the player standing at the start point";
    struct Case {
        const char* name;
        const char* object;
        bool reaches;
    };
    const Case cases[] = {
        {"a body crossing at the start's height", "object 31 10 0", true},
        {"a body crossing from the left", "object -2 10 0", true},
        {"a body setting out far below", "object 31 19 0", false},
    };
    for (const Case& c : cases) {
        ResetSources();
        sources_["area400.map"] = "area 4 0 0\neasy\n" + Grid(true, true, 3) + c.object + "\nhard like easy\n" +
                                  "chara 4 10 11\n";
        EXPECT_EQ(Has(CheckShortOfRoutes(), reached), c.reaches) << c.name;
    }
}

// Water on a stage shows: its tile sheet draws the water cells its maps use,
// or, on the stages with the water overlay, the overlay draws open water.
TEST_F(WorldCheckTest, FindsWaterThatDrawsNothing) {
    const std::string solidRow(30, '#');
    const std::string withPool = "#####~~~~" + std::string(21, '#');
    struct Case {
        const char* name;
        const char* source;
        std::vector<int> drawnCells;  // of the stage's sheet
        bool overlayDraws;
        const char* error;  // empty: no water error
    };
    const Case cases[] = {
        {"stage 4, open water clear in the sheet", "area400.map", {2, 3}, true,
         "stage 4: water cell 1 draws nothing in data/img/mapchip4.png"},
        {"stage 4, open water drawn", "area400.map", {1, 2}, false, ""},
        {"stage 0, the overlay draws open water", "area001.map", {2}, true, ""},
        {"stage 0, neither the sheet nor the overlay", "area001.map", {2}, false,
         "stage 0: water cell 1 draws nothing in data/img/mapchip0.png"},
    };
    for (const Case& c : cases) {
        ResetSources();
        std::string& text = sources_[c.source];
        text.replace(text.find(solidRow), solidRow.size(), withPool);
        const std::string stage = c.source[4] == '4' ? "4" : "0";
        const std::vector<std::string> errors = CheckShortOfRoutes([&] {
            WriteSheet("data/img/mapchip" + stage + ".png", 44, c.drawnCells);
            WriteSheet("data/img/waterblock.png", 1, c.overlayDraws ? std::vector<int>{0} : std::vector<int>{});
        });
        if (*c.error) {
            EXPECT_TRUE(Has(errors, c.error)) << c.name << (errors.empty() ? "" : ", first: " + errors.front());
        } else {
            EXPECT_FALSE(Has(errors, "draws nothing")) << c.name;
        }
    }
    ResetSources();
    sources_["area400.map"].replace(sources_["area400.map"].find(solidRow), solidRow.size(), withPool);
    const auto noSheets = [] { std::filesystem::remove_all("data/img"); };
    EXPECT_TRUE(Has(CheckShortOfRoutes(noSheets), "stage 4: holds water, but data/img/mapchip4.png does not load"));
}

// A grid of twenty rows: `rows` from the top, the rest solid.
std::string Rows(const std::vector<std::string>& rows) {
    std::string grid;
    for (std::size_t r = 0; r < 20; ++r) grid += (r < rows.size() ? rows[r] : std::string(30, '#')) + "\n";
    return grid;
}

// The square (0, 0, 1) with a wall on the left and a floor at row 11; `edit`
// changes its rows before they are written.
std::string Square(const std::function<void(std::vector<std::string>&)>& edit) {
    std::vector<std::string> rows(20, std::string(30, '#'));
    for (std::size_t r = 0; r < 11; ++r) rows[r] = "#" + std::string(29, '.');
    rows[10][20] = '@';
    rows[11] = "#" + std::string(29, '_');
    edit(rows);
    return Rows(rows);
}

// Places the game's own player can or cannot get to, and places it cannot get
// out of again: the story's talks on the abilities the progress grants, and
// every place reached leading back to the story. Each world is a test of its
// own, as trying its routes takes a sanitizer build many seconds.
struct ReachCase {
    std::string name;
    friend void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }
    std::map<std::string, std::string> sources;  // replaced or added
    const char* guideSets;                       // the progress the guide's first talk sets
    const char* error;                           // empty: the world passes
    bool waterShown = false;                     // every tile drawn, so water counts as water
};

std::vector<ReachCase> ReachCases() {
    const std::string ledgeArea = "area 4 0 0\neasy\n" + Rows({
        "#............................#", "#............................#", "#............................#",
        "#............................#", "#............................#", "#............................#",
        "#............................#", "#.......=======..............#", "#............................#",
        "#............................#", "#..@.........................#", "#____________________________#",
    }) + "hard like easy\nchara 4 10 7\n";
    const std::string closedRoom = "area 0 1 1\neasy\n" + Rows({
        "##########.###################", "#............................#", "#............................#",
        "#............................#", "#............................#", "#............................#",
        "#............................#", "#............................#", "#............................#",
        "#............................#", "#............................#", "#............................#",
        "#............................#", "#............................#", "#............................#",
        "#............................#", "#............................#", "#.......................@....#",
        "#____________________________#",
    }) + "hard like easy\n";
    const std::string laterRoom = "area 3 0 0\neasy\n" + Grid(true, true, 3) + "hard like easy\ngate 0 5 9 to 0 0 1\n";
    const std::string guideHouse = SmallestWorld().at("area002.map");
    // A pit two cells wide and `depth` deep at columns 5 and 6, `bottom` on the left of its floor.
    const auto pit = [](std::size_t depth, char bottom) {
        return [depth, bottom](std::vector<std::string>& rows) {
            for (std::size_t r = 11; r < 11 + depth; ++r) rows[r].replace(5, 2, "..");
            rows[11 + depth].replace(5, 2, std::string(1, bottom) + "_");
        };
    };
    // A lakeshore west of the guide's house, with the ending's floor: a pier over a lake
    // two cells deep, gaps to fall through, and by the far shore a stone at the surface.
    const auto lakeshore = [](const char* pier, const char* deeper, const char* bed) {
        std::vector<std::string> rows(10, "##" + std::string(28, '.'));
        rows.insert(rows.end(), {"##.........................@..", "#................../[_________",
                                 "#................./###########", pier, "###:~~~~~~~~~~~~~~~~&#########",
                                 deeper, bed});
        return "area 0 0 1\neasy\n" + Rows(rows) + "hard like easy\n";
    };
    // From the bed the stone is two cells up: a jump at its full height just makes it.
    const std::string oldLake = lakeshore("##]..======..========######%##", "###&~~~~~~~~~~~~~~~~&#%######%",
                                          "###&::::::::::::::::&#########");
    // A second stone a cell lower, and one gap a plain jump crosses.
    const std::string steppedLake = lakeshore("##]..======.=========######%##", "###&:~~~~~~~~~~~~~~~&#%######%",
                                              "###&&:::::::::::::::&#########");
    const auto shaft = [](std::vector<std::string>& rows) {
        for (std::size_t r = 11; r < 20; ++r) rows[r][10] = '.';
    };
    return {
        {"LedgeWithNoAbility", {{"area400.map", ledgeArea}}, "1",
         "EASY, progress 1: the story stops: no character the player can reach moves it on (out of the player's "
         "reach: character 4 in area 4 0 0)"},
        {"LedgeWithTheHighJump", {{"area400.map", ledgeArea}}, "4", ""},
        {"PitTwoCellsDeep", {{"area001.map", "area 0 0 1\neasy\n" + Square(pit(2, '_')) + "hard like easy\n"}}, "1",
         "EASY, progress 0 (ability level 0): area 0 0 1, standing on column 5, row 13; column 6, row 13: stranded"},
        {"PitOneCellDeep", {{"area001.map", "area 0 0 1\neasy\n" + Square(pit(1, '_')) + "hard like easy\n"}}, "1",
         ""},
        {"PitWithSpikes", {{"area001.map", "area 0 0 1\neasy\n" + Square(pit(3, '^')) + "hard like easy\n"}}, "1",
         ""},
        {"VillageLakeLeftOnlyByAFullJump", {{"area001.map", oldLake}}, "1",
         "only a jump at its full height or steered at a set moment gets out; in the village a plain jump "
         "must do",
         true},
        {"VillageLakeWithASecondStone", {{"area001.map", steppedLake}}, "1", "", true},
        {"DropIntoAClosedRoom",
         {{"area001.map", "area 0 0 1\neasy\n" + Square(shaft) + "hard like easy\n"}, {"area011.map", closedRoom}},
         "1", "EASY, progress 0 (ability level 0): area 0 1 1, standing on column 1, row 18; column 2, row 18; "
              "column 3, row 18 and 25 more: stranded, no way back to character 0 in area 0 0 2 or the guide, not "
              "even by dying"},
        {"AreaBehindAGateOpenAfterTheEnding",
         {{"area002.map", guideHouse + "gate 7 5 9 to 3 0 0\n"}, {"area300.map", laterRoom}}, "1",
         "EASY: area 3 0 0 is never within the player's reach before the ending"},
        {"AreaBehindAnOpenGate", {{"area002.map", guideHouse + "gate 0 5 9 to 3 0 0\n"}, {"area300.map", laterRoom}},
         "1", ""},
    };
}

class WorldReachTest : public WorldCheckTest, public testing::WithParamInterface<ReachCase> {};

TEST_P(WorldReachTest, FindsWhereThePlayerCannotGoOrGetOut) {
    const ReachCase& c = GetParam();
    for (const auto& [name, text] : c.sources) sources_[name] = text;
    scripts_["cnv0_0"] = std::string("0\r\nhello\r\n\r\n\r\n2\r\n") + c.guideSets + "\r\n";
    scripts_["cnv0_4"] = "0\r\ngo on\r\n\r\n\r\n";
    const std::vector<std::string> errors = c.waterShown ? Check(DrawEveryTile) : Check();
    if (*c.error) {
        EXPECT_TRUE(Has(errors, c.error)) << (errors.empty() ? "" : "first: " + errors.front());
    } else {
        EXPECT_TRUE(errors.empty()) << "first: " << errors.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldReachTest, testing::ValuesIn(ReachCases()),
                         [](const testing::TestParamInfo<ReachCase>& info) { return info.param.name; });

// Shards over the village square's open floor (row 11): one the player walks
// through, one a plain jump's arc touches, one only the air jump or the high
// jump reaches, one out of every reach. The guide's talk takes the story from
// progress 0 to 4, which grants both. The rules of the shipped world's design
// (each stage's count, the areas' three heights) are kept apart.
TEST_F(WorldCheckTest, FindsWhenEachShardIsTakenAndWhetherItWaits) {
    sources_["area001.map"] = "area 0 0 1\neasy\n" + Grid(true, false, 20) +
                              "shard 10 10\nshard 12 9\nshard 14 8\nshard 6 1\nhard like easy\n";
    scripts_["cnv0_0"] = "0\r\nhello\r\n\r\n\r\n2\r\n4\r\n";
    scripts_["cnv0_4"] = "0\r\ngo on\r\n\r\n\r\n";
    Compile();
    const world_check::Checked checked = world_check::CheckAll();
    const std::vector<std::string> shards(checked.shards.begin(), checked.shards.begin() + 4);
    EXPECT_EQ(shards, (std::vector<std::string>{
                          "EASY area 0 0 1, shard 0 (column 10, row 10): area at progress 0, shard at 0",
                          "EASY area 0 0 1, shard 1 (column 12, row 9): area at progress 0, shard at 0",
                          "EASY area 0 0 1, shard 2 (column 14, row 8): area at progress 0, shard at 4, later",
                          "EASY area 0 0 1, shard 3 (column 6, row 1): area at progress 0, shard never reached",
                      }));
    EXPECT_TRUE(Has(checked.shards, "HARD stage 0: 4 of 2 shards, 1 later"));
    EXPECT_EQ(checked.errors, (std::vector<std::string>{
                                  "EASY area 0 0 1, shard 3 (column 6, row 1): the player's box never touches it, at any progress",
                                  "HARD area 0 0 1, shard 3 (column 6, row 1): the player's box never touches it, at any progress",
                              }));
    EXPECT_TRUE(Has(checked.design, "EASY stage 0: 4 shards placed; it holds 2"));
    EXPECT_TRUE(Has(checked.design, "HARD stage 1: 0 shards wait for a later ability"));
    EXPECT_TRUE(Has(checked.heights, "area 4 0 0: EASY 1 height (rows 11) at progress 4; HARD 1 height (rows 11) at progress 4"));
    EXPECT_TRUE(Has(checked.design, "area 4 0 0, HARD 1 height (rows 11) at progress 4: an area outside the village has at least three"));
    EXPECT_FALSE(Has(checked.design, "area 0 0 1")) << "the village may lie flat";
}

// The finds keep a shard by its area and number, and a continued game may
// change difficulty: an area holds as many shards on either.
TEST_F(WorldCheckTest, AnAreaHoldsAsManyShardsOnEitherDifficulty) {
    sources_["area001.map"] = "area 0 0 1\neasy\n" + Grid(true, false, 20) + "shard 10 10\nhard\n" +
                              Grid(true, false, 20);
    Compile();
    EXPECT_TRUE(Has(world_check::CheckAll().errors,
                    "area 0 0 1: 1 shards on EASY, 0 on HARD; a continued game may change difficulty"));
}

// A shard on a pillar's top, four cells over the floor: only the high jump
// lands there. Standing there must not be credited to the next place tried
// at a lower level (the trial once took the touch where the last move ended).
TEST_F(WorldCheckTest, AShardWhereOnlyAnAbilityLandsWaitsForIt) {
    sources_["area001.map"] = "area 0 0 1\neasy\n" + Square([](std::vector<std::string>& rows) {
        for (std::size_t r = 7; r <= 10; ++r) rows[r].replace(15, 3, "ooo");
    }) + "shard 16 6\nhard like easy\n";
    scripts_["cnv0_0"] = "0\r\nhello\r\n\r\n\r\n2\r\n4\r\n";
    scripts_["cnv0_4"] = "0\r\ngo on\r\n\r\n\r\n";
    Compile();
    const world_check::Checked checked = world_check::CheckAll();
    EXPECT_TRUE(Has(checked.shards, "EASY area 0 0 1, shard 0 (column 16, row 6): area at progress 0, shard at 4, later"));
    EXPECT_TRUE(Has(checked.shards, "HARD area 0 0 1, shard 0 (column 16, row 6): area at progress 0, shard at 4, later"));
}

// Rows stood on, grouped into heights: a stair of one-cell steps is one
// height however far it climbs; two cells apart make two.
TEST(StandingHeights, GroupsRowsLessThanTwoCellsApart) {
    struct Case {
        std::vector<int> rows;
        std::vector<std::pair<int, int>> bands;
    };
    const Case cases[] = {
        {{}, {}},
        {{11, 11, 11}, {{11, 11}}},
        {{17, 16}, {{16, 17}}},
        {{17, 15}, {{15, 15}, {17, 17}}},
        {{17, 10, 16, 15, 14, 13, 12, 11}, {{10, 17}}},
        {{3, 9, 8, 17, 13}, {{3, 3}, {8, 9}, {13, 13}, {17, 17}}},
    };
    for (const Case& c : cases) EXPECT_EQ(heights::Bands(c.rows), c.bands);
}

// The world the build ships keeps every rule.
TEST_F(WorldCheckTest, TheShippedWorldPasses) {
#if defined(__SANITIZE_ADDRESS__)
    // Every build already runs world_check over the shipped world; under the sanitizers its
    // trial of every route takes many minutes, and the small worlds above cover the same code.
    GTEST_SKIP() << "the build's own world check covers the shipped world";
#endif
    LinkRealData();
    const world_check::Checked checked = world_check::CheckAll();
    EXPECT_TRUE(checked.errors.empty()) << checked.errors.front();
    EXPECT_TRUE(checked.design.empty()) << checked.design.front();
    EXPECT_FALSE(checked.world.areas.empty());
}

}  // namespace
