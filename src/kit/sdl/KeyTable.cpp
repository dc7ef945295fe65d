/*
 * Maps the game's key codes to SDL scancodes and back through two arrays that are built once, at
 * compile time, from the single list of pairs in Keys. Build writes each pair into both arrays, so
 * the two directions always come from the same entries. ScancodeOfGameKey and GameKeyOfScancode
 * only check that their argument is in range and then index the finished arrays, so a lookup is
 * one bounds test and one array read.
 */
#include "kit/sdl/KeyTable.h"

#include <array>
#include <utility>

namespace {

// One table entry: a game key code and the SDL scancode of the physical key at that position.
struct KeyPair {
    int code;
    SDL_Scancode scancode;
};

// The symbol keys follow the Japanese 106-key keyboard the key names were
// written for, by position: the key right of "-" is "^", right of "P" is "@",
// then "[", and the one left of Enter is "]". The backquote key left of "1"
// is the Japanese keyboard's input-mode key.
constexpr KeyPair Keys[] = {
    {1, SDL_SCANCODE_ESCAPE},
    {2, SDL_SCANCODE_1}, {3, SDL_SCANCODE_2}, {4, SDL_SCANCODE_3}, {5, SDL_SCANCODE_4},
    {6, SDL_SCANCODE_5}, {7, SDL_SCANCODE_6}, {8, SDL_SCANCODE_7}, {9, SDL_SCANCODE_8},
    {10, SDL_SCANCODE_9}, {11, SDL_SCANCODE_0},
    {12, SDL_SCANCODE_MINUS}, {144, SDL_SCANCODE_EQUALS}, {125, SDL_SCANCODE_INTERNATIONAL3},
    {14, SDL_SCANCODE_BACKSPACE}, {15, SDL_SCANCODE_TAB},
    {16, SDL_SCANCODE_Q}, {17, SDL_SCANCODE_W}, {18, SDL_SCANCODE_E}, {19, SDL_SCANCODE_R},
    {20, SDL_SCANCODE_T}, {21, SDL_SCANCODE_Y}, {22, SDL_SCANCODE_U}, {23, SDL_SCANCODE_I},
    {24, SDL_SCANCODE_O}, {25, SDL_SCANCODE_P},
    {145, SDL_SCANCODE_LEFTBRACKET}, {26, SDL_SCANCODE_RIGHTBRACKET},
    {28, SDL_SCANCODE_RETURN}, {29, SDL_SCANCODE_LCTRL},
    {30, SDL_SCANCODE_A}, {31, SDL_SCANCODE_S}, {32, SDL_SCANCODE_D}, {33, SDL_SCANCODE_F},
    {34, SDL_SCANCODE_G}, {35, SDL_SCANCODE_H}, {36, SDL_SCANCODE_J}, {37, SDL_SCANCODE_K},
    {38, SDL_SCANCODE_L},
    {39, SDL_SCANCODE_SEMICOLON}, {146, SDL_SCANCODE_APOSTROPHE}, {27, SDL_SCANCODE_BACKSLASH},
    {41, SDL_SCANCODE_GRAVE},
    {42, SDL_SCANCODE_LSHIFT},
    {44, SDL_SCANCODE_Z}, {45, SDL_SCANCODE_X}, {46, SDL_SCANCODE_C}, {47, SDL_SCANCODE_V},
    {48, SDL_SCANCODE_B}, {49, SDL_SCANCODE_N}, {50, SDL_SCANCODE_M},
    {51, SDL_SCANCODE_COMMA}, {52, SDL_SCANCODE_PERIOD}, {53, SDL_SCANCODE_SLASH},
    {43, SDL_SCANCODE_INTERNATIONAL1}, {54, SDL_SCANCODE_RSHIFT},
    {55, SDL_SCANCODE_KP_MULTIPLY}, {56, SDL_SCANCODE_LALT}, {57, SDL_SCANCODE_SPACE},
    {58, SDL_SCANCODE_CAPSLOCK},
    {59, SDL_SCANCODE_F1}, {60, SDL_SCANCODE_F2}, {61, SDL_SCANCODE_F3}, {62, SDL_SCANCODE_F4},
    {63, SDL_SCANCODE_F5}, {64, SDL_SCANCODE_F6}, {65, SDL_SCANCODE_F7}, {66, SDL_SCANCODE_F8},
    {67, SDL_SCANCODE_F9}, {68, SDL_SCANCODE_F10}, {87, SDL_SCANCODE_F11}, {88, SDL_SCANCODE_F12},
    {70, SDL_SCANCODE_SCROLLLOCK},
    {71, SDL_SCANCODE_KP_7}, {72, SDL_SCANCODE_KP_8}, {73, SDL_SCANCODE_KP_9},
    {74, SDL_SCANCODE_KP_MINUS},
    {75, SDL_SCANCODE_KP_4}, {76, SDL_SCANCODE_KP_5}, {77, SDL_SCANCODE_KP_6},
    {78, SDL_SCANCODE_KP_PLUS},
    {79, SDL_SCANCODE_KP_1}, {80, SDL_SCANCODE_KP_2}, {81, SDL_SCANCODE_KP_3},
    {82, SDL_SCANCODE_KP_0}, {83, SDL_SCANCODE_KP_PERIOD},
    {156, SDL_SCANCODE_KP_ENTER}, {157, SDL_SCANCODE_RCTRL}, {181, SDL_SCANCODE_KP_DIVIDE},
    {184, SDL_SCANCODE_RALT}, {197, SDL_SCANCODE_PAUSE},
    {199, SDL_SCANCODE_HOME}, {200, SDL_SCANCODE_UP}, {201, SDL_SCANCODE_PAGEUP},
    {203, SDL_SCANCODE_LEFT}, {205, SDL_SCANCODE_RIGHT},
    {207, SDL_SCANCODE_END}, {208, SDL_SCANCODE_DOWN}, {209, SDL_SCANCODE_PAGEDOWN},
    {210, SDL_SCANCODE_INSERT}, {211, SDL_SCANCODE_DELETE},
};

// Both directions of the table, sized so that every game code from 0 to 255 and every SDL scancode
// has a slot; slots that no pair fills keep the not-found value that Build sets.
struct Lookups {
    std::array<SDL_Scancode, GameKeyCount> byCode{};
    std::array<int, SDL_NUM_SCANCODES> byScancode{};
};

constexpr Lookups Build() {
    Lookups lookups;
    // The arrays are filled before the loop runs, so a code with no key reads SDL_SCANCODE_UNKNOWN
    // and a scancode with no game key reads -1, which are the values the header promises.
    lookups.byCode.fill(SDL_SCANCODE_UNKNOWN);
    lookups.byScancode.fill(-1);
    for (const KeyPair& key : Keys) {
        // Each pair is written both ways; for example {144, SDL_SCANCODE_EQUALS} sets byCode[144]
        // to EQUALS and byScancode[EQUALS] to 144. If two entries share a code or a scancode, the
        // later entry in Keys takes that slot.
        lookups.byCode[key.code] = key.scancode;
        lookups.byScancode[key.scancode] = key.code;
    }
    return lookups;
}

// The compiler computes this, so no start-up code fills the tables and no initialization order is
// needed before the first lookup.
constexpr Lookups Tables = Build();

}  // namespace

SDL_Scancode ScancodeOfGameKey(int code) {
    // Codes below 0, or at 256 and above, give SDL_SCANCODE_UNKNOWN without touching the array.
    // Code 28 gives SDL_SCANCODE_RETURN, and code 13, which is in range but listed nowhere, gives
    // UNKNOWN.
    return code >= 0 && code < GameKeyCount ? Tables.byCode[code] : SDL_SCANCODE_UNKNOWN;
}

int GameKeyOfScancode(SDL_Scancode scancode) {
    // The range check covers scancode values outside SDL's enumeration. SDL_SCANCODE_UP gives 200,
    // and an unlisted scancode such as SDL_SCANCODE_F13 gives -1.
    return scancode >= 0 && scancode < SDL_NUM_SCANCODES ? Tables.byScancode[scancode] : -1;
}
