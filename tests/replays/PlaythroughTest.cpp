#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ReplayRunner.h"

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Each route plays the whole game on one difficulty: new game from the title,
// every story step, a pause-save and continue, the ending and the title again.
// The milestones are the `expect` lines of the script.
class PlaythroughTest : public testing::TestWithParam<const char*> {};

TEST_P(PlaythroughTest, FromTheTitleToTheEndingAndBack) {
    ASSERT_FALSE(Env("VERDELUNE_DATA_DIR").empty()) << "VERDELUNE_DATA_DIR is not set";
    const replay::Script script = replay::Load(std::string(REPLAY_DIR) + "/" + GetParam() + ".replay");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    replay::Options options;
    options.dataDir = Env("VERDELUNE_DATA_DIR");
    const replay::Outcome outcome = replay::Run(script, options);
    EXPECT_TRUE(outcome.passed) << outcome.failure;
    EXPECT_EQ(outcome.last.scene, 0) << "ends on the title";
    EXPECT_EQ(outcome.last.endings, 1) << "the ending was reached once";
    RecordProperty("frames", outcome.frames);
}

INSTANTIATE_TEST_SUITE_P(Routes, PlaythroughTest, testing::Values("easy", "hard"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
