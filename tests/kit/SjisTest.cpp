/*
 * Checks SjisToUtf8 and Utf8ToSjis in three ways: round trips over sample pairs, a '?' for bad
 * input in either direction, and a full comparison with the system's iconv CP932 converter. That
 * comparison covers every one- and two-byte input and every basic-plane code point outside the
 * surrogate range. SystemConversion gives iconv's answer for a whole input, or nothing when iconv
 * refuses any part of it.
 */
#include "kit/Sjis.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// One text in both encodings. In the fromUtf8 table, sjis holds the expected output and utf8 the
// input.
struct Pair {
    const char* name;
    std::string sjis;
    std::string utf8;
};

// Each pair is checked both ways, so every mapping here must round-trip. For example, 0x81 0x60
// must become the full-width tilde and come back as the same two bytes.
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

// A broken or unassigned Shift JIS pair gives one '?' and consumes the pair, but a lead byte
// before LF does not swallow the LF. On the UTF-8 side, a whole four-byte sequence with no CP932
// form gives one '?', and so do two stray continuation bytes together.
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

// The system's own conversion of the whole input; nothing when it refuses any of it.
std::optional<std::string> SystemConversion(const std::string& input, const char* to,
                                            const char* from) {
    const iconv_t cd = iconv_open(to, from);
    // iconv_open signals failure with (iconv_t)-1, not a null handle.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // Four output bytes per input byte is ample here: one CP932 byte becomes at most three UTF-8
    // bytes, and the other conversions do not grow.
    std::string output(input.size() * 4 + 4, '\0');
    // iconv's signature takes char**, although it does not write the input.
    char* in = const_cast<char*>(input.data());
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    // A single call. A return of -1 means it stopped on invalid or incomplete input, and any such
    // stop counts as a refusal of the whole input.
    const bool whole = iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!whole) return std::nullopt;
    // outLeft is the unused space, so trimming it leaves exactly the converted bytes; for example,
    // a 12-byte buffer with 9 left keeps 3.
    output.resize(output.size() - outLeft);
    return output;
}

// The table every build converts through agrees with the system's CP932 on
// every one- and two-byte input and on every character of the basic plane:
// the same text where the system converts, a '?' where it refuses.
TEST(SjisTest, AgreesWithTheSystemsCodePage932) {
    // Without CP932 every comparison below would count as a refusal, so the test stops here
    // instead.
    ASSERT_TRUE(SystemConversion("a", "UTF-8", "CP932")) << "the system has no CP932";
    for (int first = 0; first < 256; ++first) {
        // second == -1 stands for the single-byte input, giving 256 × 257 inputs in all.
        for (int second = -1; second < 256; ++second) {
            std::string sjis(1, static_cast<char>(first));
            if (second >= 0) sjis.push_back(static_cast<char>(second));
            const auto expected = SystemConversion(sjis, "UTF-8", "CP932");
            const std::string got = SjisToUtf8(sjis);
            if (expected) {
                ASSERT_EQ(got, *expected) << std::hex << first << " " << second;
            } else {
                // Where iconv refuses, the input may still hold a valid first byte, so only the
                // presence of some '?' is required.
                ASSERT_NE(got.find('?'), std::string::npos) << std::hex << first << " " << second;
            }
        }
    }
    for (char32_t point = 1; point < 0x10000; ++point) {
        // Surrogates are not characters, and iconv would refuse them as UTF-32.
        if (point >= 0xD800 && point <= 0xDFFF) continue;
        // iconv produces the UTF-8 form of the code point, so the test needs no encoder of its
        // own.
        const auto utf8 = SystemConversion(std::string(reinterpret_cast<const char*>(&point), 4),
                                           "UTF-8", "UTF-32LE");
        ASSERT_TRUE(utf8);
        const auto expected = SystemConversion(*utf8, "CP932", "UTF-8");
        const std::string got = Utf8ToSjis(*utf8);
        if (expected) {
            ASSERT_EQ(got, *expected) << std::hex << static_cast<int>(point);
        } else {
            // Where CP932 has no form for a single character, exactly one '?' is expected.
            ASSERT_EQ(got, "?") << std::hex << static_cast<int>(point);
        }
    }
}

}  // namespace
