#pragma once

#include <span>
#include <string>

#include "kit/FileStore.h"
#include "text/Language.h"
#include "text/TextId.h"

// A text in the current language (UTF-8).
const char* Text(TextId id);
// A ...Format text in the current language, filled in printf's way.
std::string FormattedText(TextId format, ...);
// A save's date and time, written as the current language writes dates.
std::string DateTimeText(const LocalTime& time);

// One language's words: its table of texts and its way of writing a date.
struct TextEntry {
    TextId id;
    const char* text;
};
struct LanguageTexts {
    std::span<const TextEntry> entries;
    std::string (*dateTime)(const LocalTime& time);
};

const LanguageTexts& TextsOf(Language language);

// Each language's table (TextsJa.cpp, TextsEn.cpp).
extern const LanguageTexts JapaneseTexts;
extern const LanguageTexts EnglishTexts;
