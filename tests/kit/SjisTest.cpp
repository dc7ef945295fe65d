#include "kit/Sjis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Pair {
    const char* name;
    std::string sjis;
    std::string utf8;
};

TEST(SjisTest, ConvertsBothWaysWithCodePage932) {
    const std::vector<Pair> pairs{
        {"ASCII", "Ver 2.0", "Ver 2.0"},
        {"kana", "\x82\xa0\x82\xa2", "あい"},
        {"kanji", "\x89\xc1\x8c\xec", "加護"},
        {"wave dash as code page 932 has it", "\x81\x60", "～"},
        {"full-width colon", "\x81\x46", "："},
        {"half-width katakana", "\xb1", "ｱ"},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(SjisToUtf8(p.sjis), p.utf8) << p.name;
        EXPECT_EQ(Utf8ToSjis(p.utf8), p.sjis) << p.name;
    }
}

TEST(SjisTest, BadInputBecomesQuestionMarks) {
    const std::vector<Pair> fromSjis{
        {"byte never valid", "a\xff" "b", "a?b"},
        {"lead byte cut off", "a\x82", "a?"},
        {"unassigned pair is one character", "\x85\x40" "b", "?b"},
        {"lead byte before LF keeps the LF", "\x82\n", "?\n"},
    };
    for (const Pair& p : fromSjis) EXPECT_EQ(SjisToUtf8(p.sjis), p.utf8) << p.name;

    const std::vector<Pair> fromUtf8{
        {"no code page 932 form", "a?b", "a\xf0\x9f\x98\x80" "b"},
        {"truncated sequence", "a?", "a\xe3\x81"},
        {"stray continuation bytes", "?b", "\x80\x80" "b"},
    };
    for (const Pair& p : fromUtf8) EXPECT_EQ(Utf8ToSjis(p.utf8), p.sjis) << p.name;
}

}  // namespace
