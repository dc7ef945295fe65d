#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "ReplayRunner.h"
#include "state/Assist.h"

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

struct Route {
    const char* script;  // its name without ".replay"
    Language language;
};
void PrintTo(const Route& route, std::ostream* os) {
    *os << route.script << " " << LanguageCode(route.language);
}

// Each route plays the whole game on one difficulty: new game from the title,
// every story step, a pause-save and continue, the ending and the title again;
// the shards route goes back for every moon shard on the way.
// The milestones are the `expect` lines of the script. The English game takes
// the same route, with its own pictures where it has them.
class PlaythroughTest : public testing::TestWithParam<Route> {};

TEST_P(PlaythroughTest, FromTheTitleToTheEndingAndBack) {
    ASSERT_FALSE(Env("VERDELUNE_DATA_DIR").empty()) << "VERDELUNE_DATA_DIR is not set";
    const Route route = GetParam();
    const replay::Script script =
        replay::Load(std::string(REPLAY_DIR) + "/" + route.script + ".replay");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    replay::Options options;
    options.dataDir = Env("VERDELUNE_DATA_DIR");
    options.language = route.language;
    int englishDraws = 0;
    options.watch = [&englishDraws](int, const replay::GameView&, const HeadlessKit& kit) {
        for (const DrawRecord& draw : kit.draws()) {
            if (kit.ImagePath(draw.image).starts_with("data/en/")) ++englishDraws;
        }
        return true;
    };
    const replay::Outcome outcome = replay::Run(script, options);
    EXPECT_TRUE(outcome.passed) << outcome.failure;
    EXPECT_EQ(outcome.last.scene, 0) << "ends on the title";
    EXPECT_EQ(outcome.last.endings, 1) << "the ending was reached once";
    EXPECT_EQ(englishDraws > 0, route.language == Language::English)
        << englishDraws << " English pictures drawn";
    RecordProperty("frames", outcome.frames);
}

INSTANTIATE_TEST_SUITE_P(Routes, PlaythroughTest,
                         testing::Values(Route{"easy", Language::Japanese},
                                         Route{"hard", Language::Japanese},
                                         Route{"easy", Language::English},
                                         Route{"hard", Language::English},
                                         Route{"shards", Language::Japanese}),
                         [](const testing::TestParamInfo<Route>& info) {
                             // The Japanese routes keep the names they always had.
                             const std::string name = info.param.script;
                             return info.param.language == Language::Japanese ? name : name + "_en";
                         });

// At half speed every frame takes twice as long and nothing else changes: the
// EASY route reaches the ending on the same frame, with the game's clock at
// twice the time.
TEST(SlowPlaythroughTest, AtHalfSpeedTheEasyRouteEndsOnTheSameFrame) {
    ASSERT_FALSE(Env("VERDELUNE_DATA_DIR").empty()) << "VERDELUNE_DATA_DIR is not set";
    const replay::Script script = replay::Load(std::string(REPLAY_DIR) + "/easy.replay");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    struct Arrival {
        int frame = 0;
        long long clockMs = 0;  // the frames' waits added up: the headless clock moves only there
    };
    Arrival arrivals[2];
    const int speeds[2] = {Assist::FullSpeed, 50};
    for (int run = 0; run < 2; ++run) {
        replay::Options options;
        options.dataDir = Env("VERDELUNE_DATA_DIR");
        options.assist.speedPercent = speeds[run];
        long long clockMs = 0;
        Arrival& arrival = arrivals[run];
        options.watch = [&](int frame, const replay::GameView& view, const HeadlessKit& kit) {
            for (const int sleep : kit.sleeps()) clockMs += sleep;
            if (view.scene == 2 && arrival.frame == 0) arrival = {frame, clockMs};
            return true;
        };
        const replay::Outcome outcome = replay::Run(script, options);
        EXPECT_TRUE(outcome.passed) << speeds[run] << " %: " << outcome.failure;
        ASSERT_GT(arrival.frame, 0) << speeds[run] << " %: the ending was not reached";
    }
    EXPECT_EQ(arrivals[1].frame, arrivals[0].frame);
    EXPECT_NEAR(static_cast<double>(arrivals[1].clockMs) / static_cast<double>(arrivals[0].clockMs), 2.0,
                0.001);
}

}  // namespace
