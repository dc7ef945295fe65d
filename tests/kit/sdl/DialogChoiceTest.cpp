/*
 * Checks DialogChoice, which keeps the highlighted button of a message box and turns a decision, a
 * click on a button index or a dismissal into a MessageAnswer. It also checks FreshPresses, which
 * counts only keys and pad buttons pressed after the box opened.
 */
#include <gtest/gtest.h>

#include "kit/sdl/DialogChoice.h"
#include "kit/sdl/FreshPresses.h"

namespace {

TEST(DialogChoice, YesNoStartsOnYesAndMovesBetweenTheTwo) {
    DialogChoice choice(MessageKind::YesNo, MessageAnswer::Yes);
    EXPECT_EQ(choice.Decide(), MessageAnswer::Yes);
    // Moving wraps around: from Yes, +1 twice returns to Yes, and -1 from Yes gives No.
    choice.Move(1);
    EXPECT_EQ(choice.Decide(), MessageAnswer::No);
    choice.Move(1);
    EXPECT_EQ(choice.Decide(), MessageAnswer::Yes);
    choice.Move(-1);
    EXPECT_EQ(choice.Decide(), MessageAnswer::No);
    choice.Choose(0);
    EXPECT_EQ(choice.chosen(), 0);
    // Indexes outside the buttons, here 2 and -1, leave the choice where it was.
    choice.Choose(2);
    choice.Choose(-1);
    EXPECT_EQ(choice.chosen(), 0);
}

TEST(DialogChoice, EveryWayOutGivesItsAnswer) {
    struct Case {
        MessageKind kind;
        // first is the answer of button 0, second the answer after one move, dismissed the answer
        // to closing the box. A box with one button stays on Ok when moved.
        MessageAnswer first, second, dismissed;
    };
    const Case cases[] = {
        {MessageKind::YesNo, MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::No},
        {MessageKind::Error, MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Ok},
        {MessageKind::Plain, MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        DialogChoice choice(c.kind, MessageAnswer::Yes);
        EXPECT_EQ(choice.AnswerOf(0), c.first);
        EXPECT_EQ(choice.Dismiss(), c.dismissed);
        // A click outside the buttons answers nothing new: it changes nothing.
        EXPECT_EQ(choice.AnswerOf(7), c.dismissed);
        choice.Move(1);
        EXPECT_EQ(choice.Decide(), c.second);
    }
}

// The caller names the button a box opens on; a box without it opens on its first.
TEST(DialogChoice, OpensOnThePreselectedButton) {
    // A preselected answer that the kind lacks, such as Ok for YesNo or No for Error, falls back
    // to button 0.
    const struct {
        MessageKind kind;
        MessageAnswer preselected;
        int chosen;
    } cases[] = {
        {MessageKind::YesNo, MessageAnswer::No, 1},
        {MessageKind::YesNo, MessageAnswer::Yes, 0},
        {MessageKind::YesNo, MessageAnswer::Ok, 0},
        {MessageKind::Error, MessageAnswer::No, 0},
    };
    for (const auto& c : cases) {
        const DialogChoice choice(c.kind, c.preselected);
        EXPECT_EQ(choice.chosen(), c.chosen) << static_cast<int>(c.preselected);
    }
}

TEST(FreshPresses, AKeyHeldAtOpeningMustBeLetGoFirst) {
    // Keys 29 and 40 are held when the box opens; their downs are ignored until each one is let
    // go. Releasing 29 frees only 29, so 40 still does not count.
    FreshPresses fresh({29, 40}, 0);
    EXPECT_FALSE(fresh.KeyDown(29));
    EXPECT_FALSE(fresh.KeyDown(40));
    EXPECT_TRUE(fresh.KeyDown(41));
    fresh.KeyUp(29);
    EXPECT_TRUE(fresh.KeyDown(29));
    EXPECT_FALSE(fresh.KeyDown(40));
}

TEST(FreshPresses, APadButtonCountsOnlyWhenItGoesDown) {
    const int decide = PadButton(1);
    // Each call returns the bits that went down since the previous call. Bits held at opening
    // count only after a release, and a held button counts once.
    FreshPresses fresh({}, decide | PadLeft);
    EXPECT_EQ(fresh.PadPresses(decide | PadLeft), 0);
    EXPECT_EQ(fresh.PadPresses(decide | PadLeft | PadRight), PadRight);
    EXPECT_EQ(fresh.PadPresses(decide), 0);
    EXPECT_EQ(fresh.PadPresses(0), 0);
    EXPECT_EQ(fresh.PadPresses(decide), decide);
    EXPECT_EQ(fresh.PadPresses(decide), 0);
}

}  // namespace
