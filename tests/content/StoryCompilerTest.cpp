// The script compiler on small sources of its own: what it writes, and what
// it refuses (with the file and line) before writing anything.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GameTest.h"

namespace {

// One script source: its file name under src/ and its text.
struct Source {
    std::string name;
    std::string text;
};

class StoryCompiler : public GameTest {
protected:
    // Writes every source under src/ and runs the compiler once on all of them, with output going
    // to the folder out. It returns the std::system status, which the tests read as 0 for success.
    int Compile(const std::vector<Source>& sources, const std::string& flags = "") {
        // STORY_COMPILER is quoted so that a path with spaces still runs. `flags` come before
        // --out and the file list.
        std::string command = std::string("\"") + STORY_COMPILER + "\" " + flags + " --out out";
        for (const Source& source : sources) {
            WriteFile("src/" + source.name, source.text);
            command += " src/" + source.name;
        }
        // stderr is redirected to errors.txt so that Errors can read the compiler's messages after
        // the run.
        return std::system((command + " 2> errors.txt").c_str());
    }

    std::string Errors() { return ReadFile("errors.txt"); }
};

// Comment lines starting with '#' are dropped. A blank line ends a page, and each page is written
// as a 0 followed by exactly three lines, padded with empty ones: "あ" alone becomes three lines.
// @effect becomes 1, and @progress 3 becomes 2 followed by 3. The 24-character line is the widest
// the box holds; it comes to 48 bytes.
TEST_F(StoryCompiler, WritesTheGamesCommandsInShiftJisWithCrLf) {
    const std::string source =
        "# the spirit gives a gift\n"
        "あ\n"
        "\n"
        "@effect\n"
        "@progress 3\n"
        "ＡＢok\n"
        "　\n"
        "二十四文字ちょうどの行はこの箱にぴったり収まる。\n";
    ASSERT_EQ(Compile({{"cnv1_3.txt", source}}), 0) << Errors();
    // The page lines are the Shift_JIS bytes of the source lines, including the full-width space
    // line, each ending in CRLF.
    EXPECT_EQ(ReadFile("out/cnv1_3.dat"),
              "0\r\n\x82\xa0\r\n\r\n\r\n"
              "1\r\n"
              "2\r\n3\r\n"
              "0\r\n\x82\x60\x82\x61ok\r\n\x81\x40\r\n"
              "\x93\xf1\x8f\x5c\x8e\x6c\x95\xb6\x8e\x9a\x82\xbf\x82\xe5\x82\xa4\x82\xc7\x82\xcc\x8d\x73\x82\xcd"
              "\x82\xb1\x82\xcc\x94\xa0\x82\xc9\x82\xd2\x82\xc1\x82\xbd\x82\xe8\x8e\xfb\x82\xdc\x82\xe9\x81\x42\r\n");
}

// One script the compiler must refuse, named by `what` in gtest's output.
struct Refusal {
    const char* what;
    std::vector<Source> sources;
    std::string flags;
    std::string where;     // "file:line" the message must name
    std::string fragment;  // part of the reason
};

// Runs once for each Refusal in the Cases list below.
class StoryCompilerRefuses : public StoryCompiler, public ::testing::WithParamInterface<Refusal> {};

TEST_P(StoryCompilerRefuses, NamesTheFileAndLineAndWritesNothing) {
    const Refusal& refusal = GetParam();
    std::vector<Source> sources = refusal.sources;
    // A good script beside the bad one is not written either.
    if (refusal.flags.empty()) sources.push_back({"cnv11_0.txt", "こんにちは\n"});
    // Only a nonzero status is required; the message must contain both the file:line and the
    // reason fragment, in any order.
    EXPECT_NE(Compile(sources, refusal.flags), 0);
    const std::string errors = Errors();
    EXPECT_NE(errors.find(refusal.where), std::string::npos) << errors;
    EXPECT_NE(errors.find(refusal.fragment), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists("out/cnv11_0.dat"));
}

// gtest prints a parameter through PrintTo, so each failing case shows its `what` rather than raw
// bytes.
void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.what; }

// The 50-byte case is 24 full-width characters (48 bytes) plus two half-width ones. In "Zだよ" the
// single half-width letter leaves the next double-byte character on an odd byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoryCompilerRefuses,
    ::testing::Values(
        Refusal{"a line of 25 full-width characters",
                {{"cnv10_0.txt", "よし\n二十五文字の行はこの箱にぎりぎり収まらないのです。\n"}},
                "", "src/cnv10_0.txt:2:", "the box holds 24"},
        Refusal{"24 full-width characters and one half-width pair",
                {{"cnv10_0.txt", "二十四文字ちょうどの行はこの箱にぴったり収まる。ok\n"}},
                "", "src/cnv10_0.txt:1:", "50 bytes"},
        Refusal{"a character with no Shift_JIS form",
                {{"cnv10_0.txt", "# hello\nハート\nだいすき\xF0\x9F\x98\x80\n"}},
                "", "src/cnv10_0.txt:3:", "no Shift_JIS (CP932) form"},
        Refusal{"a wave dash that would show as another", {{"cnv10_0.txt", "また明日\xE3\x80\x9C\n"}}, "",
                "src/cnv10_0.txt:1:", "U+FF5E"},
        Refusal{"an odd run of half-width characters", {{"cnv10_0.txt", "Zだよ\n"}}, "", "src/cnv10_0.txt:1:",
                "half-width"},
        Refusal{"four lines in a page", {{"cnv10_0.txt", "一\n二\n三\n四\n"}}, "", "src/cnv10_0.txt:4:",
                "three lines"},
        Refusal{"an unknown directive", {{"cnv10_0.txt", "はい\n@efect\n"}}, "", "src/cnv10_0.txt:2:",
                "unknown directive"},
        Refusal{"a progress that is no number", {{"cnv10_0.txt", "はい\n@progress three\n"}}, "",
                "src/cnv10_0.txt:2:", "whole number"},
        Refusal{"a script that would lower progress when heard later",
                {{"cnv1_4.txt", "はい\n@progress 3\n"}}, "", "src/cnv1_4.txt:2:", "lower"},
        Refusal{"an open script setting less than the story reaches",
                {{"cnv0_9.txt", "はい\n@progress 9\n"}, {"cnv4.txt", "はい\n@progress 10\n"}}, "",
                "src/cnv0_9.txt:2:", "lower"},
        Refusal{"progress in the ending", {{"cnvEnding2.txt", "おしまい\n@progress 9\n"}}, "",
                "src/cnvEnding2.txt:2:", "ending"},
        Refusal{"a name the game never reads", {{"cnv1_5.txt", "はい\n"}}, "", "src/cnv1_5.txt:",
                "never plays variant 5"},
        Refusal{"an empty script", {{"cnv10_0.txt", "# nothing yet\n"}}, "", "src/cnv10_0.txt:", "nothing to show"},
        Refusal{"a script the game needs is missing", {{"cnv0_0.txt", "はい\n"}}, "--whole-story",
                "src/cnv0_3.txt:", "missing"}));

}  // namespace

// English scripts: each is compiled beside its Japanese twin, whose beats it
// must keep, and measured in the game's font against the box.
class EnglishStoryCompiler : public StoryCompiler {
protected:
    static constexpr const char* Twin =
        "山の精霊じゃ\n"
        "\n"
        "@effect\n"
        "@progress 3\n"
        "\n"
        "跳べるぞ\n";

    // Writes each twin under ja/ and compiles the English sources against that folder.
    // --whole-story is always passed.
    int CompileEnglish(const std::vector<Source>& sources,
                       const std::vector<Source>& twins = {{"cnv1_3.txt", Twin}}) {
        for (const Source& twin : twins) WriteFile("ja/" + twin.name, twin.text);
        return Compile(sources, "--whole-story --english ja");
    }
};

// The source has three pages. Only "Jump, then jump again in mid-air..." has an odd length (35),
// so the output gains one trailing space to make it 36; every other line already has an even
// length. The run succeeds under --whole-story with cnv1_3 as the only script.
TEST_F(EnglishStoryCompiler, PadsOddLinesForTheTwoByteRevealAndDemandsNoOtherScript) {
    WriteFile("out/cnv2_5.dat", "a script no source makes any more");
    const std::string source =
        "The mountain spirit.\n"
        "Odd!\n"
        "\n"
        "@effect\n"
        "@progress 3\n"
        "\n"
        // Measured in the proportional face English is drawn in: 44 narrow
        // letters fit, where a fixed-width face would need 352 pixels.
        "llllllllllllllllllllllllllllllllllllllllllll\n"
        "Jump, then jump again in mid-air...\n"
        "abcdefghijklmnopqrstuvwxyz01\n";
    ASSERT_EQ(CompileEnglish({{"cnv1_3.txt", source}}), 0) << Errors();
    EXPECT_EQ(ReadFile("out/cnv1_3.dat"),
              "0\r\nThe mountain spirit.\r\nOdd!\r\n\r\n"
              "1\r\n"
              "2\r\n3\r\n"
              "0\r\nllllllllllllllllllllllllllllllllllllllllllll\r\nJump, then jump again in mid-air... \r\n"
              "abcdefghijklmnopqrstuvwxyz01\r\n");
    EXPECT_FALSE(std::filesystem::exists("out/cnv2_5.dat"));
}

// Like Refusal, but always a single cnv1_3.txt, compiled against Twin.
struct EnglishRefusal {
    const char* what;
    std::string source;    // cnv1_3.txt, whose twin is EnglishStoryCompiler::Twin
    std::string where;     // "file:line" the message must name
    std::string fragment;  // part of the reason
};

class EnglishStoryCompilerRefuses : public EnglishStoryCompiler,
                                    public ::testing::WithParamInterface<EnglishRefusal> {};

TEST_P(EnglishStoryCompilerRefuses, NamesTheFileAndLineAndWritesNothing) {
    const EnglishRefusal& refusal = GetParam();
    const Source good{"cnv13_0.txt", "Hm? Who are you?\n@effect\n@progress 4\n"};
    EXPECT_NE(CompileEnglish({{"cnv1_3.txt", refusal.source}, good},
                             {{"cnv1_3.txt", Twin}, {"cnv13_0.txt", "むっ\n@effect\n@progress 4\n"}}),
              0);
    const std::string errors = Errors();
    EXPECT_NE(errors.find(refusal.where), std::string::npos) << errors;
    EXPECT_NE(errors.find(refusal.fragment), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists("out/cnv13_0.dat"));
}

// Names each English case by `what` in gtest's output.
void PrintTo(const EnglishRefusal& refusal, std::ostream* os) { *os << refusal.what; }

// The two beats of Twin in the same order. Appending them to a page gives a cnv1_3 whose beats
// match.
const std::string Beats = "@effect\n@progress 3\n";

// The widths match the box that StoryScriptsTest measures: 278 is 532 - 4 - 250, the room left
// beside the prompt on a third line, and 292 is the room on the other lines. Beats are numbered
// from 1, counting only directives. A beat the other side lacks is "nothing" and has no line
// number.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnglishStoryCompilerRefuses,
    ::testing::Values(
        EnglishRefusal{"a first line wider than the box",
                       "abcdefghijklmnopqrstuvwxyzabcdefghijkl\n" + Beats, "src/cnv1_3.txt:1:",
                       "room for 292"},
        // Twenty capitals take 160 pixels in a fixed-width face, nearly 300 in the game's English one.
        EnglishRefusal{"capitals wider than the box in the face that draws them",
                       "WWWWWWWWWWWWWWWWWWWW\n" + Beats, "src/cnv1_3.txt:1:", "room for 292"},
        EnglishRefusal{"a third line that runs into the prompt",
                       "one\ntwo\nabcdefghijklmnopqrstuvwxyzabcdefgh\n" + Beats, "src/cnv1_3.txt:3:",
                       "278 beside the prompt"},
        EnglishRefusal{"a letter outside ASCII", "Caf\xC3\xA9 au lait\n" + Beats, "src/cnv1_3.txt:1:",
                       "not printable ASCII"},
        EnglishRefusal{"a typographic quote", "\xE2\x80\x9CHello\xE2\x80\x9D\n" + Beats, "src/cnv1_3.txt:1:",
                       "not printable ASCII"},
        EnglishRefusal{"a full-width letter", "\xEF\xBC\xA1\n" + Beats, "src/cnv1_3.txt:1:",
                       "not printable ASCII"},
        EnglishRefusal{"a backslash", "C:\\ is a yen sign here\n" + Beats, "src/cnv1_3.txt:1:", "backslash"},
        EnglishRefusal{"another progress value than the twin", "Hello\n@effect\n@progress 2\n",
                       "src/cnv1_3.txt:3:", "@progress 2, but in ja/cnv1_3.txt:4 it is @progress 3"},
        EnglishRefusal{"the beats in another order", "Hello\n@progress 3\n@effect\n", "src/cnv1_3.txt:2:",
                       "beat 1 is @progress 3"},
        EnglishRefusal{"the effect left out", "Hello\n@progress 3\n", "src/cnv1_3.txt:2:",
                       "beat 1 is @progress 3, but in ja/cnv1_3.txt:3 it is @effect"},
        EnglishRefusal{"a beat the twin does not have", "Hello\n" + Beats + "@progress 3\n",
                       "src/cnv1_3.txt:4:", "beat 3 is @progress 3, but in ja/cnv1_3.txt it is nothing"},
        EnglishRefusal{"a beat missing at the end", "Hello\n@effect\n", "src/cnv1_3.txt:",
                       "beat 2 is nothing, but in ja/cnv1_3.txt:4 it is @progress 3"}));

// A source with no file of the same name under ja/ is refused. The message names the file without
// a line.
TEST_F(EnglishStoryCompiler, RefusesAScriptWithoutAJapaneseTwin) {
    EXPECT_NE(CompileEnglish({{"cnv1_4.txt", "Rrmm... You again.\n"}}), 0);
    EXPECT_NE(Errors().find("src/cnv1_4.txt: has no Japanese twin"), std::string::npos) << Errors();
}
