// Every conversation script of the built data, in turn missing, empty, cut in
// half or with flipped bytes, still plays to its end without harm, and the
// save written after it loads again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "player/Player.h"
#include "state/Save.h"
#include "support/DataMirror.h"
#include "support/GameTest.h"
#include "support/PlayScript.h"
#include "talk/Conversation.h"

namespace {

class DamagedScriptTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const char* real = std::getenv("VERDELUNE_DATA_DIR");
        ASSERT_NE(real, nullptr) << "VERDELUNE_DATA_DIR is not set";
        data = std::make_unique<DataMirror>(real);
    }

    std::unique_ptr<DataMirror> data;
};

TEST_F(DamagedScriptTest, EveryScriptDamagedEveryWayPlaysToItsEnd) {
    const auto scripts = data->Files("cnv");
    if (scripts.empty()) GTEST_SKIP() << "the built data has no conversation scripts yet";
    for (const std::string& script : scripts) {
        const auto bytes = static_cast<long>(std::filesystem::file_size(script));
        for (const DataMirror::Damage damage : DataMirror::AllDamages) {
            SCOPED_TRACE(script + " " + DamageName(damage));
            data->Apply(script, damage);
            Player player;
            Conversation conversation;
            conversation.StartFile(script, true, true, true, true, 4, false, false);
            EXPECT_GT(PlayToEnd(conversation, player, 2, FrameLimitFor(bytes)), 0);
            conversation.Release();
            data->Restore(script);

            Save::GetInstance().Write();
            EXPECT_TRUE(Save::GetInstance().Load(1));
        }
    }
}

}  // namespace
