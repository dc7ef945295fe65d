#include "input/KeyNameTable.h"

#include <optional>
#include <span>

#include "text/Texts.h"

namespace {

// The game's key numbers (the scan-code numbering of keyconfig.dat). Escape,
// Enter and the keypad's Enter are left out on purpose: they stay fixed.
// Names that are words come from the language's texts: a side or the keypad
// around a key's own name, or a word of their own.
struct NamedKey {
    NamedKey(int code, const char* name, std::optional<TextId> words = std::nullopt)
        : code(code), name(name), words(words) {}
    int code;
    const char* name;
    std::optional<TextId> words;  // none: the name as it stands
};

// Keys named alike in both languages.
const NamedKey CommonNames[] = {
    // Editing and cursor keys.
    {15, "Tab"}, {42, "Shift", TextId::LeftKeyFormat}, {54, "Shift", TextId::RightKeyFormat},
    {29, "Ctrl", TextId::LeftKeyFormat}, {157, "Ctrl", TextId::RightKeyFormat}, {57, "Space"},
    {207, "End"}, {199, "Home"}, {203, "", TextId::ArrowLeftKey}, {200, "", TextId::ArrowUpKey},
    {205, "", TextId::ArrowRightKey}, {208, "", TextId::ArrowDownKey}, {210, "Insert"},
    {211, "Delete"},
    // Symbol, modifier and lock keys whose caps agree on both layouts.
    {12, "-"}, {52, "."}, {53, "/"}, {56, "Alt", TextId::LeftKeyFormat},
    {184, "Alt", TextId::RightKeyFormat}, {39, ";"}, {51, ","}, {58, "Caps Lock"},
    {197, "Pause Break"},
    // Numeric keypad.
    {82, "0", TextId::KeypadKeyFormat}, {79, "1", TextId::KeypadKeyFormat},
    {80, "2", TextId::KeypadKeyFormat}, {81, "3", TextId::KeypadKeyFormat},
    {75, "4", TextId::KeypadKeyFormat}, {76, "5", TextId::KeypadKeyFormat},
    {77, "6", TextId::KeypadKeyFormat}, {71, "7", TextId::KeypadKeyFormat},
    {72, "8", TextId::KeypadKeyFormat}, {73, "9", TextId::KeypadKeyFormat},
    {55, "*", TextId::KeypadKeyFormat}, {78, "+", TextId::KeypadKeyFormat},
    {74, "-", TextId::KeypadKeyFormat}, {83, ".", TextId::KeypadKeyFormat},
    {181, "/", TextId::KeypadKeyFormat},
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

// The Japanese names follow the caps of the Japanese 106-key keyboard, the
// English ones those of the US keyboard, key by key in the same places. The
// backquote key sits where the Japanese keyboard has its input-mode key,
// which the Japanese names leave out.
const NamedKey JapaneseLayoutNames[] = {
    {14, "BackSpace"}, {201, "PageUp"}, {209, "PageDn"}, {70, "ScrollLock"}, {144, "^"},
    {145, "@"},        {26, "["},       {27, "]"},       {146, ":"},          {125, "\\"},
    {43, "BackSlash"},
};
const NamedKey UsLayoutNames[] = {
    {14, "Backspace"}, {201, "Page Up"}, {209, "Page Down"}, {70, "Scroll Lock"}, {144, "="},
    {145, "["},        {26, "]"},        {27, "\\"},       {146, "'"},          {41, "`"},
    // Keys only the Japanese keyboard has.
    {125, "Yen"},      {43, "Ro"},
};

// A format text fills in the key's own name; any other stands for the key.
std::string ShownName(const NamedKey& key) {
    return key.words ? FormattedText(*key.words, key.name) : key.name;
}

constexpr int PadButtonCount = 28;

std::span<const NamedKey> LayoutNames() {
    if (CurrentLanguage() == Language::Japanese) return JapaneseLayoutNames;
    return UsLayoutNames;
}

}  // namespace

KeyNameTable::KeyNameTable() {
    for (const NamedKey& key : CommonNames) keyNames_.emplace(key.code, ShownName(key));
    for (const NamedKey& key : LayoutNames()) keyNames_.emplace(key.code, ShownName(key));
    padNames_.emplace(0, Text(TextId::PadButtonUnset));
    for (int n = 1; n <= PadButtonCount; ++n) {
        padNames_.emplace(static_cast<int>(0x10u << (n - 1)), FormattedText(TextId::PadButtonFormat, n));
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
