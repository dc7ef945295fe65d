/*
 * Checks Stage::LoadArea, both through Start and through direct reloads. It covers where the
 * player starts, how tile codes, plants and water overlays come out of the grid, and how the
 * character, object and gate lists are built. It also checks what a missing or broken file leaves
 * behind. A reload is made by setting stage, areaRow and areaColumn and calling LoadArea again.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "StageFixture.h"
#include "state/Finds.h"
#include "state/Save.h"

namespace {

using Positions = std::vector<std::pair<int, int>>;

// Copies the nodes' positions in list order, so the head node comes first.
Positions PositionsOf(const std::forward_list<PosNode>& nodes) {
    Positions positions;
    for (const PosNode& node : nodes) positions.emplace_back(node.x, node.y);
    return positions;
}

class AreaLoadTest : public StageTest {};

TEST_F(AreaLoadTest, TheStageStartsAtTheSavedAreaStartPointAndWritesTheSave) {
    WriteArea(0, 1, 3, FlatArea(125, 1050));
    Stage& stage = Start(0, 1, 3);
    EXPECT_EQ(stage.playerX, 125);
    EXPECT_EQ(stage.playerY, 1050);
    // Cells are 60 pixels square, so row 19, column 29 sits at (29 * 60, 19 * 60) = (1740, 1140).
    EXPECT_EQ(stage.CellAt(18, 0).code, 2);
    EXPECT_EQ(stage.CellAt(17, 29).code, 0);
    EXPECT_EQ(stage.CellAt(19, 29).x, 1740);
    EXPECT_EQ(stage.CellAt(19, 29).y, 1140);
    EXPECT_EQ(ReadSave(), (SavedFields{0, 0, 1, 3, 0}));
    EXPECT_TRUE(Finds::GetInstance().Visited(0, 1, 3));
}

TEST_F(AreaLoadTest, PlantsFollowTheAreaSeedAndStandOnTheCellAboveTheirBed) {
    // Area (0, 0, 1) seeds 1; the first draws are 41, 18467, 6334, 26500, 19169,
    // whose remainders by 4 put a back plant, nothing, nothing, a front plant
    // and a back plant on the five beds in row-major order.
    AreaSpec spec = FlatArea();
    spec.rows[0] = "*";
    spec.rows[5] = ".****";
    WriteArea(0, 0, 1, spec);
    Stage& stage = Start(0, 0, 1);
    // Each list holds its latest plant first. The back plant of the last bed, (240, 240), comes
    // before the one standing above the row-0 bed, (0, -60).
    EXPECT_EQ(PositionsOf(stage.backPlants), (Positions{{240, 240}, {0, -60}}));
    EXPECT_EQ(PositionsOf(stage.frontPlants), (Positions{{180, 240}}));

    // (1, 2, 0) seeds 3, as (0, 1, 2) does: the same grid grows the same plants.
    spec.rows[7] = std::string(30, '*');
    WriteArea(1, 2, 0, spec);
    WriteArea(0, 1, 2, spec);
    // Only the area indexes differ between the two loads, so matching plants show that both areas
    // draw the same sequence.
    stage.stage = 1;
    stage.areaRow = 2;
    stage.areaColumn = 0;
    ASSERT_TRUE(stage.LoadArea());
    const Positions front = PositionsOf(stage.frontPlants);
    const Positions back = PositionsOf(stage.backPlants);
    stage.stage = 0;
    stage.areaRow = 1;
    stage.areaColumn = 2;
    ASSERT_TRUE(stage.LoadArea());
    EXPECT_EQ(PositionsOf(stage.frontPlants), front);
    EXPECT_EQ(PositionsOf(stage.backPlants), back);
}

TEST_F(AreaLoadTest, WaterOverlaysOnlyOnTheFirstThreeStages) {
    AreaSpec spec = FlatArea();
    spec.rows[16] = "~~";
    spec.rows[17] = "=";
    for (int stageNumber : {0, 2, 3, 4}) {
        WriteArea(stageNumber, 0, 0, spec);
        Stage& stage = Start(stageNumber);
        // Stages 0 and 2 list both '~' cells and the '=' cell, latest read first: row 17, then row
        // 16's second cell, then its first. Stages 3 and 4 list none.
        const Positions expected = stageNumber <= 2 ? Positions{{0, 1020}, {60, 960}, {0, 960}} : Positions{};
        EXPECT_EQ(PositionsOf(stage.waters), expected) << "stage " << stageNumber;
        EXPECT_EQ(stage.CellAt(17, 0).code, 3) << "the water bit stays in the code";
    }
}

TEST_F(AreaLoadTest, ListsRunInReverseFileOrderAndSkipLinesThatDoNotParse) {
    // Progress 3 is enough for gates whose first field is 0 or 3, but not for the one needing 5.
    Save::GetInstance().progress = 3;
    WriteArea(1, 0, 0, FlatArea());
    // Only complete records enter the list, and each new record goes to the head, so 11 leads and
    // 10 follows. "oops" and the short "12,300" are skipped.
    WriteCharas(1, 0, 0, {"10,100,1080,1", "oops", "11,200,1080,0", "12,300"});
    WriteObjects(1, 0, 0, {"100,200,0", "1,2", "300,400,0"});
    // Gate records have six fields: the first is the progress the gate needs and the fourth is its
    // target stage. The five-field line is skipped.
    WriteGates(1, 0, 0, {"0,60,900,2,0,0", "5,600,900,3,0,0", "3,900,900,4,0,1", "1,2,3,4,5"});
    Stage& stage = Start(1);

    ASSERT_NE(stage.charas, nullptr);
    EXPECT_EQ(stage.charas->type, 11);
    EXPECT_EQ(stage.charas->mirrored, 0);
    ASSERT_NE(stage.charas->next, nullptr);
    EXPECT_EQ(stage.charas->next->type, 10);
    EXPECT_EQ(stage.charas->next->mirrored, 1);
    EXPECT_EQ(stage.charas->next->next, nullptr);

    ASSERT_NE(stage.objects, nullptr);
    EXPECT_EQ(stage.objects->homeX, 300);
    ASSERT_NE(stage.objects->next, nullptr);
    EXPECT_EQ(stage.objects->next->homeX, 100);
    EXPECT_EQ(stage.objects->next->next, nullptr);

    std::vector<int> targets;
    for (const Architecture& gate : stage.gates) targets.push_back(gate.targetStage);
    EXPECT_EQ(targets, (std::vector<int>{4, 2})) << "the gate needing progress 5 is absent";

    // Raising progress to 5 and reloading lets the third gate in, and it lands between the other
    // two in reverse file order.
    Save::GetInstance().progress = 5;
    ASSERT_TRUE(stage.LoadArea());
    targets.clear();
    for (const Architecture& gate : stage.gates) targets.push_back(gate.targetStage);
    EXPECT_EQ(targets, (std::vector<int>{4, 3, 2}));
}

TEST_F(AreaLoadTest, AGateStartsWithTheSameSwirlOnEveryVisit) {
    AreaSpec spec = FlatArea();
    spec.rows[5] = "****";
    WriteArea(0, 0, 0, spec);
    WriteGates(0, 0, 0, {"0,60,900,0,0,0"});
    Stage& stage = Start();
    // A copy is kept before the live gate is advanced one frame. The reload must then rebuild the
    // gate at frame 0 with the very same angles.
    const Architecture first = stage.gates.front();
    stage.gates.front().Update();
    ASSERT_TRUE(stage.LoadArea());
    const Architecture again = stage.gates.front();
    EXPECT_EQ(again.frame, 0);
    for (std::size_t i = 0; i < first.inward.size(); ++i) EXPECT_EQ(again.inward[i].angle, first.inward[i].angle);
    for (std::size_t j = 0; j < first.outward.size(); ++j) EXPECT_EQ(again.outward[j].angle, first.outward[j].angle);
}

TEST_F(AreaLoadTest, ObjectsExistOnlyWhereTheStageGivesThemABehaviour) {
    WriteArea(0, 0, 0, FlatArea());
    WriteObjects(0, 0, 0, {"100,200,0"});
    // Stage 0 gives this object record no behaviour, so no node is kept for it.
    EXPECT_EQ(Start(0).objects, nullptr);
}

TEST_F(AreaLoadTest, AMissingAreaFileLeavesTheStageUntouched) {
    AreaSpec spec = FlatArea(300, 1050);
    spec.rows[10] = "*~****";
    WriteArea(0, 0, 0, spec);
    WriteCharas(0, 0, 0, {"10,100,1080,0"});
    Stage& stage = Start();
    const Positions front = PositionsOf(stage.frontPlants);
    const Positions back = PositionsOf(stage.backPlants);

    // Column 5 has no file, so the load fails before anything is replaced. The start point, cells,
    // plants, the water at (60, 600) from row 10, the characters and the visited mark all stay as
    // they were.
    stage.areaColumn = 5;
    EXPECT_FALSE(stage.LoadArea());
    EXPECT_EQ(stage.startX, 300);
    EXPECT_EQ(stage.CellAt(18, 4).code, 2);
    EXPECT_EQ(PositionsOf(stage.frontPlants), front);
    EXPECT_EQ(PositionsOf(stage.backPlants), back);
    EXPECT_EQ(PositionsOf(stage.waters), (Positions{{60, 600}}));
    EXPECT_NE(stage.charas, nullptr);
    EXPECT_FALSE(Finds::GetInstance().Visited(0, 0, 5));
}

TEST_F(AreaLoadTest, AnIncompleteAreaFileFailsAfterStoringTheRowsBeforeTheFault) {
    AreaSpec spec = FlatArea();
    spec.rows[10] = "*~****";
    WriteArea(0, 0, 0, spec);
    WriteCharas(0, 0, 0, {"10,100,1080,0"});
    Stage& stage = Start();

    // The replacement areas start at (60, 60) and fill row 0 with code 2. A stored row 0 therefore
    // shows in CellAt(0, 0), and the new start point shows in startX.
    AreaSpec blocks = FlatArea(60, 60);
    blocks.rows[0] = std::string(30, '#');
    const std::vector<std::string> lines = AreaLines(blocks);
    struct Case {
        int column;
        std::vector<std::string> lines;
        int firstCode;  // row 0 is read before the fault
    };
    const std::vector<Case> cases{
        {1, {lines[0], lines[1], "2,2"}, 2},  // a short row
        {2, {lines[0], lines[1], lines[2]}, 2},  // the file ends early
    };
    for (const Case& c : cases) {
        // Resetting the cell before each case shows that this load, not the previous one, wrote
        // row 0.
        stage.CellAt(0, 0).code = 0;
        WriteList("data/stg/1/area00" + std::to_string(c.column) + ".dat", c.lines);
        stage.areaColumn = c.column;
        EXPECT_FALSE(stage.LoadArea()) << c.column;
        EXPECT_EQ(stage.CellAt(0, 0).code, c.firstCode);
        EXPECT_TRUE(stage.frontPlants.empty() && stage.backPlants.empty() && stage.waters.empty());
        EXPECT_NE(stage.charas, nullptr) << "the previous area's characters remain";
        // The start point is stored before the rows are read. The plant and water lists are
        // already empty when the fault stops the load.
        EXPECT_EQ(stage.startX, 60);
        EXPECT_EQ(stage.CellAt(17, 0).code, 0) << "rows after the fault keep their codes";
        EXPECT_EQ(stage.CellAt(18, 0).code, 2);
    }
}

TEST_F(AreaLoadTest, AStartLineThatDoesNotParseFailsTheLoadAndKeepsTheStartPoint) {
    AreaSpec spec = FlatArea(300, 1050);
    spec.rows[10] = "*~****";
    WriteArea(0, 0, 0, spec);
    WriteCharas(0, 0, 0, {"10,100,1080,0"});
    Stage& stage = Start();

    AreaSpec blocks = FlatArea();
    blocks.rows[0] = std::string(30, '#');
    std::vector<std::string> lines = AreaLines(blocks);
    int column = 0;
    // Four bad start lines are tried: an empty line, a single number, a first value that is not a
    // number, and a sign with no digits.
    for (const char* start : {"", "640", "x 640", "-,5"}) {
        lines[0] = start;
        WriteList("data/stg/1/area00" + std::to_string(++column) + ".dat", lines);
        stage.areaColumn = column;
        EXPECT_FALSE(stage.LoadArea()) << '"' << start << '"';
        EXPECT_EQ(stage.startX, 300);
        EXPECT_EQ(stage.startY, 1050);
        EXPECT_EQ(stage.CellAt(0, 0).code, 0) << "no row is read";
        // The plant and water lists are emptied even though the start line stopped the load before
        // any row.
        EXPECT_TRUE(stage.frontPlants.empty() && stage.backPlants.empty() && stage.waters.empty());
        EXPECT_NE(stage.charas, nullptr) << "the previous area's characters remain";
    }
}

}  // namespace
