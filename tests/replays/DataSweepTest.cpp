#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "DataSweep.h"

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Under the sanitizers a route costs about twenty times as much, so there
// each folder gives one file per damage; the release build sweeps them all.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sampled = true;
#else
constexpr bool Sampled = false;
#endif

// Every file of one data folder, in turn missing, empty, cut in half and with
// flipped bytes, while the routes play (see DataSweep.h for what each run
// must hold to).
class DataSweepTest : public testing::TestWithParam<const char*> {};

TEST_P(DataSweepTest, TheGameGoesOnWithAnyOneFileDamaged) {
    ASSERT_FALSE(Env("VERDELUNE_DATA_DIR").empty()) << "VERDELUNE_DATA_DIR is not set";
    ASSERT_TRUE(std::filesystem::is_directory(Env("VERDELUNE_DATA_DIR") + "/" + GetParam())) << "the data is not built";
    const replay::Script easy = replay::Load(std::string(REPLAY_DIR) + "/easy.replay");
    const replay::Script hard = replay::Load(std::string(REPLAY_DIR) + "/hard.replay");
    ASSERT_TRUE(easy.errors.empty() && hard.errors.empty());

    replay::SweepOptions options;
    options.dataDir = Env("VERDELUNE_DATA_DIR");
    options.folder = GetParam();
    options.routes = {&easy, &hard};
    options.sample = Sampled;
    const replay::SweepReport report = replay::Sweep(options);

    for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
    EXPECT_GT(report.runs, 0);
    std::cout << options.folder << ": " << report.runs << " damaged runs, " << report.diverged
              << " left the route, " << report.unread.size() << " files no route opens\n";
    for (const std::string& file : report.unread) std::cout << "  not opened: " << file << "\n";
    RecordProperty("runs", report.runs);
}

INSTANTIATE_TEST_SUITE_P(Folders, DataSweepTest,
                         testing::Values("stg", "obj", "chr", "arc", "sec", "cnv", "img", "se", "bgm"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
