// Every text of the title's screens, in every language, stays clear of the
// title picture beside it: the picture stands at (430, 80), its frame steps
// in to x = 474 from y = 450 and ends above y = 500. The headless kit
// measures text as the game's font draws it (8 pixels a half-width
// character, 16 a full-width one).
#include <gtest/gtest.h>

#include <string>

#include "scenes/TitleTestSupport.h"
#include "text/Language.h"

namespace {

int RightLimit(int y) {
    if (y < 450) return 430;
    if (y < 500) return 474;
    return 800;
}

class TitleTextsFitTest : public TitleTest, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        SetLanguage(GetParam());
        title = std::make_unique<Scene_Title>(&changer);
        SkipIntro();
    }
    // Checks the texts of the frame just drawn.
    void ExpectClear(const char* screen) {
        int texts = 0;
        for (const DrawRecord& record : headless().draws()) {
            if (record.op != DrawRecord::Op::Text) continue;
            ++texts;
            EXPECT_LE(record.x + kit().TextWidth(record.text), RightLimit(record.y))
                << screen << ": \"" << record.text << "\" at " << record.x << ", " << record.y;
        }
        EXPECT_GT(texts, 1) << screen;
    }
};

TEST_P(TitleTextsFitTest, EveryScreenKeepsItsTextsBesideThePicture) {
    ChooseMenuItem(0);  // new game
    ASSERT_EQ(title->state(), Scene_Title::Difficulty);
    ExpectClear("difficulty");
    Tap(KeyX);

    ChooseMenuItem(2);  // key configuration
    ASSERT_EQ(title->state(), Scene_Title::KeyConfig);
    ExpectClear("keyboard keys");
    Tap(KeyRight);
    ExpectClear("pad buttons");
    headless().SetPadCount(1);
    Tap(KeyZ);
    ExpectClear("assigning pad buttons");
    title = std::make_unique<Scene_Title>(&changer);
    SkipIntro();
    ChooseMenuItem(2);
    Tap(KeyZ);
    ASSERT_EQ(title->keyConfigMode(), Scene_Title::AssignKeys);
    ExpectClear("assigning keys");

    title = std::make_unique<Scene_Title>(&changer);
    headless().SetDisplayMode({3, true});  // the longest display value
    SkipIntro();
    ChooseMenuItem(3);
    ASSERT_EQ(title->state(), Scene_Title::Options);
    ExpectClear("options");
    Tap(KeyUp);
    Tap(KeyUp);  // the assist row, above もどる
    Tap(KeyZ);
    ASSERT_TRUE(title->options()->assistOpen());
    ExpectClear("assist");
}

INSTANTIATE_TEST_SUITE_P(Languages, TitleTextsFitTest, testing::ValuesIn(AllLanguages),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(LanguageCode(info.param));
                         });

}  // namespace
