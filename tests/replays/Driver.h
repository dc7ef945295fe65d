#pragma once

#include <optional>
#include <set>
#include <string>

#include "GameView.h"
#include "ReplayScript.h"

// Plays a script one frame at a time: given what the game shows after a
// frame, it answers with the keys to hold during the next one.
namespace replay {

using KeySet = std::set<Key>;

class Driver {
public:
    explicit Driver(const Script& script) : script_(script) {}

    // The keys for the next frame; nothing once the script has ended or failed.
    std::optional<KeySet> Next(const GameView& view);

    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // The line of the command running now (0 when none is).
    int line() const;

private:
    enum class Step { Keys, Done, Failed };
    // One frame of the current command; fills keys_ when it goes on.
    Step Run(const Command& command, const GameView& view);
    Step HoldUntil(const Command& command, const GameView& view, const KeySet& keys);
    Step Press(const KeySet& keys);
    Step Walk(const Command& command, const GameView& view);
    Step Talk(const Command& command, const GameView& view);
    Step Gate(const Command& command, const GameView& view);
    Step Fail(const Command& command, const GameView& view, const std::string& why);

    const Script& script_;
    std::size_t index_ = 0;
    int elapsed_ = 0;  // frames the current command has run
    int phase_ = 0;
    KeySet keys_;
    KeySet previous_;  // what was held in the last frame
    double lastX_ = 0.0;
    int stuck_ = 0;    // frames a walk has not moved
    std::string failure_;
};

bool Holds(const Condition& condition, const GameView& view);
std::string Describe(const Condition& condition);

}  // namespace replay
