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
    for (const auto& c : cases) {
        const auto name = names.KeyName(c.code);
        if (c.name == nullptr) {
            EXPECT_FALSE(name.has_value()) << c.code;
        } else {
            EXPECT_EQ(name.value_or("?"), c.name) << c.code;
        }
    }
}

TEST(KeyNameTableTest, NamesPadButtonsButNotDirections) {
    const KeyNameTable names;
    EXPECT_EQ(names.PadName(0).value_or("?"), "未設定");
    EXPECT_EQ(names.PadName(0x10).value_or("?"), "ボタン1");
    EXPECT_EQ(names.PadName(0x2000).value_or("?"), "ボタン10");
    EXPECT_EQ(names.PadName(static_cast<int>(0x80000000u)).value_or("?"), "ボタン28");
    for (int direction : {0x1, 0x2, 0x4, 0x8, 0x30}) EXPECT_FALSE(names.PadName(direction)) << direction;
}

// Names that are words follow the language the table is made in; the keys'
// own names stay as they are.
TEST(KeyNameTableTest, WordsComeInTheCurrentLanguage) {
    SetLanguage(Language::English);
    const KeyNameTable names;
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

}  // namespace
