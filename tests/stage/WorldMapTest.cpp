#include "stage/WorldMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixture.h"

namespace {

using world_map::ReadStageMap;
using world_map::StageMap;

// A room walled all round but where `open` says: "l", "r", "t", "b" open the
// whole of that side; a number after a letter opens one cell of it, "r5"
// row 5 of the right wall.
AreaSpec Room(const std::vector<std::string>& open = {}) {
    AreaSpec spec;
    for (int row = 0; row < 20; ++row) spec.rows[row] = "#" + std::string(28, '.') + "#";
    spec.rows[0] = spec.rows[19] = std::string(30, '#');
    for (const std::string& side : open) {
        const int only = side.size() > 1 ? std::stoi(side.substr(1)) : -1;
        for (int i = 0; i < (side[0] == 'l' || side[0] == 'r' ? 20 : 30); ++i) {
            if (only >= 0 && i != only) continue;
            if (side[0] == 'l') spec.rows[i][0] = '.';
            if (side[0] == 'r') spec.rows[i][29] = '.';
            if (side[0] == 't') spec.rows[0][static_cast<std::size_t>(i)] = '.';
            if (side[0] == 'b') spec.rows[19][static_cast<std::size_t>(i)] = '.';
        }
    }
    return spec;
}

class WorldMapTest : public GameTest {
protected:
    static void Area(int difficulty, int stage, int row, int column, const AreaSpec& spec) {
        WriteFile("data/stg/" + std::to_string(difficulty) + "/area" + std::to_string(stage) +
                      std::to_string(row) + std::to_string(column) + ".dat",
                  AreaText(spec));
    }
};

struct WayCase {
    const char* name;
    AreaSpec left;  // area (1, 0, 0); its neighbour is (1, 0, 1)
    AreaSpec right;
    bool way;
    int first = 0;
    int last = 0;
};

// A way needs both sides open at the same cells; it runs where they are.
TEST_F(WorldMapTest, ASideWayNeedsBothEdgesOpenAtTheSameCells) {
    AreaSpec slope = Room({"r"});
    slope.rows[7][29] = '/';  // a slope closes a cell like a wall
    const WayCase cases[] = {
        {"BothOpen", Room({"r"}), Room({"l"}), true, 0, 19},
        {"OneCellMatches", Room({"r5", "r9"}), Room({"l9", "l12"}), true, 9, 9},
        {"OnlyOneSideOpen", Room({"r"}), Room({}), false},
        {"OpenAtOtherCells", Room({"r5"}), Room({"l6"}), false},
        {"SlopeCloses", slope, Room({"l7"}), false},
    };
    for (const WayCase& c : cases) {
        Area(0, 1, 0, 0, c.left);
        Area(0, 1, 0, 1, c.right);
        const StageMap map = ReadStageMap(0, 1, 0);
        ASSERT_EQ(map.areas.size(), 2u) << c.name;
        ASSERT_EQ(map.ways.size(), c.way ? 1u : 0u) << c.name;
        if (!c.way) continue;
        EXPECT_EQ(map.ways[0].row, 0) << c.name;
        EXPECT_EQ(map.ways[0].column, 0) << c.name;
        EXPECT_FALSE(map.ways[0].down) << c.name;
        EXPECT_EQ(map.ways[0].first, c.first) << c.name;
        EXPECT_EQ(map.ways[0].last, c.last) << c.name;
    }
}

TEST_F(WorldMapTest, FloorsJoinRowsAndOnlyExistingAreasCount) {
    Area(0, 2, 3, 4, Room({"b10", "b11", "r5"}));  // its right neighbour is missing
    Area(0, 2, 4, 4, Room({"t"}));
    Area(1, 2, 9, 9, Room());  // the other difficulty's
    const StageMap map = ReadStageMap(0, 2, 0);
    ASSERT_EQ(map.areas.size(), 2u);
    EXPECT_NE(map.Find(3, 4), nullptr);
    EXPECT_NE(map.Find(4, 4), nullptr);
    EXPECT_EQ(map.Find(9, 9), nullptr);
    ASSERT_EQ(map.ways.size(), 1u);
    EXPECT_TRUE(map.ways[0].down);
    EXPECT_EQ(map.ways[0].first, 10);
    EXPECT_EQ(map.ways[0].last, 11);
}

// The stage cannot enter an area whose grid is damaged, so the map has none there.
TEST_F(WorldMapTest, AnAreaWhoseGridDoesNotReadIsNotThere) {
    std::string text = AreaText(Room({"l"}));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"ShortGrid", text.substr(0, text.size() / 2)},
        {"NoStart", "start\r\n" + text.substr(text.find('\n') + 1)},
        {"Empty", ""},
    };
    for (const auto& c : cases) {
        Area(0, 3, 0, 0, Room({"r"}));
        WriteFile("data/stg/0/area301.dat", c.bytes);
        const StageMap map = ReadStageMap(0, 3, 0);
        EXPECT_EQ(map.areas.size(), 1u) << c.name;
        EXPECT_TRUE(map.ways.empty()) << c.name;
    }
}

TEST_F(WorldMapTest, ListsWhoLivesThereTheGatesOpenedAndTheShardsHidden) {
    Area(1, 0, 0, 2, Room());
    WriteFile("data/chr/chara002.dat", "0,900,660,0\r\n12,300,660,1\r\n");
    WriteFile("data/arc/architecture002.dat",
              "1,1500,480,1,0,0\r\n5,1560,480,2,0,0\r\n0,60,480,0,9,0\r\n");
    // Kind 1 is a false wall, not a shard; a shard out of range is not placed
    // but keeps its number, as the stage numbers them; a line that does not
    // parse is no shard at all.
    WriteFile("data/sec/1/secret002.dat",
              "0,3,4,0\r\n1,5,5,2\r\n0,30,4,0\r\n0,2,20,0\r\n0,2,2,44\r\nbad\r\n0,29,19,0\r\n");
    WriteFile("data/sec/0/secret002.dat", "0,3,4,0\r\n");
    const StageMap map = ReadStageMap(1, 0, 4);
    const world_map::Area* area = map.Find(0, 2);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->charas, (std::vector<int>{0, 12}));
    ASSERT_EQ(area->gates.size(), 2u) << "the gate that needs progress 5 is not open yet";
    EXPECT_EQ(area->gates[0].x, 1500);
    EXPECT_EQ(area->gates[0].stage, 1);
    EXPECT_EQ(area->gates[1].row, 9);
    EXPECT_EQ(area->shards, (std::vector<int>{0, 4}));
}

// The finds keep eight shards an area; the stage places no ninth.
TEST_F(WorldMapTest, NoShardBeyondWhatTheFindsKeep) {
    Area(0, 1, 2, 3, Room());
    std::string lines;
    for (int i = 0; i < 10; ++i) lines += "0," + std::to_string(i) + ",4,0\r\n";
    WriteFile("data/sec/0/secret123.dat", lines);
    EXPECT_EQ(ReadStageMap(0, 1, 0).areas[0].shards, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(WorldMapTest, AStageWithoutAreasOrSecretsReadsEmpty) {
    Area(0, 4, 0, 0, Room());
    EXPECT_TRUE(ReadStageMap(0, 1, 9).areas.empty());
    const StageMap map = ReadStageMap(0, 4, 9);
    ASSERT_EQ(map.areas.size(), 1u);
    EXPECT_TRUE(map.areas[0].shards.empty());
    EXPECT_TRUE(map.areas[0].charas.empty());
    EXPECT_TRUE(map.areas[0].gates.empty());
}

}  // namespace
