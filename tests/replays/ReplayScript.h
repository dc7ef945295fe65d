#pragma once

#include <string>
#include <vector>

// A playthrough written as commands with conditions on the game's state,
// one per line ('#' starts a comment):
//
//   press KEYS                 down for one frame, then up for one
//   hold KEYS for N            down for N frames
//   hold KEYS until COND       down until COND holds
//   wait N | wait until COND   no keys
//   tap KEY until COND         KEY down every other frame until COND holds
//   walk KEY until COND        KEY down, and a jump whenever a step stops the walk
//   talk                       Up, then Jump taps until the conversation ends
//   gate                       Up inside a gate, then wait until play resumes
//   expect COND                fails unless COND holds now
//   mark NAME                  nothing: names a place for an include
//   include FILE               FILE's commands here (FILE beside this one);
//     ... until mark NAME      only those before its `mark NAME`,
//     ... from mark NAME       or only those from it on
//
// KEYS joins key names with '+': Up Down Left Right Jump Ability HighJump
// Glide Dash Pause Enter. COND joins tests with "and": `x >= 1500`,
// `mode Stand`, `scene Game` (a bare value means ==). Every waiting command
// gives up after its frame limit (600, or `within N` at the end of the line).
namespace replay {

enum class Key { Up, Down, Left, Right, Jump, Ability, HighJump, Glide, Dash, Pause, Enter };

// A variable of the game's state, compared with a number (names such as
// Stand, Talk or Game are read as their numbers).
struct Test {
    std::string variable;
    std::string op;
    double value = 0.0;
};

struct Condition {
    std::vector<Test> tests;
    bool empty() const { return tests.empty(); }
};

enum class Op { Press, HoldFor, HoldUntil, WaitFor, WaitUntil, TapUntil, Walk, Talk, Gate, Expect };

struct Command {
    int line = 0;
    std::string file;  // the included file it comes from, or ""
    std::string text;
    Op op = Op::WaitFor;
    std::vector<Key> keys;
    int frames = 0;
    Condition until;
    int limit = 600;
};

struct Script {
    std::vector<Command> commands;
    std::vector<std::string> errors;  // "line N: message"
};

// An include in `text` is looked up in `folder`.
Script Parse(const std::string& text, const std::string& folder = ".");
Script Load(const std::string& path);

}  // namespace replay
