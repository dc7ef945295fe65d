/*
 * Tests the pure helpers behind conversations. ScriptPath picks a script file from a kind and the
 * save progress, VoicePath picks a voice sound, and LeadingInt reads a number at the start of a
 * line. The reveal functions decide how many bytes of a line show after a given count of frames.
 * Only the language test touches the disk: it works inside a scratch folder it enters and sets the
 * data variant back to empty before it finishes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "kit/Places.h"
#include "support/ScratchFolder.h"
#include "talk/ConversationScript.h"
#include "talk/Reveal.h"

namespace {

using conversation_script::LeadingInt;
using conversation_script::ScriptPath;

TEST(ConversationScriptTest, StoryKindsPickTheirVariantByProgress) {
    struct Case {
        int kind;
        std::vector<int> variantAtProgress;  // progress -1, 0, 1, ... 10
    };
    // For example, kind 0 reads cnv0_3.dat at progress 1 and cnv0_9.dat at progress 8 to 10, and
    // kind 11 never goes past variant 3.
    const std::vector<Case> cases = {
        {0, {0, 0, 3, 3, 3, 4, 5, 6, 7, 9, 9, 9}},
        {1, {3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4}},
        {2, {5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6}},
        {3, {7, 7, 7, 7, 7, 7, 7, 7, 7, 9, 9, 9}},
        {10, {0, 0, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4}},
        {11, {0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {12, {0, 0, 3, 3, 3, 4, 4, 4, 4, 4, 9, 9}},
        {13, {0, 0, 0, 0, 0, 4, 4, 6, 6, 6, 9, 9}},
        {14, {0, 0, 3, 3, 3, 4, 5, 5, 7, 7, 9, 9}},
        {15, {0, 0, 3, 3, 3, 3, 5, 5, 7, 7, 9, 9}},
    };
    for (const Case& c : cases) {
        for (int p = -1; p <= 10; ++p) {
            // The offset of one maps progress -1 to the first entry of each row.
            const int variant = c.variantAtProgress[static_cast<std::size_t>(p + 1)];
            EXPECT_EQ(ScriptPath(c.kind, p),
                      "data/cnv/cnv" + std::to_string(c.kind) + "_" + std::to_string(variant) + ".dat")
                << "kind " << c.kind << " progress " << p;
        }
    }
}

// Kinds 4 and 16 get a path with no variant suffix whatever the progress.
TEST(ConversationScriptTest, OtherKindsHaveOneScriptAndVoicesSplitAtTen) {
    EXPECT_EQ(ScriptPath(4, 9), "data/cnv/cnv4.dat");
    EXPECT_EQ(ScriptPath(16, 0), "data/cnv/cnv16.dat");
    // Kinds 0 and 9 get cnv2.wav while kind 10 gets cnv.wav, so the split falls between 9 and 10.
    EXPECT_EQ(conversation_script::VoicePath(0), "data/se/cnv2.wav");
    EXPECT_EQ(conversation_script::VoicePath(9), "data/se/cnv2.wav");
    EXPECT_EQ(conversation_script::VoicePath(10), "data/se/cnv.wav");
}

// A language's own script is used where it exists, the Japanese one elsewhere.
TEST(ConversationScriptTest, ALanguagesScriptIsPickedByItsWholeName) {
    // Entering the scratch folder makes the relative data paths resolve inside it, so the one
    // English file written here is the only script that exists.
    ScratchFolder folder(ScratchFolder::Entered);
    std::filesystem::create_directories("data/en/cnv");
    std::ofstream("data/en/cnv/cnv0_3.dat") << "1\r\n";
    SetDataVariant("en");
    EXPECT_EQ(ScriptPath(0, 2), "data/en/cnv/cnv0_3.dat");
    // Progress 0 picks variant 0, which has no English file, so the default path comes back even
    // with the variant set.
    EXPECT_EQ(ScriptPath(0, 0), "data/cnv/cnv0_0.dat");
    // Setting the variant back to empty keeps later tests on the default data.
    SetDataVariant("");
    EXPECT_EQ(ScriptPath(0, 2), "data/cnv/cnv0_3.dat");
}

TEST(ConversationScriptTest, LeadingIntegerReadsAsPercentD) {
    // Leading spaces are skipped and trailing text is ignored, but a sign must touch its digits.
    // Text with no digits gives nullopt, and values beyond int clamp to INT_MAX or INT_MIN.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"0", 0},           {"2", 2},        {"  12 apples", 12},       {"-3", -3},
        {"+4", 4},          {"7\n", 7},      {"abc", std::nullopt},     {"", std::nullopt},
        {"- 3", std::nullopt}, {"\x82\xa0", std::nullopt}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(LeadingInt(line.c_str()), expected) << line;
}

// The reveal rule at any pace: framesPerChar 1 would step over the end of an
// odd-length line if it waited to land exactly on it.
TEST(RevealTest, ShownBytesAndCompletionAtAnyPace) {
    struct Case {
        std::string line;
        int framesPerChar, revealed;
        std::string shown;
        bool complete;
    };
    // At 4 frames per character, 3 frames show nothing and 4 frames show two bytes, so bytes
    // appear in pairs. At 12 frames all six bytes of abcdef show and the line is complete. The odd
    // last byte of abc never shows, yet at pace 3 the line counts as complete by frame 5. A line
    // feed ends what shows, and an empty line is complete at frame 0.
    const std::vector<Case> cases = {
        {"abcdef", 4, 0, "", false},      {"abcdef", 4, 3, "", false},  {"abcdef", 4, 4, "ab", false},
        {"abcdef", 4, 11, "abcd", false},   {"abcdef", 4, 12, "abcdef", true},
        {"abcdef", 8, 16, "abcd", false},   {"abcdef", 8, 24, "abcdef", true},
        {"abc", 1, 1, "ab", false},       {"abc", 1, 2, "ab", true},  // not the NUL after it
        {"abc", 3, 5, "ab", true},        {"ab\ncd", 1, 1, "ab", true}, {"", 4, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " at " << c.framesPerChar << ", " << c.revealed);
        // The zero-filled buffer ends each line with a NUL, and Shown and Complete read the buffer
        // rather than the string.
        std::array<char, 50> buffer{};
        std::copy(c.line.begin(), c.line.end(), buffer.begin());
        EXPECT_EQ(reveal::Shown(buffer, c.revealed, c.framesPerChar), c.shown);
        EXPECT_EQ(reveal::Complete(buffer, c.revealed, c.framesPerChar), c.complete);
    }
}

TEST(RevealTest, WholeCharactersDropsAHalfCharacterAtTheEnd) {
    // Only an unpaired last byte is dropped. A complete pair is kept, as is the byte after it.
    EXPECT_EQ(reveal::WholeCharacters("a\x82\xa0\x82"), "a\x82\xa0");
    EXPECT_EQ(reveal::WholeCharacters("a\x82"), "a");
    EXPECT_EQ(reveal::WholeCharacters("\x82\xa0" "b"), "\x82\xa0" "b");
    EXPECT_EQ(reveal::WholeCharacters(""), "");
}

}  // namespace
