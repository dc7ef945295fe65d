#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, ReadsTheOptions) {
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::optional<DisplayMode> display;
    } cases[] = {
        {{}, Action::Play, std::nullopt},
        {{"--fullscreen"}, Action::Play, DisplayMode{1, true}},
        {{"--window", "2"}, Action::Play, DisplayMode{2, false}},
        {{"--window", "3", "--fullscreen"}, Action::Play, DisplayMode{3, true}},
        {{"--fullscreen", "--window", "1"}, Action::Play, DisplayMode{1, false}},
        {{"--help"}, Action::ShowHelp, std::nullopt},
        {{"--window", "2", "--version"}, Action::ShowVersion, std::nullopt},
        {{"--help", "--bogus"}, Action::ShowHelp, std::nullopt},
        {{"--bogus"}, Action::Refuse, std::nullopt},
        {{"-h"}, Action::Refuse, std::nullopt},
        {{"fullscreen"}, Action::Refuse, std::nullopt},
        {{"--window"}, Action::Refuse, std::nullopt},
        {{"--window", "0"}, Action::Refuse, std::nullopt},
        {{"--window", "4"}, Action::Refuse, std::nullopt},
        {{"--window", "2x"}, Action::Refuse, std::nullopt},
        {{"--window", "--fullscreen"}, Action::Refuse, std::nullopt},
        {{"--fullscreen", "--bogus"}, Action::Refuse, std::nullopt},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) shown += argument + " ";
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        if (c.action == Action::Play) {
            EXPECT_EQ(line.display, c.display) << shown;
        }
        EXPECT_EQ(line.problem.empty(), c.action != Action::Refuse) << shown;
    }
}

TEST(CommandLineTest, ReadsTheLanguage) {
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::optional<Language> language;
    } cases[] = {
        {{}, Action::Play, std::nullopt},
        {{"--lang", "en"}, Action::Play, Language::English},
        {{"--lang", "ja"}, Action::Play, Language::Japanese},
        {{"--lang", "ja", "--fullscreen", "--lang", "en"}, Action::Play, Language::English},
        {{"--lang"}, Action::Refuse, std::nullopt},
        {{"--lang", "fr"}, Action::Refuse, std::nullopt},
        {{"--lang", "EN"}, Action::Refuse, std::nullopt},
        {{"--lang", "--fullscreen"}, Action::Refuse, std::nullopt},
        {{"--lang=en"}, Action::Refuse, std::nullopt},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) shown += argument + " ";
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.language, c.language) << shown;
        EXPECT_EQ(line.problem.empty(), c.action != Action::Refuse) << shown;
    }
}

TEST(CommandLineTest, UsageNamesEveryOptionAndTheVersionComesFromTheBuild) {
    for (const char* option :
         {"--fullscreen", "--window N", "--lang LANG", "--help", "--version"}) {
        EXPECT_NE(UsageText().find(option), std::string::npos) << option;
    }
    EXPECT_EQ(VersionText(), "verdelune 2.0.0\n");
}

}  // namespace
