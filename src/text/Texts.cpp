/*
 * Looks up texts in the current language. Each language's entry list is indexed once, on first
 * use, into an array by TextId, and Text reads from that array. FormattedText runs a looked-up
 * format through vsnprintf twice, once to measure and once to write. DateTimeText hands off to the
 * language's own date writer.
 */
#include "text/Texts.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

using TextTable = std::array<const char*, TextIdCount>;

// Indexed once; a text a table lacks shows as nothing (the table test
// catches it before it ships).
TextTable Indexed(const LanguageTexts& texts) {
    TextTable table{};
    // Filling with "" means an id missing from a list yields an empty string, never a null
    // pointer. If an id appears twice, the later entry wins.
    table.fill("");
    for (const TextEntry& entry : texts.entries) {
        table[static_cast<std::size_t>(entry.id)] = entry.text;
    }
    return table;
}

const TextTable& TableOf(Language language) {
    // These function-local statics are built on the first call, and C++ makes that initialisation
    // thread-safe.
    static const TextTable japanese = Indexed(JapaneseTexts);
    static const TextTable english = Indexed(EnglishTexts);
    return language == Language::Japanese ? japanese : english;
}

}  // namespace

const LanguageTexts& TextsOf(Language language) {
    return language == Language::Japanese ? JapaneseTexts : EnglishTexts;
}

const char* Text(TextId id) {
    const auto index = static_cast<std::size_t>(id);
    const TextTable& table = TableOf(CurrentLanguage());
    // An id outside the table, such as TextId::Count, gives "".
    return index < table.size() ? table[index] : "";
}

std::string FormattedText(TextId format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list measure;
    va_copy(measure, args);
    // A null buffer only measures. This pass consumes its va_list, which is why it gets a copy and
    // the original stays for writing. A negative result leaves a one-byte buffer and so "".
    const int length = std::vsnprintf(nullptr, 0, Text(format), measure);
    va_end(measure);
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 0)) + 1);
    std::vsnprintf(text.data(), text.size(), Text(format), args);
    va_end(args);
    // The string is read up to the first NUL.
    return text.data();
}

std::string DateTimeText(const LocalTime& time) {
    return TextsOf(CurrentLanguage()).dateTime(time);
}
