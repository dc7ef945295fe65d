/*
 * Tests the kit's modal message box by pushing synthetic SDL events into the queue before calling
 * ShowMessage, which then reads them as its input. Small helpers build key, mouse, window and quit
 * events, and the fixture's Ask pushes a list and opens the same two-button Yes/No box. The tests
 * cover keys and clicks that move or decide the choice, the highlighted button read back through
 * ReadScreen, and a close or signal that answers No for every later box. The last test covers a
 * kit that was never started, where the box must open a window of its own.
 */
#include <SDL.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "SdlKitFixture.h"

namespace {

// The two-line question every box in these tests asks; the newline splits it over two lines.
constexpr const char* Question = "以前のセーブデータがある場合は消えてしまいます\nよろしいですか?";
// Face colours of an unchosen and a chosen button, matched exactly by ButtonRows, so any shading
// inside a face would fail the check.
constexpr Color ButtonFace = 0xDCDCD8;
constexpr Color ChosenFace = 0x28306A;
// The middle of the button row lies between the two buttons; each button is
// wholly on its side.
constexpr int LeftButtonX = 400 - 40;
// Both columns sit 40 pixels either side of x = 400, the middle of the 800-pixel-wide screen that
// ReadScreen returns.
constexpr int RightButtonX = 400 + 40;

// Builds a key-down by default; the state field follows the type, and a nonzero repeat marks an
// auto-repeat, which the box is expected to ignore.
SDL_Event Key(SDL_Scancode scancode, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    return event;
}

// A key-down with the given Alt bit in its modifiers, for the combinations the box must not take
// as an answer.
SDL_Event WithAlt(SDL_Scancode scancode, Uint16 alt) {
    SDL_Event event = Key(scancode);
    event.key.keysym.mod = alt;
    return event;
}

// A left-button event at screen coordinates, the same columns and rows that ReadScreen indexes.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// A window event of the given subtype, such as SDL_WINDOWEVENT_CLOSE.
SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event Quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

// Each event is copied because SDL_PushEvent takes a non-const pointer and returns 1 once the
// event is queued; a failed ASSERT returns only from Push, leaving the rest of the list unqueued.
void Push(const std::vector<SDL_Event>& events) {
    for (SDL_Event event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

class SdlDialogTest : public SdlKitTest {
protected:
    void SetUp() override {
        SdlKitTest::SetUp();
        kit_.SetFont("Meiryo", 16, true);
        // Something drawn this frame, so the box stays readable in ReadScreen.
        kit_.DrawBox(0, 0, 10, 10, 0, true);
    }

    // The events must be queued first because ShowMessage blocks until it reads an answer; the box
    // opens with its first button (Yes) chosen.
    MessageAnswer Ask(const std::vector<SDL_Event>& events) {
        Push(events);
        return kit_.ShowMessage(Question, "確認", MessageKind::YesNo);
    }

    // The rows of the button row in one column: where the button's face is.
    std::vector<int> ButtonRows(int x, Color face) {
        // Scans all 600 rows of column x; an empty result means the face colour never shows in
        // that column.
        const std::vector<Color> screen = kit_.ReadScreen();
        std::vector<int> rows;
        for (int y = 0; y < 600; ++y) {
            if (screen[static_cast<std::size_t>(y * 800 + x)] == face) rows.push_back(y);
        }
        return rows;
    }
};

TEST_F(SdlDialogTest, KeysMoveTheChoiceAndAnswer) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        MessageAnswer answer;
    };
    // Each case opens a fresh box whose own events are used up by the answer, so nothing leaks
    // into the next case; "Left wraps round" moves from the first button to the last.
    const Case cases[] = {
        {"Enter takes the first button", {Key(SDL_SCANCODE_RETURN)}, MessageAnswer::Yes},
        {"Z decides too", {Key(SDL_SCANCODE_Z)}, MessageAnswer::Yes},
        {"keypad Enter decides too", {Key(SDL_SCANCODE_KP_ENTER)}, MessageAnswer::Yes},
        {"Right then Enter", {Key(SDL_SCANCODE_RIGHT), Key(SDL_SCANCODE_RETURN)},
         MessageAnswer::No},
        {"Down then Z", {Key(SDL_SCANCODE_DOWN), Key(SDL_SCANCODE_Z)}, MessageAnswer::No},
        {"Left wraps round", {Key(SDL_SCANCODE_LEFT), Key(SDL_SCANCODE_Z)}, MessageAnswer::No},
        {"Right and Up come back",
         {Key(SDL_SCANCODE_RIGHT), Key(SDL_SCANCODE_UP), Key(SDL_SCANCODE_Z)},
         MessageAnswer::Yes},
        {"Escape says No", {Key(SDL_SCANCODE_ESCAPE)}, MessageAnswer::No},
        {"a key-up or an auto-repeat is no press",
         {Key(SDL_SCANCODE_RETURN, SDL_KEYUP), Key(SDL_SCANCODE_RETURN, SDL_KEYDOWN, 1),
          Key(SDL_SCANCODE_ESCAPE)},
         MessageAnswer::No},
        // Alt+Enter is the fullscreen shortcut: reaching for it must not say Yes.
        {"Alt+Enter does not answer",
         {WithAlt(SDL_SCANCODE_RETURN, KMOD_LALT), WithAlt(SDL_SCANCODE_KP_ENTER, KMOD_RALT),
          Key(SDL_SCANCODE_ESCAPE)},
         MessageAnswer::No},
        {"nor Alt+Z, Alt+Escape or F11",
         {WithAlt(SDL_SCANCODE_Z, KMOD_LALT), WithAlt(SDL_SCANCODE_ESCAPE, KMOD_LALT),
          Key(SDL_SCANCODE_F11), Key(SDL_SCANCODE_RIGHT), Key(SDL_SCANCODE_LEFT),
          Key(SDL_SCANCODE_RETURN)},
         MessageAnswer::Yes},
        {"other keys do nothing",
         {Key(SDL_SCANCODE_X), Key(SDL_SCANCODE_SPACE), Key(SDL_SCANCODE_ESCAPE)},
         MessageAnswer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ask(c.events), c.answer);
        // ProcessMessages returns nonzero after a close, as the close test below shows, so zero
        // here means answering did not count as closing.
        EXPECT_EQ(kit_.ProcessMessages(), 0) << "an answer is no close";
    }
}

TEST_F(SdlDialogTest, TheChosenButtonIsLit) {
    // The screen still holds the last frame of the box once it answers, so the button faces can be
    // read back afterwards.
    Ask({Key(SDL_SCANCODE_RETURN)});
    EXPECT_FALSE(ButtonRows(LeftButtonX, ChosenFace).empty());
    EXPECT_FALSE(ButtonRows(RightButtonX, ButtonFace).empty());
    Ask({Key(SDL_SCANCODE_RIGHT), Key(SDL_SCANCODE_RETURN)});
    EXPECT_FALSE(ButtonRows(LeftButtonX, ButtonFace).empty());
    EXPECT_FALSE(ButtonRows(RightButtonX, ChosenFace).empty());
}

TEST_F(SdlDialogTest, ABoxOpenedOnNoAnswersNoToEnter) {
    Push({Key(SDL_SCANCODE_RETURN)});
    // The extra argument chooses No at the start, so a bare Enter answers No and the right button
    // is the lit one.
    EXPECT_EQ(kit_.ShowMessage(Question, "確認", MessageKind::YesNo, MessageAnswer::No),
              MessageAnswer::No);
    EXPECT_FALSE(ButtonRows(LeftButtonX, ButtonFace).empty());
    EXPECT_FALSE(ButtonRows(RightButtonX, ChosenFace).empty());
}

TEST_F(SdlDialogTest, AClickAnswersWithTheButtonClicked) {
    // This first box only paints the buttons; y is the middle row of the right button's face, so
    // clicks at that row land inside either button.
    Ask({Key(SDL_SCANCODE_RETURN)});
    const std::vector<int> rows = ButtonRows(RightButtonX, ButtonFace);
    ASSERT_FALSE(rows.empty());
    const int y = rows[rows.size() / 2];
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        MessageAnswer answer;
    };
    // A click overrides the keyboard choice, and a press with no matching release on the same
    // button is dropped; in those cases the key that follows decides the answer.
    const Case cases[] = {
        {"click on No",
         {Mouse(SDL_MOUSEBUTTONDOWN, RightButtonX, y), Mouse(SDL_MOUSEBUTTONUP, RightButtonX, y)},
         MessageAnswer::No},
        {"click on Yes after choosing No",
         {Key(SDL_SCANCODE_RIGHT), Mouse(SDL_MOUSEBUTTONDOWN, LeftButtonX, y),
          Mouse(SDL_MOUSEBUTTONUP, LeftButtonX, y)},
         MessageAnswer::Yes},
        // A press that began before the box or elsewhere is no click.
        {"a release alone", {Mouse(SDL_MOUSEBUTTONUP, RightButtonX, y), Key(SDL_SCANCODE_RETURN)},
         MessageAnswer::Yes},
        {"pressed on one button, let go on the other",
         {Mouse(SDL_MOUSEBUTTONDOWN, LeftButtonX, y), Mouse(SDL_MOUSEBUTTONUP, RightButtonX, y),
          Key(SDL_SCANCODE_ESCAPE)},
         MessageAnswer::No},
        {"a click beside the buttons",
         {Mouse(SDL_MOUSEBUTTONDOWN, 400, y), Mouse(SDL_MOUSEBUTTONUP, 400, y),
          Key(SDL_SCANCODE_RETURN)},
         MessageAnswer::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ask(c.events), c.answer);
    }
}

// A logout sends SIGTERM once: a second box right after the first (a rewrite
// that fails after a damaged file) must not wait for an answer.
TEST_F(SdlDialogTest, ACloseOrASignalAnswersNoEndsTheGameAndNoLaterBoxOpens) {
    // Each close kind runs once against a freshly started kit: two queued events and two raised
    // signals.
    const struct {
        const char* name;
        std::function<void()> close;
    } closes[] = {
        {"the close message", [] { Push({Quit()}); }},
        {"the window's close", [] { Push({Window(SDL_WINDOWEVENT_CLOSE)}); }},
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"SIGINT", [] { std::raise(SIGINT); }},
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.name);
        c.close();
        // The first box answers No without waiting for a key.
        EXPECT_EQ(kit_.ShowMessage(Question, "確認", MessageKind::YesNo), MessageAnswer::No);
        // Enters waiting would answer boxes that opened.
        Push({Key(SDL_SCANCODE_RETURN), Key(SDL_SCANCODE_RETURN)});
        // Standard error is captured from here so the test can see that the boxes opened after the
        // close show nothing yet write their text, each followed by a newline.
        testing::internal::CaptureStderr();
        EXPECT_EQ(kit_.ShowMessage(Question, "確認", MessageKind::YesNo), MessageAnswer::No);
        // An Error box answers Ok, even after a close.
        EXPECT_EQ(kit_.ShowMessage("書き込めません", "エラー", MessageKind::Error), MessageAnswer::Ok);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string(Question) + "\n書き込めません\n")
            << "unseen, the messages still reach standard error";
        EXPECT_NE(kit_.ProcessMessages(), 0);
        // A second call still reports the close, so it is not cleared once read.
        EXPECT_NE(kit_.ProcessMessages(), 0) << "the close stays";
        // A fresh kit for the next close.
        kit_.End();
        ASSERT_EQ(kit_.Start(), 0);
        kit_.SetFont("Meiryo", 16, true);
    }
}

// Runs without the fixture, so the kit is never started and has no window.
TEST(SdlDialogAlone, WithoutAWindowTheMessageGetsOneOfItsOwnAndGoesToStandardError) {
    UseHeadlessDrivers();
    ScratchFolder folder(ScratchFolder::Entered);
    SdlKit kit;
    kit.SetFont("Meiryo", 16, true);
    // Events wait in SDL's queue until the box's window reads them.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    // The Z key-up is not a press, so the Return that follows gives the Plain box its Ok.
    Push({Key(SDL_SCANCODE_Z, SDL_KEYUP), Key(SDL_SCANCODE_RETURN)});
    testing::internal::CaptureStderr();
    EXPECT_EQ(kit.ShowMessage("二重起動はできません", "Verdelune", MessageKind::Plain), MessageAnswer::Ok);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "二重起動はできません\n");
    Push({Quit()});
    EXPECT_EQ(kit.ShowMessage("よろしいですか?", "確認", MessageKind::YesNo), MessageAnswer::No);
    // Balances the SDL_InitSubSystem call above.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
