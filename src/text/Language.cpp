/*
 * Keeps the game's current language in one file-scope variable, and picks the language a run
 * starts in. That choice comes from the command line, then the saved choice, then the locale
 * environment variables. SetLanguage both changes what Text returns and redirects later data file
 * lookups to that language's folder.
 */
#include "text/Language.h"

#include <cstdlib>

#include "kit/Places.h"

namespace {

Language current = Language::Japanese;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable becomes empty, which LanguageOfLocale skips as not set.
    return value != nullptr ? value : "";
}

}  // namespace

// Every language but Japanese maps to "en".
const char* LanguageCode(Language language) { return language == Language::Japanese ? "ja" : "en"; }

// The comparison is exact, so "JA" or "en_GB" gives nothing.
std::optional<Language> LanguageOfCode(std::string_view code) {
    for (const Language language : AllLanguages) {
        if (code == LanguageCode(language)) return language;
    }
    return std::nullopt;
}

const char* LanguageName(Language language) {
    return language == Language::Japanese ? "日本語" : "English";
}

Language LanguageOfLocale(const LocaleVariables& locale) {
    // Only the first non-empty variable decides. LC_ALL = "C" with LANG = "ja_JP.UTF-8" gives
    // English.
    for (const std::string* name : {&locale.all, &locale.messages, &locale.lang}) {
        if (name->empty()) continue;
        return name->starts_with("ja") ? Language::Japanese : Language::English;
    }
    return Language::English;
}

Language StartingLanguage(std::optional<Language> commandLine, std::optional<Language> chosen,
                          const LocaleVariables& locale) {
    if (commandLine) return *commandLine;
    if (chosen) return *chosen;
    return LanguageOfLocale(locale);
}

LocaleVariables ThisProcessLocale() {
    return {Environment("LC_ALL"), Environment("LC_MESSAGES"), Environment("LANG")};
}

Language CurrentLanguage() { return current; }

void SetLanguage(Language language) {
    current = language;
    // English files sit in data/en/; Japanese ones are the data folder's own.
    SetDataVariant(language == Language::Japanese ? "" : LanguageCode(language));
}
