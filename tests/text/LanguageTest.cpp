/*
 * Checks how the game chooses and applies its language. Codes round-trip and reject near misses,
 * and the locale variables decide by precedence. An explicit choice outranks the locale. DataPath
 * swaps in an English data file only when one exists as a regular file. The last test uses a
 * GameTest fixture because it writes files and changes the places and language.
 */
#include "text/Language.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "kit/Places.h"
#include "support/GameTest.h"

namespace {

TEST(LanguageTest, CodesAreTheTwoLowerCaseNames) {
    for (const Language language : AllLanguages) {
        EXPECT_EQ(LanguageOfCode(LanguageCode(language)), language);
    }
    // Codes must match exactly: upper case, a country code, a region suffix, a trailing space or a
    // full name is rejected.
    for (const char* code : {"", "JA", "jp", "en_US", "ja ", "english"}) {
        EXPECT_FALSE(LanguageOfCode(code)) << code;
    }
}

// LC_ALL, then LC_MESSAGES, then LANG: the first one set decides.
TEST(LanguageTest, TheLocaleChoosesJapaneseOnlyForAJapaneseName) {
    // Each locale lists LC_ALL, LC_MESSAGES and LANG in that order. The "jam" case shows a name
    // counts as Japanese by its leading "ja", and the "C" case shows a set LC_ALL hides a Japanese
    // LANG.
    const struct {
        LocaleVariables locale;
        Language language;
    } cases[] = {
        {{"", "", "ja_JP.UTF-8"}, Language::Japanese},
        {{"", "", "ja"}, Language::Japanese},
        {{"", "", "C.UTF-8"}, Language::English},
        {{"", "", "en_GB.UTF-8"}, Language::English},
        {{"", "", ""}, Language::English},
        {{"C", "", "ja_JP.UTF-8"}, Language::English},
        {{"ja_JP.eucJP", "", "C"}, Language::Japanese},
        {{"", "ja_JP.UTF-8", "fr_FR.UTF-8"}, Language::Japanese},
        {{"", "de_DE.UTF-8", "ja_JP.UTF-8"}, Language::English},
        {{"", "", "jam"}, Language::Japanese},
        {{"", "", "POSIX"}, Language::English},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageOfLocale(c.locale), c.language)
            << "LC_ALL=" << c.locale.all << " LC_MESSAGES=" << c.locale.messages
            << " LANG=" << c.locale.lang;
    }
}

TEST(LanguageTest, TheCommandLineThenThePlayersChoiceThenTheLocaleDecide) {
    const LocaleVariables english{"", "", "C.UTF-8"};
    const LocaleVariables japanese{"", "", "ja_JP.UTF-8"};
    // The arguments are the command line, the saved choice and the locale; the first one given
    // wins, whatever the later ones say.
    EXPECT_EQ(StartingLanguage(std::nullopt, std::nullopt, english), Language::English);
    EXPECT_EQ(StartingLanguage(std::nullopt, std::nullopt, japanese), Language::Japanese);
    EXPECT_EQ(StartingLanguage(std::nullopt, Language::Japanese, english), Language::Japanese);
    EXPECT_EQ(StartingLanguage(std::nullopt, Language::English, japanese), Language::English);
    EXPECT_EQ(StartingLanguage(Language::English, Language::Japanese, japanese), Language::English);
    EXPECT_EQ(StartingLanguage(Language::Japanese, Language::English, english), Language::Japanese);
}

class LanguageDataTest : public GameTest {};

// English files stand in for the Japanese ones they have; any other file is
// the Japanese one, so a partial translation still plays.
TEST_F(LanguageDataTest, EnglishReadsTheEnglishFileWhereThereIsOne) {
    WriteFile("data/cnv/cnv0_0.dat", "ja");
    WriteFile("data/cnv/cnv0_3.dat", "ja");
    WriteFile("data/en/cnv/cnv0_0.dat", "en");
    // A folder at the English path does not count, so the Japanese file is used for cnv0_3.
    std::filesystem::create_directories("data/en/cnv/cnv0_3.dat");  // not a file: ignored
    SetPlaces("data", "");

    EXPECT_EQ(DataPath("cnv/cnv0_0.dat"), "data/cnv/cnv0_0.dat");
    SetLanguage(Language::English);
    EXPECT_EQ(DataPath("cnv/cnv0_0.dat"), "data/en/cnv/cnv0_0.dat");
    EXPECT_EQ(DataPath("cnv/cnv0_3.dat"), "data/cnv/cnv0_3.dat");
    EXPECT_EQ(DataPath("img/title.png"), "data/img/title.png");
    SetLanguage(Language::Japanese);
    EXPECT_EQ(DataPath("cnv/cnv0_0.dat"), "data/cnv/cnv0_0.dat");
}

}  // namespace
