/*
 * Checks WrapText and LayOutDialog against a simple font measure. The tests cover where lines
 * break, that no line splits a UTF-8 character, that the text and buttons sit inside the centred
 * box below the caption strip, and that ButtonAt maps points to button indexes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/sdl/DialogLayout.h"

namespace {

// A font where an ASCII character is 8 pixels wide and any other 16.
int Measure(const std::string& text) {
    int width = 0;
    for (unsigned char c : text) {
        if (c < 0x80) width += 8;
        // Continuation bytes (0x80 to 0xBF) add nothing, so each multi-byte character counts once;
        // for example, "あ", three bytes starting 0xE3, measures 16.
        if (c >= 0xC0) width += 16;
    }
    return width;
}

constexpr int LineHeight = 20;

TEST(WrapText, BreaksWhereTheTextAsksAndWhereTheWidthEnds) {
    struct Case {
        const char* name;
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    // At width 48, three 16-pixel kana fit per line. "save data" is 72 pixels and adding " gone"
    // passes 80, so the line breaks at the space and the space is dropped. Ten 8-pixel letters at
    // width 40 split five and five. A character wider than the line still gets a line of its own.
    // Empty text gives one empty line.
    const Case cases[] = {
        {"short line", "セーブデータはありません", 480, {"セーブデータはありません"}},
        {"newline", "消えてしまいます\nよろしいですか?", 480, {"消えてしまいます", "よろしいですか?"}},
        {"japanese breaks anywhere", "あいうえおか", 48, {"あいう", "えおか"}},
        {"words break after a space", "save data gone", 80, {"save data", "gone"}},
        {"a word longer than the line", "abcdefghij", 40, {"abcde", "fghij"}},
        {"a character wider than the line", "あい", 8, {"あ", "い"}},
        {"empty lines kept", "a\n\nb", 480, {"a", "", "b"}},
        {"empty text", "", 480, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrapText(c.text, c.width, Measure), c.lines);
    }
}

TEST(WrapText, NeverCutsACharacterInTwo) {
    const std::string text = "以前のセーブデータがある場合は消えてしまいます";
    // Joining the lines must give back the text, so nothing is dropped or repeated even at 16
    // pixels, one character per line.
    for (int width : {16, 24, 40, 100}) {
        SCOPED_TRACE(width);
        std::string joined;
        for (const std::string& line : WrapText(text, width, Measure)) {
            // Every line starts on a lead byte, so it is whole UTF-8.
            ASSERT_FALSE(line.empty());
            // A byte with its top bits equal to 10 is a continuation byte, never the start of a
            // character.
            EXPECT_NE(static_cast<unsigned char>(line[0]) & 0xC0, 0x80);
            joined += line;
        }
        EXPECT_EQ(joined, text);
    }
}

TEST(LayOutDialog, PlacesTheTextAndButtonsInsideTheBox) {
    for (MessageKind kind : {MessageKind::YesNo, MessageKind::Error, MessageKind::Plain}) {
        SCOPED_TRACE(static_cast<int>(kind));
        DialogLayout layout = LayOutDialog("以前のセーブデータがある場合は消えてしまいます\nよろしいですか?",
                                           "確認", kind, Measure, LineHeight);
        layout.CentreIn(800, 600);
        const DialogRect& box = layout.box;
        // The box must be centred with integer division; for example, a box 400 wide on 800 gets x
        // = 200.
        EXPECT_EQ(box.x, (800 - box.w) / 2);
        EXPECT_EQ(box.y, (600 - box.h) / 2);
        auto inside = [&box](const DialogRect& r) {
            return r.x >= box.x && r.y >= box.y && r.x + r.w <= box.x + box.w &&
                   r.y + r.h <= box.y + box.h;
        };
        ASSERT_EQ(layout.lines.size(), 2u);
        // below is the lowest edge used so far, so the lines must stack downward from the caption
        // strip without overlapping, and the buttons must sit under the last line.
        int below = layout.captionStrip.y + layout.captionStrip.h;
        for (const DialogLayout::Label& line : layout.lines) {
            EXPECT_TRUE(inside({line.x, line.y, Measure(line.text), LineHeight})) << line.text;
            EXPECT_GE(line.y, below);
            below = line.y + LineHeight;
        }
        const std::size_t buttons = kind == MessageKind::YesNo ? 2 : 1;
        ASSERT_EQ(layout.buttons.size(), buttons);
        for (const DialogLayout::Button& button : layout.buttons) {
            EXPECT_TRUE(inside(button.rect));
            EXPECT_GE(button.rect.y, below);
            // A point just inside the label's top left must fall in the button's rectangle, so
            // each label is drawn on its own button.
            EXPECT_TRUE(button.rect.Contains(button.label.x, button.label.y + 1))
                << button.label.text;
        }
        EXPECT_EQ(layout.buttons.front().label.text, buttons == 2 ? "はい" : "OK");
        if (buttons == 2) {
            EXPECT_EQ(layout.buttons[1].label.text, "いいえ");
            const DialogRect& yes = layout.buttons[0].rect;
            // Yes must end strictly left of where No begins, which leaves a gap that ButtonAt must
            // not claim.
            EXPECT_LT(yes.x + yes.w, layout.buttons[1].rect.x);
        }
    }
}

TEST(LayOutDialog, ALongMessageWrapsToTheBoxAndStaysOnTheScreen) {
    // 200 letters at 8 pixels are 1600 pixels, twice the screen width, so the text must wrap and
    // the box must still fit on screen.
    const std::string text(200, 'x');
    DialogLayout layout = LayOutDialog(text, "エラー", MessageKind::Error, Measure, LineHeight);
    layout.CentreIn(800, 600);
    EXPECT_GT(layout.lines.size(), 1u);
    EXPECT_GE(layout.box.x, 0);
    EXPECT_LE(layout.box.x + layout.box.w, 800);
    for (const DialogLayout::Label& line : layout.lines) {
        EXPECT_LE(line.x + Measure(line.text), layout.box.x + layout.box.w);
    }
}

TEST(DialogLayout, FindsTheButtonUnderAPoint) {
    const DialogLayout layout =
        LayOutDialog("よろしいですか?", "確認", MessageKind::YesNo, Measure, LineHeight);
    const DialogRect yes = layout.buttons[0].rect;
    const DialogRect no = layout.buttons[1].rect;
    EXPECT_EQ(layout.ButtonAt(yes.x, yes.y), 0);
    // Rectangles are half-open: x + w - 1 is still inside, and x + w is not.
    EXPECT_EQ(layout.ButtonAt(yes.x + yes.w - 1, yes.y + yes.h - 1), 0);
    EXPECT_EQ(layout.ButtonAt(no.x + no.w / 2, no.y + no.h / 2), 1);
    EXPECT_EQ(layout.ButtonAt(yes.x + yes.w, yes.y), -1);  // the gap between them
    EXPECT_EQ(layout.ButtonAt(yes.x, yes.y - 1), -1);
    EXPECT_EQ(layout.ButtonAt(-5, -5), -1);
}

}  // namespace
