#include "text/Texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/GameTest.h"

namespace {

// The printf conversions of a text, in order ("%s", "%d", ...); "%%" is none.
std::vector<std::string> Conversions(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2)) {
        if (at + 1 < text.size() && text[at + 1] != '%') found.push_back(text.substr(at, 2));
    }
    return found;
}

// Every text the game shows has words in every language, once: a text one
// language lacks would show as nothing.
TEST(TextsTest, EveryLanguageHasEveryTextOnce) {
    for (const Language language : AllLanguages) {
        std::map<int, int> seen;
        for (const TextEntry& entry : TextsOf(language).entries) {
            ++seen[static_cast<int>(entry.id)];
            ASSERT_NE(entry.text, nullptr)
                << LanguageCode(language) << " text " << static_cast<int>(entry.id);
            EXPECT_NE(std::string(entry.text), "")
                << LanguageCode(language) << " text " << static_cast<int>(entry.id);
        }
        for (int id = 0; id < TextIdCount; ++id) {
            EXPECT_EQ(seen[id], 1)
                << LanguageCode(language) << " has text " << id << " " << seen[id] << " times";
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(TextIdCount)) << LanguageCode(language);
    }
}

// Formats are filled in with the same values whatever the language, so each
// must take the same conversions in the same order; a plain text takes none.
TEST(TextsTest, EveryLanguageFillsInTheSameValues) {
    std::map<int, std::string> japanese;
    for (const TextEntry& entry : TextsOf(Language::Japanese).entries) {
        japanese[static_cast<int>(entry.id)] = entry.text;
    }
    for (const Language language : AllLanguages) {
        for (const TextEntry& entry : TextsOf(language).entries) {
            EXPECT_EQ(Conversions(entry.text), Conversions(japanese[static_cast<int>(entry.id)]))
                << LanguageCode(language) << ": " << entry.text;
        }
    }
}

class CurrentTextsTest : public GameTest {};

TEST_F(CurrentTextsTest, TheCurrentLanguageGivesTheWords) {
    EXPECT_STREQ(Text(TextId::AnswerYes), "はい");
    EXPECT_EQ(FormattedText(TextId::BlessingsFormat, 12), "加護を受けた回数: 12回");
    SetLanguage(Language::English);
    EXPECT_STREQ(Text(TextId::AnswerYes), "Yes");
    EXPECT_EQ(FormattedText(TextId::BlessingsFormat, 12), "Times revived: 12");
    EXPECT_EQ(FormattedText(TextId::PadButtonFormat, 28), "Button 28");
    SetLanguage(Language::Japanese);
    EXPECT_STREQ(Text(TextId::AnswerNo), "いいえ");
}

TEST_F(CurrentTextsTest, EachLanguageWritesTheSaveTimeItsOwnWay) {
    const struct {
        Language language;
        LocalTime time;
        const char* text;
    } cases[] = {
        {Language::Japanese, {2026, 12, 14, 9, 5, 3}, "2026/12/14 9時5分3秒"},
        {Language::Japanese, {2027, 1, 1, 23, 59, 59}, "2027/1/1 23時59分59秒"},
        {Language::English, {2026, 12, 14, 9, 5, 3}, "14 December 2026, 09:05:03"},
        {Language::English, {2027, 1, 1, 0, 0, 0}, "1 January 2027, 00:00:00"},
        {Language::English, {2027, 7, 4, 12, 30, 0}, "4 July 2027, 12:30:00"},
        {Language::English, {2027, 7, 4, 23, 59, 59}, "4 July 2027, 23:59:59"},
        // A clock the system got wrong still gives a line, never a read past the names.
        {Language::English, {2027, 13, 4, 23, 59, 59}, "4 ? 2027, 23:59:59"},
    };
    for (const auto& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(DateTimeText(c.time), c.text);
    }
}

}  // namespace
