/*
 * Checks the headless backend that GameTest provides. It covers image and sound loading and
 * failures, recording of draws with their blend state, text width, scripted keys and pad bits,
 * queued message answers and a clock that only sleeping advances.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameTest.h"

namespace {

class HeadlessKitTest : public GameTest {};

TEST_F(HeadlessKitTest, SplitImageCutsCellsRowMajorAndFreesThemTogether) {
    WritePng("sheet.png", 300, 100);
    int cells[6];
    // Six cells, three across and two down, each 100 by 50, exactly cover the 300 by 100 sheet.
    ASSERT_EQ(headless().LoadSplitImage("sheet.png", 6, 3, 2, 100, 50, cells), 0);
    for (int i = 0; i < 6; ++i) {
        // CellIndex numbers the cells row by row in the order they were written.
        EXPECT_EQ(headless().CellIndex(cells[i]), i);
        EXPECT_EQ(headless().GetImageSize(cells[i]).width, 100);
        EXPECT_EQ(headless().GetImageSize(cells[i]).height, 50);
    }
    // Deleting any one cell frees the whole sheet.
    headless().DeleteSplitImage(cells[4]);
    for (int cell : cells) EXPECT_FALSE(headless().ImageAlive(cell));
}

TEST_F(HeadlessKitTest, LoadFailuresGiveInvalidHandlesThatDrawNothing) {
    WritePng("small.png", 50, 50);
    WriteFile("notpng.png", "hello");
    // The slots start at 7 so the test can show that a failed split overwrites each one with -1.
    int cells[4] = {7, 7, 7, 7};
    EXPECT_EQ(headless().LoadImage("missing.png"), -1);
    EXPECT_EQ(headless().LoadImage("notpng.png"), -1);
    // Four cells of 60 by 60 do not fit in a 50 by 50 image, so the split fails.
    EXPECT_EQ(headless().LoadSplitImage("small.png", 4, 4, 1, 60, 60, cells), -1);
    for (int cell : cells) EXPECT_EQ(cell, -1);

    headless().DrawImage(0, 0, -1, true);
    headless().DrawRotated(0, 0, 1.0, 0.0, cells[0], true);
    headless().PlaySound(-1, false);
    // Drawing or playing a -1 handle records nothing.
    EXPECT_TRUE(headless().draws().empty());
    EXPECT_EQ(headless().LoadSound("missing.wav"), -1);

    // A folder where a file should be is refused like a missing file.
    std::filesystem::create_directories("folder.png");
    // A directory named like a file is refused, and streaming mode does not change that.
    std::filesystem::create_directories("folder.wav");
    EXPECT_EQ(headless().LoadImage("folder.png"), -1);
    EXPECT_EQ(headless().LoadSplitImage("folder.png", 4, 2, 2, 10, 10, cells), -1);
    for (int cell : cells) EXPECT_EQ(cell, -1);
    EXPECT_EQ(headless().LoadSound("folder.wav"), -1);
    headless().SetStreaming(true);
    EXPECT_EQ(headless().LoadSound("folder.wav"), -1);
    headless().SetStreaming(false);
}

TEST_F(HeadlessKitTest, DrawsRecordTheBlendInForce) {
    WritePng("a.png", 10, 10);
    const int image = headless().LoadImage("a.png");
    // Each draw records the blend mode and alpha in force when it was made.
    headless().SetBlend(BlendMode::Alpha, 128);
    headless().DrawImage(3, 4, image, true);
    headless().SetBlend(BlendMode::None, 0);
    headless().DrawMirrored(5, 6, image, false);

    ASSERT_EQ(headless().draws().size(), 2u);
    EXPECT_EQ(headless().draws()[0].alpha, 128);
    EXPECT_EQ(headless().draws()[0].blend, BlendMode::Alpha);
    EXPECT_EQ(headless().draws()[1].blend, BlendMode::None);
    EXPECT_TRUE(headless().draws()[1].mirrored);
    EXPECT_EQ(headless().ImagePath(headless().draws()[1].image), "a.png");

    // Clearing the screen also empties the draw record.
    headless().ClearScreen();
    EXPECT_TRUE(headless().draws().empty());
}

TEST_F(HeadlessKitTest, TextWidthCountsFullWidthCharactersDouble) {
    EXPECT_EQ(headless().TextWidth("ABC"), 24);
    // Full-width characters count 16 pixels and ASCII characters 8. The four full-width characters
    // give 64 and "EASY" gives 32, for a total of 96.
    EXPECT_EQ(headless().TextWidth("難易度：EASY"), 4 * 16 + 4 * 8);
    // The format string is expanded printf-style before the text is recorded with its edge flag.
    headless().DrawFormatEdge(1, 2, 3, 0, "%d回", 12);
    ASSERT_EQ(headless().draws().size(), 1u);
    EXPECT_EQ(headless().draws()[0].text, "12回");
    EXPECT_TRUE(headless().draws()[0].edged);
}

TEST_F(HeadlessKitTest, ScriptedInputAndAnswers) {
    headless().SetKey(44, true);
    // Key codes outside the table, such as 300 or -1, read as not held.
    headless().SetKey(300, true);
    headless().SetPad(PadButton(10));
    EXPECT_EQ(headless().CheckKey(44), 1);
    EXPECT_EQ(headless().CheckKey(300), 0);
    EXPECT_EQ(headless().CheckKey(-1), 0);
    // PadState shows PadButton(10) as 0x2000.
    EXPECT_EQ(headless().PadState(), 0x2000);

    headless().QueueAnswer(MessageAnswer::No);
    EXPECT_EQ(headless().ShowMessage("q", "確認", MessageKind::YesNo), MessageAnswer::No);
    // The queued answer is used up by the first message. The next one falls back to Yes.
    EXPECT_EQ(headless().ShowMessage("q", "確認", MessageKind::YesNo), MessageAnswer::Yes);
    // With nothing queued, the preselected button answers, as Return would.
    EXPECT_EQ(headless().ShowMessage("q", "確認", MessageKind::YesNo, MessageAnswer::No),
              MessageAnswer::No);
    // Every message is recorded, whatever answered it.
    EXPECT_EQ(headless().messages().size(), 3u);
    EXPECT_EQ(headless().messages()[2].preselected, MessageAnswer::No);
}

TEST_F(HeadlessKitTest, SleepAdvancesTheClockAndCloseIsSeenAtTheNextPump) {
    headless().SetNow(1000);
    headless().SleepMs(16);
    // A negative sleep leaves the clock alone, so 1000 plus 16 gives 1016.
    headless().SleepMs(-3);
    EXPECT_EQ(headless().NowMs(), 1016);
    EXPECT_EQ(headless().ProcessMessages(), 0);
    // The close request shows only at the next ProcessMessages call, which then returns nonzero.
    headless().PostClose();
    EXPECT_NE(headless().ProcessMessages(), 0);
}

}  // namespace
