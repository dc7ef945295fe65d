/*
 * Checks the mapping between the game's key codes and SDL scancodes, and the English names of
 * symbol keys. It also checks how the SDL kit and Keyboard report keys: a tap within one frame,
 * codes outside the range, keys pressed or held across a message box, and PostClose ending the
 * message loop.
 */
#include <SDL.h>

#include <set>
#include <vector>

#include "SdlKitFixture.h"
#include "input/KeyNameTable.h"
#include "kit/sdl/KeyTable.h"
#include "kit/sdl/Keyboard.h"
#include "text/Language.h"

namespace {

// Every key the key configuration can name in any language, plus the fixed
// Escape, Enter and keypad Enter.
std::vector<int> KnownKeys() {
    std::set<int> keys{1, 28, 156};
    // Key names depend on the language, so a table is built for each language in turn. A code is
    // kept if any language names it, and the set removes duplicates.
    for (const Language language : AllLanguages) {
        SetLanguage(language);
        const KeyNameTable names;
        for (int code = 0; code < GameKeyCount; ++code) {
            if (names.KeyName(code)) keys.insert(code);
        }
    }
    // Leaves the language at Japanese again, so later tests do not run in whichever language came
    // last.
    SetLanguage(Language::Japanese);
    return {keys.begin(), keys.end()};
}

TEST(KeyTable, EveryKnownKeyHasItsOwnScancodeBothWays) {
    std::set<SDL_Scancode> used;
    for (int code : KnownKeys()) {
        SCOPED_TRACE(code);
        const SDL_Scancode scancode = ScancodeOfGameKey(code);
        ASSERT_NE(scancode, SDL_SCANCODE_UNKNOWN);
        // insert reports false when an earlier code already took this scancode.
        EXPECT_TRUE(used.insert(scancode).second) << "scancode shared";
        EXPECT_EQ(GameKeyOfScancode(scancode), code);
    }
    // Fixed points of the table: Z is 44 and Up is 200.
    EXPECT_EQ(GameKeyOfScancode(SDL_SCANCODE_Z), 44);
    EXPECT_EQ(GameKeyOfScancode(SDL_SCANCODE_UP), 200);
}

// In English a symbol key is named by its US key cap, which is the name SDL
// gives the key in that place.
TEST(KeyTable, EnglishNamesTheUsKeyCapsOfTheSymbolKeys) {
    SetLanguage(Language::English);
    // The table is built while English is set. The check then expects its names to stay English
    // after the language is switched back.
    const KeyNameTable names;
    SetLanguage(Language::Japanese);
    for (const SDL_Scancode scancode :
         {SDL_SCANCODE_GRAVE, SDL_SCANCODE_MINUS, SDL_SCANCODE_EQUALS, SDL_SCANCODE_LEFTBRACKET,
          SDL_SCANCODE_RIGHTBRACKET, SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_SEMICOLON,
          SDL_SCANCODE_APOSTROPHE, SDL_SCANCODE_COMMA, SDL_SCANCODE_PERIOD, SDL_SCANCODE_SLASH}) {
        // value_or("?") makes an unnamed key fail with a readable value instead of an empty
        // optional.
        EXPECT_EQ(names.KeyName(GameKeyOfScancode(scancode)).value_or("?"),
                  SDL_GetScancodeName(scancode))
            << SDL_GetScancodeName(scancode);
    }
}

TEST(KeyTable, CodesOutsideTheTableMapToNothing) {
    // 0, 13 and 255 lie inside the range but have no key, while -1, 256 and 100000 lie outside it.
    for (int code : {-1, 0, 13, 255, 256, 100000}) EXPECT_EQ(ScancodeOfGameKey(code), SDL_SCANCODE_UNKNOWN);
    EXPECT_EQ(GameKeyOfScancode(SDL_SCANCODE_UNKNOWN), -1);
    EXPECT_EQ(GameKeyOfScancode(SDL_SCANCODE_F24), -1);
}

class SdlKeyboardTest : public SdlKitTest {
protected:
    // Builds a minimal keyboard event with state matching its type and puts it on SDL's queue for
    // the next ProcessMessages.
    static void Push(Uint32 type, SDL_Scancode scancode) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
};

// The down and the up are both queued before one pump. The key must still read down for that
// frame, then up after the next pump.
TEST_F(SdlKeyboardTest, ATapBetweenTwoFramesReadsDownForOneFrame) {
    Push(SDL_KEYDOWN, SDL_SCANCODE_Z);
    Push(SDL_KEYUP, SDL_SCANCODE_Z);
    ASSERT_EQ(kit_.ProcessMessages(), 0);
    EXPECT_EQ(kit_.CheckKey(44), 1);
    unsigned char keys[256];
    kit_.GetAllKeys(keys);
    EXPECT_NE(keys[44], 0);
    EXPECT_EQ(keys[45], 0);

    ASSERT_EQ(kit_.ProcessMessages(), 0);
    EXPECT_EQ(kit_.CheckKey(44), 0);
}

TEST_F(SdlKeyboardTest, CodesOutsideTheRangeAreNeverDown) {
    Push(SDL_KEYDOWN, SDL_SCANCODE_Z);
    kit_.ProcessMessages();
    // 44 + 256 shows that codes past 255 are not wrapped back into the table.
    for (int code : {-1, 256, 44 + 256}) EXPECT_EQ(kit_.CheckKey(code), 0);
}

// SDL's keyboard state with these keys held.
std::vector<Uint8> Holding(std::initializer_list<SDL_Scancode> keys) {
    // Indexed by scancode, like SDL's own keyboard state array.
    std::vector<Uint8> state(SDL_NUM_SCANCODES, 0);
    for (SDL_Scancode key : keys) state[key] = 1;
    return state;
}

// The key that answers a box is still down when the game reads its keys next:
// taken for a fresh press, the Z answering a failed save makes the player jump.
TEST(KeyboardAfterABox, AKeyPressedDuringTheBoxWaitsToBeLetGo) {
    // before is what was held when the box opened, after what was held when it closed. A key down
    // after the box counts only if it was already held before the box.
    const struct {
        const char* name;
        std::initializer_list<SDL_Scancode> before, after;
        int code;
        bool downAfterTheBox;
    } cases[] = {
        {"the Z that answered", {}, {SDL_SCANCODE_Z}, 44, false},
        {"Right held through the box", {SDL_SCANCODE_RIGHT}, {SDL_SCANCODE_RIGHT}, 205, true},
        {"Z held when the box opened and pressed again to answer", {SDL_SCANCODE_Z},
         {SDL_SCANCODE_Z}, 44, true},
        {"Right let go during the box", {SDL_SCANCODE_RIGHT}, {}, 205, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Keyboard keyboard;
        keyboard.Update(Holding(c.before));
        const std::vector<Uint8> after = Holding(c.after);
        keyboard.AfterBox(after);
        EXPECT_EQ(keyboard.IsDown(c.code), c.downAfterTheBox ? 1 : 0);
        keyboard.Update(after);
        EXPECT_EQ(keyboard.IsDown(c.code), c.downAfterTheBox ? 1 : 0) << "the next frame";
    }

    Keyboard keyboard;
    keyboard.AfterBox(Holding({SDL_SCANCODE_Z}));
    // An auto-repeat event for Z held since the box, followed by release. It must not be taken for
    // a new press, while a later real press must count.
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.repeat = 1;
    repeat.key.keysym.scancode = SDL_SCANCODE_Z;
    keyboard.Handle(repeat);
    keyboard.Update(Holding({}));
    EXPECT_EQ(keyboard.IsDown(44), 0) << "held long, then let go: its auto-repeat is no press";
    keyboard.Update(Holding({SDL_SCANCODE_Z}));
    EXPECT_EQ(keyboard.IsDown(44), 1) << "pressed again, it counts";
}

TEST_F(SdlKeyboardTest, PostCloseEndsTheLoopAtTheNextPump) {
    EXPECT_EQ(kit_.ProcessMessages(), 0);
    kit_.PostClose();
    EXPECT_NE(kit_.ProcessMessages(), 0);
    // A second pump still reports the close, so it stays in effect once posted.
    EXPECT_NE(kit_.ProcessMessages(), 0);
}

}  // namespace
