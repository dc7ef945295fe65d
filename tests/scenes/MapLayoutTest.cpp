/*
 * Checks LayOutStage, which turns a StageMap and the player's finds into boxes for areas, ways
 * between them, marks and dots, all as screen rectangles inside MapLayout::Region. Most tests
 * build the small stage below, record visits, meetings and shards in the Finds singleton, lay the
 * stage out from a MapPlace of stage, row and column, and then pick boxes and marks back out with
 * the fixture's helpers. An area that is neither visited nor the player's own gets no box, and its
 * people and shards are not shown.
 */
#include "scenes/MapLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/GameTest.h"

namespace {

using Kind = MapLayout::MarkKind;
using world_map::StageMap;

// Stage 1 of a small world:
//   (0,0) == (0,1) == (0,2)
//              ||
//            (1,1)          and, three rows down, (4,0) alone
// (0,0) holds two people and a gate to stage 0; (0,1) shards 0, 1 and 3 (2
// lies off its grid) and a gate down to (4,0); (1,1) a gate to stage 3.
StageMap SmallStage() {
    StageMap map;
    map.stage = 1;
    // Each area lists its row, column, gates, people and shard numbers. A gate gives x and y in
    // the area's own units, 60 to a grid cell, then the stage, row and column it leads to; so the
    // gate of (0, 1) leads to (4, 0) of this same stage.
    map.areas = {
        {0, 0, {{300, 480, 0, 0, 3}}, {10, 11}, {}},
        {0, 1, {{1500, 840, 1, 4, 0}}, {}, {0, 1, 3}},
        {0, 2, {}, {}, {}},
        {1, 1, {{900, 960, 3, 0, 0}}, {12}, {0}},
        {4, 0, {}, {}, {}},
    };
    // Each way gives the area it leaves, whether it goes down rather than right, and the first and
    // last open row or column of that edge. The first opens (0, 0) to (0, 1) on rows 16 to 18, the
    // second opens (0, 1) to (0, 2), and the last opens (0, 1) down to (1, 1) on columns 12 and
    // 13.
    map.ways = {{0, 0, false, 16, 18}, {0, 1, false, 16, 18}, {0, 1, true, 12, 13}};
    return map;
}

class MapLayoutTest : public GameTest {
protected:
    Finds& finds() { return Finds::GetInstance(); }
    // The default place is stage 1, area (0, 1), which gets a box whatever the finds hold.
    MapLayout LayOut(MapPlace here = {1, 0, 1}) { return LayOutStage(SmallStage(), finds(), here); }

    // Returns null when the area got no box; the tests dereference the result only for areas they
    // have made visible.
    static const MapLayout::Box* BoxAt(const MapLayout& layout, int row, int column) {
        for (const auto& box : layout.boxes) {
            if (box.place.row == row && box.place.column == column) return &box;
        }
        return nullptr;
    }
    static std::vector<MapLayout::Mark> Marks(const MapLayout& layout, Kind kind) {
        std::vector<MapLayout::Mark> marks;
        for (const auto& mark : layout.marks) {
            if (mark.kind == kind) marks.push_back(mark);
        }
        return marks;
    }
    // Half-open: a point on the right or bottom edge counts as outside.
    static bool Inside(const MapRect& box, int x, int y) {
        return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
    }
};

// Only what the player has seen: the area he stands in counts, whatever the
// finds say; ways into areas not yet visited are stubs.
TEST_F(MapLayoutTest, BoxesForVisitedAreasAndStubsTowardsTheOthers) {
    // Each case gives the visited areas, the player's place, the boxes expected in row-then-column
    // order, and counts of full ways and stubs. In OnlyWhereHeStands only (0, 1) has a box, so all
    // three ways touching it are stubs; in StandingInAnotherStage only (0, 2) has a box, and its
    // way towards (0, 1) is a stub.
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> visited;
        MapPlace here;
        std::vector<std::pair<int, int>> boxes;
        int ways;
        int stubs;
    } cases[] = {
        {"OnlyWhereHeStands", {}, {1, 0, 1}, {{0, 1}}, 0, 3},
        {"TwoJoined", {{0, 0}}, {1, 0, 1}, {{0, 0}, {0, 1}}, 1, 2},
        {"AllTheRow", {{0, 0}, {0, 2}, {1, 1}}, {1, 0, 1}, {{0, 0}, {0, 1}, {0, 2}, {1, 1}}, 3, 0},
        {"StandingInAnotherStage", {{0, 2}}, {2, 0, 1}, {{0, 2}}, 0, 1},
    };
    for (const auto& c : cases) {
        // Finds is shared, so each case starts from nothing.
        finds().Clear();
        for (const auto& [row, column] : c.visited) finds().Visit(1, row, column);
        const MapLayout layout = LayOut(c.here);
        std::vector<std::pair<int, int>> boxes;
        for (const auto& box : layout.boxes) boxes.emplace_back(box.place.row, box.place.column);
        EXPECT_EQ(boxes, c.boxes) << c.name;
        const auto stubs = std::count_if(layout.ways.begin(), layout.ways.end(),
                                         [](const auto& w) { return w.stub; });
        // The full ways are all those that are not stubs.
        EXPECT_EQ(static_cast<int>(layout.ways.size() - stubs), c.ways) << c.name;
        EXPECT_EQ(stubs, c.stubs) << c.name;
        const auto here = Marks(layout, Kind::Here);
        // A Here mark appears only when the player stands in the stage being laid out.
        EXPECT_EQ(here.size(), c.here.stage == 1 ? 1u : 0u) << c.name;
        for (const auto& box : layout.boxes) {
            EXPECT_EQ(box.here, c.here.stage == 1 && box.place.row == c.here.row &&
                                    box.place.column == c.here.column)
                << c.name;
        }
    }
}

TEST_F(MapLayoutTest, BoxesStandByRowAndColumnInsideTheRegionWithEmptyRowsLeftOut) {
    // Some of these visits, such as (1, 0) and (4, 2), are cells with no area; they add no box.
    for (int row : {0, 1, 4}) {
        for (int column = 0; column < 3; ++column) finds().Visit(1, row, column);
    }
    const MapLayout layout = LayOut();
    const MapRect* a = &BoxAt(layout, 0, 0)->rect;
    const MapRect* b = &BoxAt(layout, 0, 1)->rect;
    const MapRect* below = &BoxAt(layout, 1, 1)->rect;
    const MapRect* far = &BoxAt(layout, 4, 0)->rect;
    EXPECT_EQ(a->y, b->y);
    // Neighbours in a row are exactly Gap apart, edge to edge, and the same holds down a column.
    EXPECT_EQ(b->x - (a->x + a->width), MapLayout::Gap);
    EXPECT_EQ(below->x, b->x);
    EXPECT_EQ(below->y - (b->y + b->height), MapLayout::Gap);
    // Rows 2 and 3 hold nothing: row 4 follows row 1, a little further down.
    EXPECT_EQ(far->y - (below->y + below->height), MapLayout::Gap + MapLayout::RowBreak);
    // Width to height is 3 to 2, the same as the 1800 by 1200 units that gate positions are scaled
    // from.
    EXPECT_EQ(a->width * 2, a->height * 3) << "an area's shape";
    const MapRect region = MapLayout::Region;
    // No box may spill out of the region on any side.
    for (const auto& box : layout.boxes) {
        EXPECT_GE(box.rect.x, region.x);
        EXPECT_GE(box.rect.y, region.y);
        EXPECT_LE(box.rect.x + box.rect.width, region.x + region.width);
        EXPECT_LE(box.rect.y + box.rect.height, region.y + region.height);
    }
}

// Ten rows and ten columns, the most area numbers can name, still fit.
TEST_F(MapLayoutTest, AFullGridOfAreasFitsTheRegion) {
    StageMap map;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            map.areas.push_back({row, column, {}, {}, {}});
            finds().Visit(0, row, column);
        }
    }
    // Every area is visited and the player stands at (9, 9), the last box in row-then-column
    // order.
    const MapLayout layout = LayOutStage(map, finds(), {0, 9, 9});
    ASSERT_EQ(layout.boxes.size(), 100u);
    const MapRect region = MapLayout::Region;
    const MapRect& last = layout.boxes.back().rect;
    EXPECT_LE(last.x + last.width, region.x + region.width);
    EXPECT_LE(last.y + last.height, region.y + region.height);
    EXPECT_GT(last.height, 0);
    // boxes[98] is (9, 8), so a positive gap before (9, 9) shows the columns do not run into one
    // another.
    EXPECT_GT(last.x, layout.boxes[98].rect.x + layout.boxes[98].rect.width) << "no two boxes meet";
}

// A way runs at the height of its opening, across the gap; a stub reaches
// half way from the visited side.
TEST_F(MapLayoutTest, WaysCrossTheGapWhereTheEdgeIsOpen) {
    finds().Visit(1, 0, 0);
    const MapLayout layout = LayOut();
    const MapRect& a = BoxAt(layout, 0, 0)->rect;
    const MapRect& b = BoxAt(layout, 0, 1)->rect;
    // Ways come out in the stage's order: (0, 0) to (0, 1), (0, 1) to (0, 2), then (0, 1) down to
    // (1, 1).
    ASSERT_EQ(layout.ways.size(), 3u);
    // (0, 0) and (0, 1) are both visited, so the first way is full and spans the whole gap.
    const MapRect& side = layout.ways[0].rect;
    EXPECT_FALSE(layout.ways[0].stub);
    EXPECT_EQ(side.x, a.x + a.width);
    EXPECT_EQ(side.width, MapLayout::Gap);
    // Open rows 16 to 18 have their centre 17.5 rows from the top of 20, and 17.5 / 20 = 35 / 40
    // of the height.
    EXPECT_EQ(side.y + side.height / 2, a.y + 35 * a.height / 40) << "rows 16 to 18 of 20";
    const MapRect& stubRight = layout.ways[1].rect;
    EXPECT_TRUE(layout.ways[1].stub);
    // (0, 2) is not visited, so this way starts at the right edge of (0, 1) and stops half way
    // across.
    EXPECT_EQ(stubRight.x, b.x + b.width);
    EXPECT_EQ(stubRight.width, MapLayout::Gap / 2);
    const MapRect& stubDown = layout.ways[2].rect;
    EXPECT_TRUE(layout.ways[2].stub);
    EXPECT_EQ(stubDown.y, b.y + b.height);
    EXPECT_EQ(stubDown.height, MapLayout::Gap / 2);
    // Columns 12 and 13 have their centre at column 13 of 30.
    EXPECT_EQ(stubDown.x + stubDown.width / 2, b.x + 13 * b.width / 30)
        << "columns 12 and 13 of 30";
}

TEST_F(MapLayoutTest, PeopleMetAndShardsFoundOrMissing) {
    const struct {
        const char* name;
        std::vector<int> met;
        std::vector<int> shardsTaken;  // of area (0, 1), by number
        int people;                    // marks in (0, 0)
        int found;
        int missing;
    } cases[] = {
        {"NothingYet", {}, {}, 0, 0, 3},
        {"OneOfTwoMet", {11, 12}, {}, 1, 0, 3},
        {"BothMet", {10, 11}, {}, 2, 0, 3},
        {"TwoShards", {}, {0, 3}, 0, 2, 1},
        {"TheNumberOfOneNotPlaced", {}, {0, 2}, 0, 1, 2},
        {"ANumberBeyondTheAreasShards", {}, {0, 5}, 0, 1, 2},
    };
    for (const auto& c : cases) {
        finds().Clear();
        finds().Visit(1, 0, 0);
        // Only person 11 stands in (0, 0); person 12 belongs to (1, 1), which has no box here, so
        // OneOfTwoMet sees a single mark.
        for (int chara : c.met) finds().Meet(chara);
        // Shard numbers are counted per area. Taking a number outside the area's list {0, 1, 3}
        // adds no found mark, so found plus missing stays three.
        for (int index : c.shardsTaken) finds().TakeShard(1, 0, 1, index);
        const MapLayout layout = LayOut();
        const MapRect& people = BoxAt(layout, 0, 0)->rect;
        const MapRect& shards = BoxAt(layout, 0, 1)->rect;
        const auto person = Marks(layout, Kind::Person);
        EXPECT_EQ(static_cast<int>(person.size()), c.people) << c.name;
        // Found and missing marks alike must lie inside their own area's box.
        for (const auto& mark : person) EXPECT_TRUE(Inside(people, mark.x, mark.y)) << c.name;
        const auto found = Marks(layout, Kind::Shard);
        const auto missing = Marks(layout, Kind::MissingShard);
        EXPECT_EQ(static_cast<int>(found.size()), c.found) << c.name;
        EXPECT_EQ(static_cast<int>(missing.size()), c.missing) << c.name;
        for (const auto& mark : found) EXPECT_TRUE(Inside(shards, mark.x, mark.y)) << c.name;
        for (const auto& mark : missing) EXPECT_TRUE(Inside(shards, mark.x, mark.y)) << c.name;
    }
}

TEST_F(MapLayoutTest, ShardsOfAnAreaNotVisitedStayHidden) {
    // A shard of (1, 1) is taken, but that area is never visited and the player stands in (0, 0).
    finds().TakeShard(1, 1, 1, 0);
    const MapLayout layout = LayOut({1, 0, 0});
    EXPECT_TRUE(Marks(layout, Kind::Shard).empty());
    EXPECT_TRUE(Marks(layout, Kind::MissingShard).empty());
}

// A gate into another stage names it; one within the stage is dotted to its
// target once the player has been there.
TEST_F(MapLayoutTest, GatesShowWhereTheyLead) {
    // With the player's (0, 1), three areas have boxes, each with one gate, and the gates come out
    // in area order.
    finds().Visit(1, 0, 0);
    finds().Visit(1, 1, 1);
    MapLayout layout = LayOut();
    auto gates = Marks(layout, Kind::Gate);
    ASSERT_EQ(gates.size(), 3u);
    const MapRect& first = BoxAt(layout, 0, 0)->rect;
    EXPECT_EQ(gates[0].leadsTo, 0);
    // The gate at (300, 480) is marked at the centre of its 60-unit cell, (330, 510), scaled from
    // the 1800 by 1200 area to the box.
    EXPECT_EQ(gates[0].x, first.x + 330 * first.width / 1800);
    EXPECT_EQ(gates[0].y, first.y + 510 * first.height / 1200);
    // A gate whose target lies in the stage being laid out has leadsTo -1.
    EXPECT_EQ(gates[1].leadsTo, -1) << "down to (4, 0), in this stage";
    EXPECT_EQ(gates[2].leadsTo, 3);
    // Dots appear only once the gate's target area has a box.
    EXPECT_TRUE(layout.dots.empty()) << "(4, 0) is not visited";

    finds().Visit(1, 4, 0);
    layout = LayOut();
    // More than three dots, the last within two spacings of the target box's centre.
    ASSERT_GT(layout.dots.size(), 3u);
    const MapRect& target = BoxAt(layout, 4, 0)->rect;
    const MapRect& last = layout.dots.back();
    EXPECT_NEAR(last.x, target.x + target.width / 2, 2 * MapLayout::DotSpacing);
    EXPECT_NEAR(last.y, target.y + target.height / 2, 2 * MapLayout::DotSpacing);
}

// Gates a cell apart, as by the village's pond, would cover one another at
// the map's scale: they stand apart, and inside their box, even at its edges.
TEST_F(MapLayoutTest, GatesSideBySideStandApartInsideTheirBox) {
    const struct {
        const char* name;
        std::vector<int> columns;  // of the gates, on one row
    } cases[] = {
        {"FourInARow", {20, 21, 22, 23}},
        {"AtTheRightWall", {26, 27, 28, 29}},
        {"AtTheLeftWall", {0, 1}},
        {"OutOfOrder", {23, 5, 22}},
    };
    for (const auto& c : cases) {
        StageMap map;
        map.stage = 0;
        map.areas = {{0, 0, {}, {}, {}},
                     {0, 1, {}, {}, {}},
                     {0, 2, {}, {}, {}},
                     {0, 3, {}, {}, {}},
                     {0, 4, {}, {}, {}}};
        // All the gates sit on one row of area (0, 3), one 60-unit cell apart, and each leads to
        // stage 1.
        for (int column : c.columns) map.areas[3].gates.push_back({60 * column, 600, 1, 0, 0});
        // The player stands in (0, 3) of stage 0, so that box exists even though nothing else is
        // visited.
        const MapLayout layout = LayOutStage(map, finds(), {0, 0, 3});
        const MapRect& box = BoxAt(layout, 0, 3)->rect;
        auto gates = Marks(layout, Kind::Gate);
        ASSERT_EQ(gates.size(), c.columns.size()) << c.name;
        // Sorting by x lets OutOfOrder be checked like the others: each mark lies wholly inside
        // the box and at least MarkSize from its left neighbour.
        std::sort(gates.begin(), gates.end(),
                  [](const auto& a, const auto& b) { return a.x < b.x; });
        for (std::size_t i = 0; i < gates.size(); ++i) {
            EXPECT_GE(gates[i].x - MapLayout::MarkSize / 2, box.x) << c.name;
            EXPECT_LE(gates[i].x + MapLayout::MarkSize / 2, box.x + box.width) << c.name;
            if (i > 0) {
                EXPECT_GE(gates[i].x - gates[i - 1].x, MapLayout::MarkSize) << c.name;
            }
        }
    }
}

TEST_F(MapLayoutTest, AStageWithoutAreasLaysOutNothing) {
    // A default StageMap has no areas, so even the player's place yields no box and no Here mark.
    const MapLayout layout = LayOutStage(StageMap{}, finds(), {0, 0, 2});
    EXPECT_TRUE(layout.boxes.empty());
    EXPECT_TRUE(layout.marks.empty());
}

}  // namespace
