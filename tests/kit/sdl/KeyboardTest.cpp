#include <SDL.h>

#include <set>

#include "SdlKitFixture.h"
#include "kit/sdl/KeyTable.h"

namespace {

// Every key the key configuration can name, plus the fixed Escape, Enter and
// keypad Enter.
constexpr int KnownKeys[] = {
    14, 15, 42, 54, 29, 157, 57, 201, 209, 207, 199, 203, 200, 205, 208, 210, 211,   // editing
    12, 125, 144, 52, 53, 56, 184, 70, 39, 146, 26, 27, 145, 43, 51, 58, 197,         // symbols
    82, 79, 80, 81, 75, 76, 77, 71, 72, 73, 55, 78, 74, 83, 181,                      // keypad
    59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 87, 88,                                   // F1..F12
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17,
    45, 21, 44,                                                                       // letters
    11, 2, 3, 4, 5, 6, 7, 8, 9, 10,                                                   // digits
    1, 28, 156,
};

TEST(KeyTable, EveryKnownKeyHasItsOwnScancodeBothWays) {
    std::set<SDL_Scancode> used;
    for (int code : KnownKeys) {
        SCOPED_TRACE(code);
        const SDL_Scancode scancode = ScancodeOfGameKey(code);
        ASSERT_NE(scancode, SDL_SCANCODE_UNKNOWN);
        EXPECT_TRUE(used.insert(scancode).second) << "scancode shared";
        EXPECT_EQ(GameKeyOfScancode(scancode), code);
    }
    EXPECT_EQ(GameKeyOfScancode(SDL_SCANCODE_Z), 44);
    EXPECT_EQ(GameKeyOfScancode(SDL_SCANCODE_UP), 200);
}

TEST(KeyTable, CodesOutsideTheTableMapToNothing) {
    for (int code : {-1, 0, 13, 255, 256, 100000}) EXPECT_EQ(ScancodeOfGameKey(code), SDL_SCANCODE_UNKNOWN);
    EXPECT_EQ(GameKeyOfScancode(SDL_SCANCODE_UNKNOWN), -1);
    EXPECT_EQ(GameKeyOfScancode(SDL_SCANCODE_F24), -1);
}

class SdlKeyboardTest : public SdlKitTest {
protected:
    static void Push(Uint32 type, SDL_Scancode scancode) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
};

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
    for (int code : {-1, 256, 44 + 256}) EXPECT_EQ(kit_.CheckKey(code), 0);
}

TEST_F(SdlKeyboardTest, PostCloseEndsTheLoopAtTheNextPump) {
    EXPECT_EQ(kit_.ProcessMessages(), 0);
    kit_.PostClose();
    EXPECT_NE(kit_.ProcessMessages(), 0);
    EXPECT_NE(kit_.ProcessMessages(), 0);
}

}  // namespace
