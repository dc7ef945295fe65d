#include "input/KeyNameTable.h"

#include <utility>

namespace {

// The game's key numbers (the scan-code numbering of keyconfig.dat). Escape,
// Enter and the keypad's Enter are left out on purpose: they stay fixed.
const std::pair<int, const char*> KeyboardNames[] = {
    // Editing and cursor keys.
    {14, "BackSpace"}, {15, "Tab"}, {42, "左Shift"}, {54, "右Shift"}, {29, "左Ctrl"},
    {157, "右Ctrl"}, {57, "Space"}, {201, "PageUp"}, {209, "PageDn"}, {207, "End"},
    {199, "Home"}, {203, "カーソル左"}, {200, "カーソル上"}, {205, "カーソル右"},
    {208, "カーソル下"}, {210, "Insert"}, {211, "Delete"},
    // Symbol, modifier and lock keys.
    {12, "-"}, {125, "\\"}, {144, "^"}, {52, "."}, {53, "/"}, {56, "左Alt"}, {184, "右Alt"},
    {70, "ScrollLock"}, {39, ";"}, {146, ":"}, {26, "["}, {27, "]"}, {145, "@"},
    {43, "BackSlash"}, {51, ","}, {58, "Caps Lock"}, {197, "Pause Break"},
    // Numeric keypad.
    {82, "テンキー0"}, {79, "テンキー1"}, {80, "テンキー2"}, {81, "テンキー3"},
    {75, "テンキー4"}, {76, "テンキー5"}, {77, "テンキー6"}, {71, "テンキー7"},
    {72, "テンキー8"}, {73, "テンキー9"}, {55, "テンキー*"}, {78, "テンキー+"},
    {74, "テンキー-"}, {83, "テンキー."}, {181, "テンキー/"},
    // Function keys.
    {59, "F1"}, {60, "F2"}, {61, "F3"}, {62, "F4"}, {63, "F5"}, {64, "F6"}, {65, "F7"},
    {66, "F8"}, {67, "F9"}, {68, "F10"}, {87, "F11"}, {88, "F12"},
    // Letters.
    {30, "A"}, {48, "B"}, {46, "C"}, {32, "D"}, {18, "E"}, {33, "F"}, {34, "G"}, {35, "H"},
    {23, "I"}, {36, "J"}, {37, "K"}, {38, "L"}, {50, "M"}, {49, "N"}, {24, "O"}, {25, "P"},
    {16, "Q"}, {19, "R"}, {31, "S"}, {20, "T"}, {22, "U"}, {47, "V"}, {17, "W"}, {45, "X"},
    {21, "Y"}, {44, "Z"},
    // Main-keyboard digits, each named by its own digit.
    {11, "0"}, {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"}, {9, "8"},
    {10, "9"},
};

constexpr int PadButtonCount = 28;

}  // namespace

KeyNameTable::KeyNameTable() {
    for (const auto& [code, name] : KeyboardNames) keyNames_.emplace(code, name);
    padNames_.emplace(0, "未設定");
    for (int n = 1; n <= PadButtonCount; ++n) {
        padNames_.emplace(static_cast<int>(0x10u << (n - 1)), "ボタン" + std::to_string(n));
    }
}

std::optional<std::string> KeyNameTable::KeyName(int code) const {
    const auto found = keyNames_.find(code);
    if (found == keyNames_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> KeyNameTable::PadName(int mask) const {
    const auto found = padNames_.find(mask);
    if (found == padNames_.end()) return std::nullopt;
    return found->second;
}
