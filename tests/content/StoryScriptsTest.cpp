// The shipped conversation scripts, read the way the game reads them: every
// script a character can play is there and well formed, no talk takes the
// story back, each ability comes with the event effect, and the story's
// steps lead from the first talk to the tower.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ScriptTable.h"
#include "StoryFiles.h"
#include "app/GameFont.h"
#include "kit/Kit.h"
#include "kit/Sjis.h"
#include "support/GameTest.h"

namespace {

class StoryScripts : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LinkRealData();
        for (const std::string& name : TalkScriptNames()) scripts_[name] = ReadCompiledScript(CompiledPath(name));
    }

    const CompiledScript& Script(int kind, int p) { return scripts_.at(story::ScriptNameAt(kind, p)); }

    // The most any script sets: progress cannot go beyond it.
    int HighestSet() const {
        int highest = 0;
        for (const auto& [name, script] : scripts_) {
            for (int v : script.progressValues) highest = std::max(highest, v);
        }
        return highest;
    }

    std::map<std::string, CompiledScript> scripts_;
};

TEST_F(StoryScripts, EveryScriptTheGameCanPickIsThereAndReadsCleanly) {
    std::vector<std::string> names = TalkScriptNames();
    names.insert(names.end(), story::EndingScripts.begin(), story::EndingScripts.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const CompiledScript script = ReadCompiledScript(CompiledPath(name));
        ASSERT_TRUE(script.opened);
        EXPECT_TRUE(script.problems.empty()) << ::testing::PrintToString(script.problems);
        EXPECT_FALSE(script.pages.empty());
    }
}

// The box is drawn at x 238 with the text 12 pixels in, and the prompt at x 532
// beside the third line. The reader takes 24 full-width characters, but the
// drawn box is narrower: every line stays inside it, the third clear of the
// prompt. The headless kit measures the Japanese face's fixed widths; English
// is drawn in a proportional face, whose widths the story compiler measures
// in that face as it compiles. (The ending's closing text has no box.)
TEST_F(StoryScripts, EveryLineFitsTheDrawnBox) {
    constexpr int BoxX = 238;
    constexpr int TextX = 250;
    constexpr int PromptX = 532;
    constexpr int PromptGap = 4;
    kit().SetFont(GameFontFace, GameFontSize, true);
    const ImageSize box = kit().GetImageSize(kit().LoadImage("data/img/messagebox.png"));
    ASSERT_GT(box.width, 0);
    const int room = box.width - 2 * (TextX - BoxX);
    const int roomBesidePrompt = std::min(room, PromptX - PromptGap - TextX);

    std::vector<std::string> names = TalkScriptNames();
    names.emplace_back(story::EndingScripts[0]);
    for (const std::string& name : names) {
        const std::string path = CompiledPath(name);
        for (const auto& page : ReadCompiledScript(path).pages) {
            for (std::size_t i = 0; i < page.size(); ++i) {
                const std::string text = SjisToUtf8(page[i]);
                EXPECT_LE(kit().TextWidth(text), i == 2 ? roomBesidePrompt : room) << path << ": " << text;
            }
        }
    }
}

// Every script has its English twin, which shows only what the code page and
// the font draw as typed and tells the same story: the same effects and
// progress values in the same order.
TEST_F(StoryScripts, EveryScriptHasAnEnglishTwinWithTheSameBeats) {
    const auto beats = [](const CompiledScript& script) {
        std::vector<int> codes;
        std::copy_if(script.codes.begin(), script.codes.end(), std::back_inserter(codes),
                     [](int code) { return code != 0; });
        return std::make_pair(codes, script.progressValues);
    };
    std::vector<std::string> names = TalkScriptNames();
    names.insert(names.end(), story::EndingScripts.begin(), story::EndingScripts.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const CompiledScript english = ReadCompiledScript(CompiledEnglishPath(name));
        ASSERT_TRUE(english.opened);
        EXPECT_TRUE(english.problems.empty()) << ::testing::PrintToString(english.problems);
        EXPECT_FALSE(english.pages.empty());
        EXPECT_EQ(beats(english), beats(ReadCompiledScript(CompiledPath(name))));
        const auto typed = [](char c) { return c >= ' ' && c <= '~' && c != '\\'; };
        for (const auto& page : english.pages) {
            for (const std::string& line : page) EXPECT_TRUE(std::all_of(line.begin(), line.end(), typed)) << line;
        }
    }
}

TEST_F(StoryScripts, TheEndingMovesNothing) {
    for (auto name : story::EndingScripts) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(ReadCompiledScript(CompiledPath(std::string(name))).progressValues.empty());
    }
}

// Each row is a progress p: whatever character is spoken to, the script it
// plays must not set progress below p. Past the highest value any script sets
// progress cannot arise, so the open scripts may set that highest value.
class StoryProgressRow : public StoryScripts, public ::testing::WithParamInterface<int> {};

TEST_P(StoryProgressRow, NoTalkLowersProgress) {
    const int p = GetParam();
    const int highest = HighestSet();
    ASSERT_EQ(highest, 9) << "the tower's gate needs 9, and nothing should go beyond";
    for (int kind : TalkKinds()) {
        SCOPED_TRACE("kind " + std::to_string(kind) + " plays " + story::ScriptNameAt(kind, p));
        for (int v : Script(kind, p).progressValues) {
            if (p <= highest) {
                EXPECT_GE(v, p);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Progress0To10, StoryProgressRow, ::testing::Range(0, 11));

// An ability level is progress / 2; whenever a script raises it for the
// traveller who first hears it, the event effect comes right before.
TEST_F(StoryScripts, EveryNewAbilityComesWithTheEffect) {
    for (int kind : TalkKinds()) {
        for (int p = 0; p <= story::LastVariantChange; ++p) {
            if (p > 0 && story::ScriptNameAt(kind, p) == story::ScriptNameAt(kind, p - 1)) continue;
            SCOPED_TRACE(story::ScriptNameAt(kind, p));
            const CompiledScript& script = Script(kind, p);
            std::size_t progressSeen = 0;
            for (std::size_t i = 0; i < script.codes.size(); ++i) {
                if (script.codes[i] != 2) continue;
                const int v = script.progressValues[progressSeen++];
                if (v / 2 > p / 2) {
                    EXPECT_TRUE(i > 0 && script.codes[i - 1] == 1) << "sets " << v;
                }
            }
        }
    }
}

// The steps the maps are built around: who is spoken to, in order, and where
// progress stands after each talk.
TEST_F(StoryScripts, TheStepsLeadFromTheVillageToTheTower) {
    struct Step {
        int kind;
        int after;
    };
    const std::vector<Step> steps{
        {0, 1},   // the guide gives the quest: the mountain's gate
        {1, 3},   // the mountain spirit: air jump
        {13, 4},  // the hermit on the ledge: high jump
        {0, 5},   // the guide: the forest's gate
        {2, 6},   // the forest spirit: glide
        {0, 7},   // the guide: the ruins' gate
        {3, 8},   // the ruins spirit: dash
        {0, 9},   // the guide: the tower's gate
        {4, 9},   // the moon spirit: the ending
    };
    int p = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(story::ScriptNameAt(step.kind, p));
        p = ProgressAfter(Script(step.kind, p), p);
        EXPECT_EQ(p, step.after);
    }
}

}  // namespace
