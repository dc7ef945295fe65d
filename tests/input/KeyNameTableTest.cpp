/*
 * Tests KeyNameTable's lookups: KeyName gives a key code's display name or none, and PadName does
 * the same for pad bits. A table keeps the language current when it was built. Tests that change
 * the language set Japanese again, which the first two tests expect.
 */
#include <gtest/gtest.h>

#include "input/KeyNameTable.h"
#include "text/Language.h"

namespace {

TEST(KeyNameTableTest, NamesKeysAndLeavesTheFixedOnesOut) {
    const KeyNameTable names;
    const struct {
        int code;
        const char* name;  // nullptr: no entry
    } cases[] = {
        {44, "Z"},          {200, "カーソル上"}, {125, "\\"},  {157, "右Ctrl"},
        {181, "テンキー/"}, {6, "5"},            {7, "6"},     {11, "0"},
        {1, nullptr},       {28, nullptr},       {156, nullptr}, {0, nullptr},
        {255, nullptr},     {-1, nullptr},       {300, nullptr},
    };
    // Codes 1 and 28 are the keys the KeyConfig target sees held fixed for Pause and Enter, so
    // they get no name; 0, 255 and codes outside 0..255 have none either.
    for (const auto& c : cases) {
        const auto name = names.KeyName(c.code);
        if (c.name == nullptr) {
            EXPECT_FALSE(name.has_value()) << c.code;
        } else {
            // value_or turns a missing name into "?", so the case fails the comparison instead of
            // throwing.
            EXPECT_EQ(name.value_or("?"), c.name) << c.code;
        }
    }
}

TEST(KeyNameTableTest, NamesPadButtonsButNotDirections) {
    const KeyNameTable names;
    EXPECT_EQ(names.PadName(0).value_or("?"), "未設定");
    EXPECT_EQ(names.PadName(0x10).value_or("?"), "ボタン1");
    EXPECT_EQ(names.PadName(0x2000).value_or("?"), "ボタン10");
    // Pad bit n from 4 up is button n − 3: 0x10 is bit 4, button 1; 0x2000 is bit 13, button 10;
    // the top bit, 31, is button 28.
    EXPECT_EQ(names.PadName(static_cast<int>(0x80000000u)).value_or("?"), "ボタン28");
    // The low four bits get no name, and neither does 0x30, which has two button bits set at once.
    for (int direction : {0x1, 0x2, 0x4, 0x8, 0x30}) EXPECT_FALSE(names.PadName(direction)) << direction;
}

// Names that are words follow the language the table is made in; the keys'
// own names stay as they are.
TEST(KeyNameTableTest, WordsComeInTheCurrentLanguage) {
    SetLanguage(Language::English);
    const KeyNameTable names;
    // The table is built under English and the language is switched back at once, so the English
    // names below show the language is fixed at construction.
    SetLanguage(Language::Japanese);
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {200, "Up Arrow"}, {157, "Right Ctrl"}, {42, "Left Shift"}, {181, "Keypad /"},
        {82, "Keypad 0"},  {57, "Space"},       {44, "Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(names.KeyName(c.code).value_or("?"), c.name) << c.code;
    EXPECT_EQ(names.PadName(0).value_or("?"), "None");
    EXPECT_EQ(names.PadName(0x2000).value_or("?"), "Button 10");
}

// Each language names a key by its cap on that language's keyboard, the
// Japanese 106-key one or the US one; the backquote key is taken in English.
TEST(KeyNameTableTest, KeysAreNamedByTheLanguagesKeyboardLayout) {
    const struct {
        int code;
        const char* japanese;  // nullptr: no entry
        const char* english;
    } cases[] = {
        {144, "^", "="},          {145, "@", "["},           {26, "[", "]"},
        {27, "]", "\\"},         {146, ":", "'"},           {41, nullptr, "`"},
        {12, "-", "-"},           {39, ";", ";"},            {125, "\\", "Yen"},
        {43, "BackSlash", "Ro"},  {14, "BackSpace", "Backspace"},
        {201, "PageUp", "Page Up"}, {209, "PageDn", "Page Down"},
        {70, "ScrollLock", "Scroll Lock"}, {58, "Caps Lock", "Caps Lock"},
        {1, nullptr, nullptr},    {13, nullptr, nullptr},
    };
    for (const Language language : AllLanguages) {
        SetLanguage(language);
        const KeyNameTable names;
        for (const auto& c : cases) {
            // Only Japanese takes the first column; every other language in AllLanguages must give
            // the English names.
            const char* expected = language == Language::Japanese ? c.japanese : c.english;
            const auto name = names.KeyName(c.code);
            if (expected == nullptr) {
                EXPECT_FALSE(name.has_value()) << LanguageCode(language) << " " << c.code;
            } else {
                EXPECT_EQ(name.value_or("?"), expected) << LanguageCode(language) << " " << c.code;
            }
        }
    }
    // Restores Japanese for the tests that follow.
    SetLanguage(Language::Japanese);
}

}  // namespace
