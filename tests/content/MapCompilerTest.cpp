/*
 * Drives the map compiler from text sources to the game's data files. Read writes a source, parses
 * it into the fixture's world_, checks the world as a whole and returns the errors raised.
 * map_writer::WriteWorld then writes every area in world_ under a data folder. world_ keeps what
 * earlier Read calls added, so a second source adds areas beside the first, and the case loop must
 * reset it between cases. Grid and Draw build the 20-row, 30-column drawings the sources hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MapSource.h"
#include "MapWriter.h"
#include "support/GameTest.h"

namespace {

// A grid of 20 rows: floor at row 11, the start above it at column `start`.
std::string Grid(int start = 4, const std::string& row11 = std::string(30, '_')) {
    std::string grid;
    for (int r = 0; r < 20; ++r) {
        // Rows 0 to 10 are open '.', rows 12 to 19 solid '#', and row 11 is replaced by `row11`. A
        // row11 of the wrong width or with a bad cell is how the error cases below are drawn.
        std::string row(30, r > 11 ? '#' : '.');
        if (r == 11) row = row11;
        // The start sits on row 10, directly above the floor row, so Grid(4) places '@' at column
        // 4 of row 10.
        if (r == 10) row[static_cast<std::size_t>(start)] = '@';
        grid += row + "\n";
    }
    return grid;
}

// `grid` with the cell at (column, row) drawn as `symbol`.
std::string Draw(std::string grid, int column, int row, char symbol) {
    // Each row takes 31 characters with its newline, so the cell (9, 11) is at 31 * 11 + 9 = 350.
    grid[static_cast<std::size_t>(31 * row + column)] = symbol;
    return grid;
}

class MapCompilerTest : public GameTest {
protected:
    // Reads `text` as the source file "area.map"; the errors it raises.
    std::vector<std::string> Read(const std::string& text) {
        WriteFile("area.map", text);
        std::vector<std::string> errors;
        // ReadSource only appends to world_ and errors. CheckWhole then looks across everything
        // read so far, which is how an area with no hard grid, or one read twice, is reported
        // without a line number.
        map_source::ReadSource("area.map", world_, errors);
        map_source::CheckWhole(world_, errors);
        return errors;
    }

    // Outlives each Read call, so areas accumulate until a test assigns {}.
    map_source::World world_;
};

TEST_F(MapCompilerTest, WritesTheFilesInTheGamesFormats) {
    const std::vector<std::string> errors =
        Read("area 1 2 3\neasy\n" + Grid(4, "..<>__________________________") + "object 5 10 7\n" +
             "hard like easy\nobject 31 4 0\n\n# shared\nchara 12 6 11 mirrored\ngate 5 8 9 to 0 0 3\n");
    ASSERT_TRUE(errors.empty()) << errors.front();
    std::vector<std::string> writeErrors;
    ASSERT_TRUE(map_writer::WriteWorld(world_, "data", writeErrors));

    // Easy and hard grids land in folders 0 and 1. This checks only the header line, one grid row
    // and the line count: 21 line ends, which is the header plus 20 grid rows.
    const std::string area = ReadFile("data/stg/0/area123.dat");
    EXPECT_EQ(area.substr(0, area.find('\n') + 1), "270 630\r\n");
    EXPECT_NE(area.find("\r\n  0,  0, 42, 40, 20, 20,"), std::string::npos);
    EXPECT_EQ(std::count(area.begin(), area.end(), '\n'), 21);
    EXPECT_EQ(ReadFile("data/stg/1/area123.dat"), area);
    // Positions scale by 60 per cell: object 5 10 7 gives 5*60 = 300 and 10*60 = 600, with 7
    // carried as is. The hard object 31 4 0 gives 1860 and 240.
    EXPECT_EQ(ReadFile("data/obj/0/object123.dat"), "300,600,7\r\n");
    EXPECT_EQ(ReadFile("data/obj/1/object123.dat"), "1860,240,0\r\n");
    // The kind 12 is kept, column 6 and row 11 become 360 and 660, and "mirrored" becomes 1.
    EXPECT_EQ(ReadFile("data/chr/chara123.dat"), "12,360,660,1\r\n");
    // Only the gate's own cell is scaled (8 and 9 become 480 and 540). The need 5 and the
    // destination 0 0 3 after "to" are copied unscaled.
    EXPECT_EQ(ReadFile("data/arc/architecture123.dat"), "5,480,540,0,0,3\r\n");
}

TEST_F(MapCompilerTest, WritesShardsThenFalseWallsDrawnAsTheFillBesideThem) {
    std::string grid = Grid();
    grid = Draw(grid, 0, 12, 'H');   // the grid's edge on its left, deep fill on its right
    grid = Draw(grid, 1, 12, 'D');
    grid = Draw(grid, 9, 11, 'H');   // living tops (no plain fill) on both sides, mossy brick below
    grid = Draw(grid, 9, 12, 'b');
    grid = Draw(grid, 20, 3, 'H');   // alone in the air
    grid = Draw(grid, 21, 3, 'H');   // beside a false wall, above a brick
    grid = Draw(grid, 21, 4, 'B');
    grid = Draw(grid, 15, 11, '/');  // a slope beside: not a fill, so the stones below are worn
    grid = Draw(grid, 16, 11, 'H');
    grid = Draw(grid, 16, 12, '%');
    // The shards are listed out of grid order to show that they keep source order in the output.
    // Because "hard like easy" copies them, both difficulties write the same secret file.
    ASSERT_TRUE(Read("area 1 2 3\neasy\n" + grid + "shard 20 2\nshard 3 5\nshard 0 12\nhard like easy\n").empty());
    // A second area read into the same world_. Its hard grid is drawn anew, so the easy shard 5 5
    // stays with the easy grid only.
    const std::vector<std::string> errors = Read("area 1 2 4\neasy\n" + Grid() + "shard 5 5\nhard\n" + Grid());
    ASSERT_TRUE(errors.empty()) << errors.front();
    std::vector<std::string> writeErrors;
    ASSERT_TRUE(map_writer::WriteWorld(world_, "data", writeErrors));

    const std::string secrets = ReadFile("data/sec/0/secret123.dat");
    EXPECT_EQ(secrets,
              "0,20,2,0\r\n0,3,5,0\r\n0,0,12,0\r\n"
              "1,20,3,2\r\n1,21,3,6\r\n1,9,11,8\r\n1,16,11,4\r\n1,0,12,18\r\n");
    EXPECT_EQ(ReadFile("data/sec/1/secret123.dat"), secrets);
    const std::string area = ReadFile("data/stg/0/area123.dat");
    // Row 11 has its false wall at column 9, written as 0 among the floor's 20s.
    EXPECT_NE(area.find("\r\n 20, 20, 20, 20, 20, 20, 20, 20, 20,  0, 20,"), std::string::npos)
        << "a false wall is open air in the area grid";
    // Row 12 starts with the false wall at column 0 as 0, the 'D' at column 1 as 18, then a plain
    // '#'.
    EXPECT_NE(area.find("\r\n  0, 18,  2,"), std::string::npos);

    EXPECT_EQ(ReadFile("data/sec/0/secret124.dat"), "0,5,5,0\r\n");
    EXPECT_FALSE(std::filesystem::exists("data/sec/1/secret124.dat")) << "a hard grid drawn anew has its own shards";
}

// Only generated kinds of file are removed before writing: the stale stg and sec files go, while
// data/img is left in place.
TEST_F(MapCompilerTest, ClearsWhatAnEarlierBuildLeft) {
    WriteFile("data/sec/0/secret999.dat", "stale");
    WriteFile("data/stg/0/area999.dat", "stale");
    WriteFile("data/img/keep.png", "art");
    ASSERT_TRUE(Read("area 0 0 0\neasy\n" + Grid() + "hard like easy\n").empty());
    std::vector<std::string> errors;
    ASSERT_TRUE(map_writer::WriteWorld(world_, "data", errors));
    EXPECT_FALSE(std::filesystem::exists("data/stg/0/area999.dat"));
    EXPECT_FALSE(std::filesystem::exists("data/sec/0/secret999.dat"));
    EXPECT_TRUE(std::filesystem::exists("data/stg/0/area000.dat"));
    EXPECT_TRUE(std::filesystem::exists("data/img/keep.png"));
}

TEST_F(MapCompilerTest, NamesTheLineOfEachMistake) {
    struct Case {
        std::string source;
        std::string error;
    };
    const std::string easy = "area 1 0 0\neasy\n" + Grid();
    const std::vector<Case> cases{
        {"area 1 0 12\n", "area.map:1: area numbers are single digits"},
        {"easy\n" + Grid(), "area.map:1: 'area' must come first"},
        {"area 1 0 0\neasy\n" + Grid(4, std::string(29, '_')), "area.map:14: a grid row is 30 cells wide"},
        {"area 1 0 0\neasy\n" + Grid(4, "Q" + std::string(29, '_')), "area.map:14: unknown cell 'Q'"},
        {"area 1 0 0\neasy\n" + Grid(4, "@" + std::string(29, '_')), "area.map:22: a grid has exactly one start '@'"},
        {easy + "hard like hard\n", "area.map:23: only 'hard like easy', after the easy grid"},
        {"area 0 0 0\neasy\n" + Grid() + "object 3 4 0\nhard like easy\n", "area.map:23: the village has no objects"},
        {easy + "hard like easy\nchara 10 4\n", "area.map:24: a number is missing"},
        {easy + "hard like easy\ngate 0 1 2 3 4 5\n", "area.map:24: a gate reads: gate NEED COLUMN ROW to STAGE ROW COLUMN"},
        {easy + "hard like easy\nportal 1\n", "area.map:24: unknown word 'portal'"},
        {easy, "area.map: area 1 0 0 has no hard grid"},
        {"area 1 0 0\neasy\n" + Grid() + "easy\n" + Grid() + "hard like easy\n", "area.map:23: this layout is drawn twice"},
        {"area 1 0 0\nshard 3 4\n", "area.map:2: shards follow the grid they belong to"},
        {easy + "shard 3\n", "area.map:23: a number is missing"},
        {easy + "shard 30 4\n", "area.map:23: a shard lies in the grid: column 0 to 29, row 0 to 19"},
        {easy + "shard 3 -1\n", "area.map:23: a shard lies in the grid: column 0 to 29, row 0 to 19"},
        {easy + "shard 3 11\n", "area.map:23: a shard hangs in an open cell, not in a solid one"},
        {easy + "shard 3 19\n", "area.map:23: a shard hangs in an open cell, not in a solid one"},
        {easy + "shard 3 4\nshard 3 4\n", "area.map:24: two shards hang in one cell"},
        {easy + "shard 0 0\nshard 1 0\nshard 2 0\nshard 3 0\nshard 4 0\nshard 5 0\nshard 6 0\nshard 7 0\nshard 8 0\n",
         "area.map:31: an area holds at most 8 shards"},
        {easy + "shard 3 4\nhard like easy\nshard 5 4\n",
         "area.map:25: 'hard like easy' keeps the easy shards; draw the hard grid to place others"},
    };
    for (const Case& c : cases) {
        // world_ is reset so each case starts from an empty world and no case trips over the areas
        // another left behind.
        world_ = {};
        const std::vector<std::string> errors = Read(c.source);
        ASSERT_FALSE(errors.empty()) << c.error;
        EXPECT_EQ(errors.front(), c.error);
    }
}

TEST_F(MapCompilerTest, AnAreaDrawnInTwoFilesIsRefused) {
    ASSERT_TRUE(Read("area 2 0 1\neasy\n" + Grid() + "hard like easy\n").empty());
    // The same area read a second time into the same world_ is refused by CheckWhole. Exactly one
    // error is raised, and it carries no line number.
    const std::vector<std::string> errors = Read("area 2 0 1\neasy\n" + Grid() + "hard like easy\n");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "area.map: area 2 0 1 is drawn twice");
}

}  // namespace
