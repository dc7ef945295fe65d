/*
 * Checks the command-line reader through table-driven cases. ParseCommandLine turns an argument
 * list into an action, a display choice, a language and a problem message. DisplayChoice::Over
 * lays that choice over the saved display mode. UsageText and VersionText give the help and
 * version output. Each loop joins a case's arguments into one string and streams it with every
 * failed expectation, so the failing row can be named. The tables fix these rules: a later option
 * overrides an earlier one, help outranks version, and any bad argument refuses the whole line
 * even beside help or version.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// Window scales 1 to 3 are accepted, while 0 and 4 are refused. "--window 3 --fullscreen" gives
// fullscreen at scale 3. "--fullscreen --window=1" gives windowed at scale 1, so the later option
// decides the fullscreen flag. A flag given a value, or --window followed by another option, is
// refused.
TEST(CommandLineTest, ReadsTheOptions) {
    const DisplayChoice none;
    const struct {
        std::vector<std::string> arguments;
        Action action;
        DisplayChoice display;
    } cases[] = {
        {{}, Action::Play, none},
        {{"--fullscreen"}, Action::Play, {true, std::nullopt}},
        {{"--window", "2"}, Action::Play, {false, 2}},
        {{"--window=2"}, Action::Play, {false, 2}},
        {{"--window", "3", "--fullscreen"}, Action::Play, {true, 3}},
        {{"--fullscreen", "--window=1"}, Action::Play, {false, 1}},
        {{"--help"}, Action::ShowHelp, none},
        {{"-h"}, Action::ShowHelp, none},
        {{"--window", "2", "--version"}, Action::ShowVersion, none},
        {{"--version", "--help"}, Action::ShowHelp, none},
        // A mistake anywhere on the line is refused, beside --help or --version too.
        {{"--help", "--bogus"}, Action::Refuse, none},
        {{"--version", "extra"}, Action::Refuse, none},
        {{"--bogus"}, Action::Refuse, none},
        {{"-x"}, Action::Refuse, none},
        {{"fullscreen"}, Action::Refuse, none},
        {{"--fullscreen=1"}, Action::Refuse, none},
        {{"--help=yes"}, Action::Refuse, none},
        {{"--window"}, Action::Refuse, none},
        {{"--window="}, Action::Refuse, none},
        {{"--window", "0"}, Action::Refuse, none},
        {{"--window=4"}, Action::Refuse, none},
        {{"--window", "2x"}, Action::Refuse, none},
        {{"--window", "--fullscreen"}, Action::Refuse, none},
        {{"--window=2=3"}, Action::Refuse, none},
        {{"--fullscreen", "--bogus"}, Action::Refuse, none},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) shown += argument + " ";
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        if (c.action == Action::Play) {
            EXPECT_EQ(line.display, c.display) << shown;
        }
        // The problem text must be empty exactly when the line is not refused. A refusal without a
        // message, or a message on an accepted line, both fail.
        EXPECT_EQ(line.problem.empty(), c.action != Action::Refuse) << shown;
    }
}

// --fullscreen leaves the window to return to as the player saved it.
TEST(CommandLineTest, TheDisplayChoiceReplacesOnlyThePartsGiven) {
    // The mode the player saved: scale 2, windowed. Each case shows which parts of it survive the
    // choice.
    const DisplayMode saved{2, false};
    const struct {
        DisplayChoice choice;
        DisplayMode inForce;
    } cases[] = {
        {{}, {2, false}},
        {{true, std::nullopt}, {2, true}},
        {{false, 1}, {1, false}},
        {{true, 3}, {3, true}},
    };
    for (const auto& c : cases) {
        // The expected scale and flag are streamed after a failure, since the case has no name.
        EXPECT_EQ(c.choice.Over(saved), c.inForce) << c.inForce.windowScale << c.inForce.fullscreen;
    }
}

// The last --lang wins. Codes must match exactly in lowercase, so "EN" is refused. A value that is
// itself an option is refused too.
TEST(CommandLineTest, ReadsTheLanguage) {
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::optional<Language> language;
    } cases[] = {
        {{}, Action::Play, std::nullopt},
        {{"--lang", "en"}, Action::Play, Language::English},
        {{"--lang=en"}, Action::Play, Language::English},
        {{"--lang", "ja"}, Action::Play, Language::Japanese},
        {{"--lang", "ja", "--fullscreen", "--lang=en"}, Action::Play, Language::English},
        {{"--lang"}, Action::Refuse, std::nullopt},
        {{"--lang="}, Action::Refuse, std::nullopt},
        {{"--lang", "fr"}, Action::Refuse, std::nullopt},
        {{"--lang", "EN"}, Action::Refuse, std::nullopt},
        {{"--lang", "--fullscreen"}, Action::Refuse, std::nullopt},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) shown += argument + " ";
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        // The language is compared on every row, so a refused line must report no language.
        EXPECT_EQ(line.language, c.language) << shown;
        EXPECT_EQ(line.problem.empty(), c.action != Action::Refuse) << shown;
    }
}

TEST(CommandLineTest, UsageNamesEveryOptionAndTheVersionComesFromTheBuild) {
    for (const char* option :
         {"--fullscreen", "--window N", "--lang LANG", "-h, --help", "--version"}) {
        // This is only a substring search. It shows each option appears in the usage text, not
        // where or how it is described.
        EXPECT_NE(UsageText().find(option), std::string::npos) << option;
    }
    // The version text is compared exactly, including its trailing newline.
    EXPECT_EQ(VersionText(), "verdelune 2.0.0\n");
}

}  // namespace
