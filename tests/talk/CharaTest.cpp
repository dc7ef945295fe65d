/*
 * Tests Chara construction and drawing against the headless backend, which keeps a record of every
 * image load and draw. Each type's picture is cut into three cells of a fixed size for that type.
 * Draw places the chosen cell so its bottom sits on the character's y. The cell it picks follows
 * shared::CharaFrame, the type and Save progress. SetUp clears the key hold counts and the shared
 * frame counter, and each test then writes the pictures it needs before reading back the records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stage/SharedTables.h"
#include "state/Save.h"
#include "talk/Chara.h"
#include "talk/TalkFixture.h"

namespace {

class CharaTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        KeyPadIn::GetInstance().holdFrames.fill(0);
        // Cell choice reads this counter, so a value left over from another test would change
        // which cell the draw tests see.
        shared::CharaFrame = 0;
    }

    // A picture of three cells of the type's size.
    void WriteCharaPng(int type, int cellWidth, int cellHeight) {
        WritePng("data/img/chara" + std::to_string(type) + ".png", 3 * cellWidth, cellHeight);
    }

    // Fails the test unless exactly one draw was recorded. With no draw it returns a static
    // default record, so callers can still read fields without indexing an empty list.
    const DrawRecord& OnlyDraw() {
        static const DrawRecord none;
        EXPECT_EQ(headless().draws().size(), 1u);
        return headless().draws().empty() ? none : headless().draws().front();
    }
};

TEST_F(CharaTest, EachTypeCutsItsPictureIntoThreeCellsOfItsSize) {
    struct Case {
        int type, width, height;
    };
    // Types 10 and 13 both use 60 by 60 cells, and each of the other listed types has its own
    // size.
    for (const Case c : {Case{0, 108, 108}, Case{1, 300, 240}, Case{2, 240, 180}, Case{3, 180, 300},
                         Case{4, 360, 360}, Case{10, 60, 60}, Case{13, 60, 60}}) {
        SCOPED_TRACE(c.type);
        WriteCharaPng(c.type, c.width, c.height);
        const Chara chara(c.type, 500, 600);
        EXPECT_EQ(chara.cellWidth, c.width);
        EXPECT_EQ(chara.cellHeight, c.height);
        EXPECT_EQ(chara.mirrored, 0);
        EXPECT_EQ(chara.next, nullptr);
        for (int cell = 0; cell < 3; ++cell) {
            EXPECT_EQ(headless().CellIndex(chara.cellImages[cell]), cell);
            EXPECT_EQ(headless().ImagePath(chara.cellImages[cell]),
                      "data/img/chara" + std::to_string(c.type) + ".png");
        }
    }
    // Each Chara is destroyed at the end of its loop pass, so a live count of zero here shows that
    // all three cell images of every character were freed.
    EXPECT_EQ(headless().LiveImageCount(), 0) << "each character frees its cells";
}

// No picture is written here, so the cell handles stay -1 and Draw records nothing, while
// cellWidth still comes from the type.
TEST_F(CharaTest, MissingPictureDrawsNothingButKeepsTheTypesSize) {
    Chara chara(0, 100, 200);
    EXPECT_EQ(chara.cellImages[0], -1);
    EXPECT_EQ(chara.cellWidth, 108);
    chara.Draw(0, 0);
    EXPECT_TRUE(headless().draws().empty());
}

TEST_F(CharaTest, FeetRestOnTheFootLine) {
    WriteCharaPng(1, 300, 240);
    // With camera offset (800.5, 330.25), Draw subtracts the offset from the position and lifts
    // the cell by its 240-pixel height, so y 660 is where the feet land.
    Chara chara(1, 1000, 660);
    chara.Draw(800.5, 330.25);
    const DrawRecord& draw = OnlyDraw();
    EXPECT_EQ(draw.x, 199);  // truncate(1000 - 800.5)
    EXPECT_EQ(draw.y, 89);   // truncate(660 - 330.25 - 240)
    EXPECT_TRUE(draw.transparent);
}

TEST_F(CharaTest, CellFollowsTheBlinkCycles) {
    struct Case {
        int type, progress, frame, mirrored;
        int cell;
        bool drawnMirrored;
    };
    // Fields are type, Save progress, shared frame, mirrored before the draw, the expected cell
    // and whether the Mirrored op is used. For type 0, frames 151 to 160 show cell 1, frames 161
    // to 170 show cell 2, frames 171 to 180 show cell 1 again, and then it returns to 0. Type 1 is
    // 10 frames ahead, so at frame 145 it reads as 155 and shows cell 1. Type 3 at frame 131 reads
    // as 161 and shows cell 2.
    const std::vector<Case> cases = {
        // The shared 180-frame blink, offset by 10 per type.
        {0, 0, 0, 0, 0, false},
        {0, 0, 150, 0, 0, false},
        {0, 0, 151, 0, 1, false},
        {0, 0, 160, 0, 1, false},
        {0, 0, 161, 0, 2, false},
        {0, 0, 170, 0, 2, false},
        {0, 0, 171, 0, 1, false},
        {0, 0, 180, 0, 0, false},
        {0, 0, 145, 0, 0, false},
        {1, 0, 145, 0, 1, false},
        {2, 5, 145, 1, 2, true},
        {10, 9, 55, 1, 1, true},
        {10, 9, 90, 1, 0, true},  // (90 + 100) mod 180 = 10: the next cycle
        // The guide's slow cycle at progress 6 and 7.
        {0, 6, 0, 0, 2, false},
        {0, 6, 240, 1, 2, true},
        {0, 6, 241, 0, 1, false},
        {0, 7, 250, 0, 1, false},
        {0, 7, 251, 0, 0, false},
        {0, 7, 350, 0, 0, false},
        {0, 6, 351, 0, 1, false},
        {0, 6, 360 + 300, 0, 0, false},
        // From progress 8 the guide shows cell 2, never mirrored.
        {0, 8, 151, 1, 2, false},
        {0, 12, 0, 1, 2, false},
        // Only the guide has those; another type at progress 8 blinks.
        {3, 8, 131, 0, 2, false},
    };
    for (const int type : {0, 1, 2, 3, 10}) WriteCharaPng(type, 360, 360);  // room for any type's cells
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " progress " << c.progress << " frame " << c.frame);
        Save::GetInstance().progress = c.progress;
        shared::CharaFrame = c.frame;
        Chara chara(c.type, 0, 600);
        chara.mirrored = c.mirrored;
        // Clears whatever constructing the character recorded, so OnlyDraw sees only this Draw.
        headless().ClearRecords();
        chara.Draw(0, 0);
        const DrawRecord& draw = OnlyDraw();
        // A mirrored character is drawn with the Mirrored op, except in the guide's progress-8
        // rows, which expect a plain draw even with mirrored set.
        EXPECT_EQ(draw.image, chara.cellImages[static_cast<std::size_t>(c.cell)]);
        EXPECT_EQ(draw.op == DrawRecord::Op::Mirrored, c.drawnMirrored);
    }
}

}  // namespace
