/*
 * Tests the replay parser and driver without running the game. The parser tests check what is read
 * from script text: the op, keys, frames, line, limit and condition. They also check that each
 * kind of mistake yields exactly one error naming its line. The include tests write small files
 * into a scratch folder and parse scripts that pull in whole files or the parts around a mark. The
 * driver tests feed Driver a fixed GameView and record the keys it returns each frame until it
 * stops.
 */
#include "ReplayScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "Driver.h"
#include "support/ScratchFolder.h"

namespace {

using replay::Key;
using replay::Op;

TEST(ReplayScriptTest, ReadsEveryCommandWithItsConditionAndLimit) {
    const replay::Script script = replay::Parse(
        "# a route\n"
        "press Jump\n"
        "hold Right+Jump for 20\n"
        "hold Right until x >= 1500 and mode Stand within 90   # trailing note\n"
        "wait 30\n"
        "wait until scene Game\n"
        "tap Jump until scene Title\n"
        "talk\n"
        "gate\n"
        "expect progress 3\n");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    ASSERT_EQ(script.commands.size(), 9u);
    EXPECT_EQ(script.commands[0].op, Op::Press);
    EXPECT_EQ(script.commands[1].keys, (std::vector<Key>{Key::Right, Key::Jump}));
    EXPECT_EQ(script.commands[1].frames, 20);
    const replay::Command& hold = script.commands[2];
    EXPECT_EQ(hold.op, Op::HoldUntil);
    EXPECT_EQ(hold.line, 4);
    EXPECT_EQ(hold.limit, 90);
    // Stand is read as its number. The trailing note is dropped before `within 90` is taken off
    // the end.
    EXPECT_EQ(replay::Describe(hold.until), "x >= 1500 and mode == 0");
    EXPECT_EQ(script.commands[3].op, Op::WaitFor);
    // scene Game is stored as 1.
    EXPECT_EQ(script.commands[4].until.tests[0].value, 1);
    EXPECT_EQ(script.commands[5].op, Op::TapUntil);
    EXPECT_EQ(script.commands[6].op, Op::Talk);
    EXPECT_EQ(script.commands[7].op, Op::Gate);
    EXPECT_EQ(script.commands[8].op, Op::Expect);
}

TEST(ReplayScriptTest, NamesTheLineOfEveryMistake) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"jump", "line 1: unknown command 'jump'"},
        {"press Kick", "line 1: unknown key 'Kick'"},
        {"hold Right", "line 1: 'for N' or 'until COND' is missing"},
        {"hold Right until speed > 3", "line 1: unknown variable 'speed'"},
        {"wait until mode Flying", "line 1: 'Flying' is not a value"},
        {"wait", "line 1: a frame count is missing"},
        {"talk now", "line 1: unexpected 'now'"},
        {"wait until x > 3 within soon", "line 1: within takes a frame count"},
    };
    for (const Case& c : cases) {
        const replay::Script script = replay::Parse(c.line);
        ASSERT_EQ(script.errors.size(), 1u) << c.line;
        EXPECT_EQ(script.errors[0], c.error);
        EXPECT_TRUE(script.commands.empty()) << c.line;
    }
}

// A route built from parts of others: the all-shards route leaves the EASY
// route at a mark and comes back to it.
TEST(ReplayScriptTest, IncludesAWholeFileOrThePartBeforeOrFromAMark) {
    const ScratchFolder folder(ScratchFolder::Aside);
    std::ofstream(folder.path() / "route.replay") << "wait 1\nmark detour\nwait 2\ngate\n";
    std::ofstream(folder.path() / "part.replay") << "# a part\ntalk\n";
    std::ofstream(folder.path() / "bad.replay") << "wait 1\njump\n";
    // loop.replay includes itself, so only the depth limit stops it.
    std::ofstream(folder.path() / "loop.replay") << "include loop.replay\n";

    struct Case {
        const char* text;
        std::vector<Op> ops;
        const char* error;
    };
    const Case cases[] = {
        {"include part.replay", {Op::Talk}, nullptr},
        {"include route.replay until mark detour\ninclude part.replay\ninclude route.replay from mark detour",
         {Op::WaitFor, Op::Talk, Op::WaitFor, Op::Gate}, nullptr},
        {"include route.replay until mark elsewhere", {}, "line 1: route.replay has no 'mark elsewhere'"},
        {"include missing.replay", {}, "line 1: missing.replay cannot be read"},
        {"include route.replay after mark detour", {}, "line 1: include FILE [until|from mark NAME]"},
        {"include bad.replay", {Op::WaitFor}, "bad.replay line 2: unknown command 'jump'"},
        {"include loop.replay", {}, "loop.replay line 1: includes nest too deep"},
    };
    for (const Case& c : cases) {
        const replay::Script script = replay::Parse(c.text, folder.path().string());
        std::vector<Op> ops;
        for (const replay::Command& command : script.commands) ops.push_back(command.op);
        EXPECT_EQ(ops, c.ops) << c.text;
        if (c.error == nullptr) {
            EXPECT_TRUE(script.errors.empty()) << c.text << ": " << script.errors.front();
        } else {
            ASSERT_FALSE(script.errors.empty()) << c.text;
            EXPECT_EQ(script.errors.back(), c.error) << c.text;
        }
    }
    // An included command names its file when it fails.
    const replay::Script included = replay::Parse("include part.replay", folder.path().string());
    EXPECT_EQ(included.commands.at(0).file, "part.replay");
    // part.replay's talk is on its second line, after the comment, and keeps that number.
    EXPECT_EQ(included.commands.at(0).line, 2);
}

// The driver's answer per frame, for commands that need no game.
TEST(ReplayDriverTest, PressesAfterReleasingAKeyStillHeld) {
    const replay::Script script = replay::Parse("hold Jump for 2\npress Jump\nwait 1\n");
    replay::Driver driver(script);
    const replay::GameView view;
    std::vector<std::set<Key>> frames;
    while (auto keys = driver.Next(view)) frames.push_back(*keys);
    const std::set<Key> jump{Key::Jump};
    // A press right after a hold of the same key comes after a frame with no keys. The sequence is
    // the two hold frames, a release, the press, its up frame, then the one wait frame.
    EXPECT_EQ(frames, (std::vector<std::set<Key>>{jump, jump, {}, jump, {}, {}}));
    EXPECT_FALSE(driver.failed());
}

TEST(ReplayDriverTest, AWaitThatRunsOutFailsWithTheLineAndThePlace) {
    const replay::Script script = replay::Parse("wait 1\nhold Right until x >= 100 within 3\n");
    replay::Driver driver(script);
    replay::GameView view;
    view.scene = 1;
    view.x = 40;
    int frames = 0;
    while (driver.Next(view)) ++frames;
    // One frame of wait, then three of hold before its limit of 3 runs out.
    EXPECT_EQ(frames, 4);
    ASSERT_TRUE(driver.failed());
    // The failure gives the line and the command's text, then the unmet condition and the limit,
    // then the place, starting with the scene name.
    EXPECT_EQ(driver.failure().rfind("line 2 (hold Right until x >= 100 within 3): x >= 100 not reached in 3 frames; at Game", 0), 0u)
        << driver.failure();
}

TEST(ReplayDriverTest, ExpectReadsTheShardsFound) {
    const replay::Script script = replay::Parse("expect shards 2\n");
    // Two shards found meets expect shards 2; one does not.
    for (const auto& [found, fails] : {std::pair{2, false}, std::pair{1, true}}) {
        replay::Driver driver(script);
        replay::GameView view;
        view.scene = 1;
        view.shards = found;
        while (driver.Next(view)) {
        }
        EXPECT_EQ(driver.failed(), fails) << found;
    }
}

}  // namespace
