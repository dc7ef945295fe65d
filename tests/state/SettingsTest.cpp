/*
 * Tests the settings text and file. FormatSettings writes a versioned key = value text and
 * ParseSettings reads it back, judging each known key on its own, so a bad line loses only its own
 * value. LoadSettings and SaveSettings carry that text through settings.ini in the working folder.
 * The text tests are plain functions that need no kit. The file tests use GameTest for a scratch
 * folder and the headless kit that ApplySettings drives.
 */
#include "state/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameTest.h"

namespace {

// Every field except language is moved off its default, so a round trip that drops a field shows
// up as a difference.
Settings Changed() {
    Settings settings;
    settings.display = {2, true};
    settings.smooth = true;
    settings.musicVolume = 3;
    settings.effectsVolume = 0;
    settings.pauseOnFocusLoss = false;
    settings.assist = {70, true, true};
    settings.difficulty = 1;
    return settings;
}

TEST(SettingsTextTest, WritesAVersionLineAndReadsBackWhatItWrote) {
    const std::string text = FormatSettings(Changed());
    // rfind at position 0 checks that the text starts with the version line.
    EXPECT_EQ(text.rfind("version = 1\n", 0), 0u) << text;
    EXPECT_EQ(ParseSettings(text), Changed());
    // The defaults round-trip too.
    EXPECT_EQ(ParseSettings(FormatSettings(Settings{})), Settings{});
}

// Each bad line costs its own value only: the good line beside it still counts.
TEST(SettingsTextTest, ABadValueKeepsItsDefaultAlone) {
    const Settings defaults;
    // Volumes must be plain decimal 0 to 10 after the lowercase key and an equals sign. Spaces,
    // tabs and a trailing carriage return around them are allowed. A later invalid line for the
    // same key does not undo an earlier valid one.
    const struct {
        const char* line;
        int musicVolume;  // the value of the bad line's key, or of the good one
    } musicCases[] = {
        {"music_volume = 11", defaults.musicVolume},
        {"music_volume = -1", defaults.musicVolume},
        {"music_volume = 5x", defaults.musicVolume},
        {"music_volume = ", defaults.musicVolume},
        {"music_volume = 99999999999999999999", defaults.musicVolume},
        {"music_volume = 0x5", defaults.musicVolume},
        {"music_volume = +5", defaults.musicVolume},
        {"music_volume 5", defaults.musicVolume},
        {"MUSIC_VOLUME = 5", defaults.musicVolume},
        {"music_volume = 0", 0},
        {"  music_volume\t=   7  \r", 7},
        {"music_volume = 2\nmusic_volume = 12", 2},
    };
    for (const auto& c : musicCases) {
        // Each case is followed by a valid effects_volume line, so a bad music line must not spoil
        // the line after it.
        const Settings read = ParseSettings(std::string(c.line) + "\neffects_volume = 4\n");
        EXPECT_EQ(read.musicVolume, c.musicVolume) << c.line;
        EXPECT_EQ(read.effectsVolume, 4) << c.line;
    }

    // window_scale 4 and 0 are rejected, and fullscreen and smooth_scaling take only 0 or 1. In
    // the first case, fullscreen = 1 still counts beside the rejected scale.
    const struct {
        const char* text;
        Settings expected;
    } otherCases[] = {
        {"window_scale = 4\nfullscreen = 1", {{1, true}, false, 10, 10, true, std::nullopt}},
        {"window_scale = 0\nfullscreen = 2", {{1, false}, false, 10, 10, true, std::nullopt}},
        {"window_scale = 3\nsmooth_scaling = yes", {{3, false}, false, 10, 10, true, std::nullopt}},
        {"pause_on_focus_loss = 0\nsmooth_scaling = 1",
         {{1, false}, true, 10, 10, false, std::nullopt}},
        // A later version's file: its known keys still count, new ones are ignored.
        {"version = 7\nwindow_scale = 2\nhdr = 1", {{2, false}, false, 10, 10, true, std::nullopt}},
    };
    for (const auto& c : otherCases) EXPECT_EQ(ParseSettings(c.text), c.expected) << c.text;
}

TEST(SettingsTextTest, AnythingElseGivesTheDefaults) {
    // Empty text, a version line alone, binary bytes, lines with no key, another file syntax and a
    // long run of '=' all leave every value at its default.
    const std::string damaged[] = {
        "",
        "version = 1",
        std::string("\0\0\0\xff\xfe=\n==", 9),
        "= 5\n=\n\n\n",
        "[display]\nfullscreen: 1\n",
        std::string(5000, '='),
    };
    for (const std::string& text : damaged) EXPECT_EQ(ParseSettings(text), Settings{}) << text;
}

// The language is kept only once the player has chosen one.
TEST(SettingsTextTest, KeepsTheLanguageOnlyOnceChosen) {
    EXPECT_EQ(FormatSettings(Settings{}).find("language"), std::string::npos);
    // Every language must round-trip through its code.
    for (const Language language : AllLanguages) {
        Settings chosen = Changed();
        chosen.language = language;
        const std::string text = FormatSettings(chosen);
        EXPECT_NE(text.find(std::string("language = ") + LanguageCode(language) + "\n"),
                  std::string::npos)
            << text;
        EXPECT_EQ(ParseSettings(text), chosen);
    }
    // Only exact known lowercase codes count; fr, EN and en_US leave the language unset.
    const struct {
        const char* text;
        std::optional<Language> language;
    } cases[] = {
        {"language = en", Language::English},
        {"language=ja\r\n", Language::Japanese},
        {"language = ja\nlanguage = fr", Language::Japanese},
        {"language = fr", std::nullopt},
        {"language = EN", std::nullopt},
        {"language = ", std::nullopt},
        {"language = en_US", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseSettings(c.text).language, c.language) << c.text;
}

// Only the offered speeds are read; anything else keeps the game at full speed.
TEST(SettingsTextTest, ReadsTheAssistChoicesEachOnItsOwn) {
    // Speeds outside the offered set, such as 40, 55, 110, 0 and 60%, fall back to 100, and the
    // flags take only 1. Each key is read on its own, so a rejected speed still lets a valid flag
    // through.
    const struct {
        const char* text;
        Assist expected;
    } cases[] = {
        {"assist_speed = 50", {50, false, false}},
        {"assist_speed = 90\nassist_no_deaths = 1", {90, true, false}},
        {"assist_unlimited_uses = 1\nassist_speed = 55", {100, false, true}},
        {"assist_speed = 40\nassist_no_deaths = 2", {100, false, false}},
        {"assist_speed = 110\nassist_unlimited_uses = yes", {100, false, false}},
        {"assist_speed = 0", {100, false, false}},
        {"assist_speed = 60%", {100, false, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseSettings(c.text).assist, c.expected) << c.text;
    // Every offered speed must survive a write and a read.
    for (const int speed : Assist::SpeedPercents) {
        Settings settings;
        settings.assist.speedPercent = speed;
        EXPECT_EQ(ParseSettings(FormatSettings(settings)), settings) << speed;
    }
}

// The difficulty is written by name; anything else offers EASY, as a first start does.
TEST(SettingsTextTest, KeepsTheLastDifficultyByName) {
    // Difficulty 0 is written as easy and 1 as hard.
    EXPECT_NE(FormatSettings(Settings{}).find("difficulty = easy\n"), std::string::npos);
    EXPECT_NE(FormatSettings(Changed()).find("difficulty = hard\n"), std::string::npos);
    // Only the exact lowercase names count; numbers, other case, unknown names and a missing line
    // all give 0.
    const struct {
        const char* text;
        int difficulty;
    } cases[] = {
        {"difficulty = hard", 1}, {"difficulty=easy\r\n", 0}, {"difficulty = hard\ndifficulty = x", 1},
        {"difficulty = HARD", 0}, {"difficulty = 1", 0},       {"difficulty = hardest", 0},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseSettings(c.text).difficulty, c.difficulty) << c.text;
}

// Uses GameTest, so settings.ini is written in the scratch working folder.
class SettingsFileTest : public GameTest {};

TEST_F(SettingsFileTest, SavedInTheSaveFolderAndLoadedBack) {
    // With no file, LoadSettings gives the defaults.
    EXPECT_EQ(LoadSettings(), Settings{});
    ASSERT_TRUE(SaveSettings(Changed()));
    // The file holds exactly the formatted text.
    EXPECT_EQ(ReadFile("settings.ini"), FormatSettings(Changed()));
    EXPECT_EQ(LoadSettings(), Changed());
}

TEST_F(SettingsFileTest, AnUnreadableOrHugeFileStartsTheGameAnyway) {
    // A folder named settings.ini can be neither read nor written, so loading falls back to the
    // defaults and saving returns false.
    std::filesystem::create_directory("settings.ini");
    EXPECT_EQ(LoadSettings(), Settings{});
    EXPECT_FALSE(SaveSettings(Changed()));
    std::filesystem::remove("settings.ini");

    // A value cut at the read limit is dropped, not read as a smaller number.
    std::string huge = "music_volume = 3\n" + std::string(4096 - 17 - 1 - 18, '#') + "\neffects_volume = 10\n";
    WriteFile("settings.ini", huge);
    EXPECT_EQ(LoadSettings().musicVolume, 3);
    EXPECT_EQ(LoadSettings().effectsVolume, MaxVolume);
}

TEST_F(SettingsFileTest, ApplyingHandsTheChoicesToTheKit) {
    // ApplySettings must pass the display, scaling and volumes to the kit and the assist to the
    // current game-wide assist.
    ApplySettings(Changed());
    EXPECT_EQ(headless().GetDisplayMode(), (DisplayMode{2, true}));
    EXPECT_TRUE(headless().smoothScaling());
    EXPECT_EQ(headless().musicVolume(), 3);
    EXPECT_EQ(headless().effectsVolume(), 0);
    EXPECT_EQ(CurrentAssist(), Changed().assist);
}

}  // namespace
