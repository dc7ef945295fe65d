#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The languages the game speaks. Japanese is the game's own; English data
// sits beside it in data/en/ and falls back to the Japanese file it lacks.
enum class Language { Japanese, English };

inline constexpr std::array<Language, 2> AllLanguages{Language::Japanese, Language::English};

// "ja" and "en", as settings.ini and --lang write them.
const char* LanguageCode(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);
// Each language by its own name, the same on every screen, so a player lost
// in the other language still finds his own.
const char* LanguageName(Language language);

// The locale variables that name the language of messages, in the order that
// decides: the first one set wins.
struct LocaleVariables {
    std::string all;       // LC_ALL
    std::string messages;  // LC_MESSAGES
    std::string lang;      // LANG
};

// Japanese for a locale whose name starts with "ja", English for any other.
Language LanguageOfLocale(const LocaleVariables& locale);
LocaleVariables ThisProcessLocale();

// The language a run starts in: the command line's for that run, else the one
// the player chose in the options screen (settings.ini), else the locale's.
Language StartingLanguage(std::optional<Language> commandLine, std::optional<Language> chosen,
                          const LocaleVariables& locale);

// The language the game shows now; Japanese until told otherwise. Setting it
// switches every text and the data files read from then on.
Language CurrentLanguage();
void SetLanguage(Language language);
