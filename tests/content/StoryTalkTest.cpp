// The shipped scripts played by the game's own conversation runner, picked by
// its own rule from the character's kind and the progress: each plays to its
// end and leaves progress and charges where the script says.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ScriptTable.h"
#include "StoryFiles.h"
#include "player/Player.h"
#include "state/Save.h"
#include "support/GameTest.h"
#include "support/PlayScript.h"
#include "talk/Conversation.h"

namespace {

// Far more than the longest script needs with a press every other frame.
constexpr long FrameLimit = 20000;
constexpr int MaxCharges = 4;

class StoryTalk : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LinkRealData();
        player_ = std::make_unique<Player>();
    }

    // Jump pressed every other frame: a press completes a page, the next turns it.
    bool PlaysToEnd(Conversation& conversation) { return PlayToEnd(conversation, *player_, 2, FrameLimit) > 0; }

    // Made once the kit is installed: a player loads its pictures.
    std::unique_ptr<Player> player_;
};

TEST_F(StoryTalk, EveryCharacterAtEveryProgressTalksToTheEnd) {
    Conversation conversation;
    for (int kind : TalkKinds()) {
        for (int p = 0; p <= 10; ++p) {
            const std::string name = story::ScriptNameAt(kind, p);
            SCOPED_TRACE(name + " at progress " + std::to_string(p));
            const int expected = ProgressAfter(ReadCompiledScript(CompiledPath(name)), p);
            Save::GetInstance().progress = p;
            player_->charges = 0;

            conversation.Start(kind);
            ASSERT_NE(conversation.file, 0) << "the game found no script";
            ASSERT_TRUE(PlaysToEnd(conversation));
            conversation.Release();

            EXPECT_EQ(Save::GetInstance().progress, expected);
            if (expected != p) {
                EXPECT_EQ(player_->charges, std::min(expected / 2, MaxCharges));
            }
        }
    }
}

TEST_F(StoryTalk, TheEndingScriptsPlayToTheEnd) {
    struct Case {
        const char* path;
        bool closingText;
    };
    for (const Case& c : {Case{"data/cnv/cnvEnding1.dat", false}, Case{"data/cnv/cnvEnding2.dat", true}}) {
        SCOPED_TRACE(c.path);
        Save::GetInstance().progress = 9;
        Conversation conversation;
        // As the ending plays them: the second slow, unskippable, fading out.
        if (c.closingText) {
            conversation.StartFile(c.path, false, false, false, false, 8, true, true);
        } else {
            conversation.StartFile(c.path, true, true, true, true, 4, false, false);
        }
        ASSERT_NE(conversation.file, 0);
        EXPECT_TRUE(PlaysToEnd(conversation));
        conversation.Release();
        EXPECT_EQ(Save::GetInstance().progress, 9);
    }
}

}  // namespace
