/*
 * Turns a replay script into keys, one frame at a time. Next runs the current command on the
 * latest view until it yields keys, completes, or fails. A completed command hands the same frame
 * to the next one. The counters elapsed_, phase_ and stuck_ are reset when a command completes,
 * and each command uses them to stage actions over several frames, such as a press, a jump or a
 * gate. A failure leaves one message naming the script line and the game's state.
 */
#include "Driver.h"

#include <algorithm>

namespace replay {
namespace {

// The conversation's page turns need fresh presses, and so does a gate.
constexpr int TalkStartFrames = 10;
constexpr int WarpStartFrames = 5;

KeySet KeysOf(const Command& command) { return KeySet(command.keys.begin(), command.keys.end()); }

// Any operator other than the five named here is taken as >=.
bool Compare(double left, const std::string& op, double right) {
    if (op == "==") return left == right;
    if (op == "!=") return left != right;
    if (op == "<") return left < right;
    if (op == "<=") return left <= right;
    if (op == ">") return left > right;
    return left >= right;
}

}  // namespace

bool Holds(const Condition& condition, const GameView& view) {
    return std::all_of(condition.tests.begin(), condition.tests.end(), [&](const Test& test) {
        // An empty condition holds at once, and a variable GameView does not know reads as 0.
        return Compare(view.Get(test.variable).value_or(0.0), test.op, test.value);
    });
}

std::string Describe(const Condition& condition) {
    std::string text;
    for (const Test& test : condition.tests) {
        if (!text.empty()) text += " and ";
        char value[32];
        // %g drops trailing zeros, so 3 prints as "3".
        std::snprintf(value, sizeof value, "%g", test.value);
        text += test.variable + " " + test.op + " " + value;
    }
    return text;
}

int Driver::line() const { return index_ < script_.commands.size() ? script_.commands[index_].line : 0; }

std::optional<KeySet> Driver::Next(const GameView& view) {
    // Completed commands loop on within the same frame, so a condition already met costs no frame.
    while (index_ < script_.commands.size() && !failed()) {
        const Command& command = script_.commands[index_];
        // Incremented before each run, so a command's first frame sees 1.
        ++elapsed_;
        keys_.clear();
        switch (Run(command, view)) {
            case Step::Keys:
                // Kept so that Press can tell which keys are still down.
                previous_ = keys_;
                return keys_;
            case Step::Done:
                ++index_;
                elapsed_ = 0;
                phase_ = 0;
                stuck_ = 0;
                break;
            case Step::Failed:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

Driver::Step Driver::Run(const Command& command, const GameView& view) {
    switch (command.op) {
        case Op::Press:
            return Press(KeysOf(command));
        case Op::HoldFor:
            // With elapsed_ starting at 1, HoldFor n gives n frames of keys and completes on the
            // next call.
            if (elapsed_ > command.frames) return Step::Done;
            keys_ = KeysOf(command);
            return Step::Keys;
        case Op::WaitFor:
            return elapsed_ > command.frames ? Step::Done : Step::Keys;
        case Op::HoldUntil:
            return HoldUntil(command, view, KeysOf(command));
        case Op::WaitUntil:
            return HoldUntil(command, view, {});
        case Op::TapUntil:
            // Keys on odd frames and none on even ones, so every press is a fresh one.
            return HoldUntil(command, view, elapsed_ % 2 == 1 ? KeysOf(command) : KeySet{});
        case Op::Walk:
            return Walk(command, view);
        case Op::Talk:
            return Talk(command, view);
        case Op::Gate:
            return Gate(command, view);
        case Op::Expect:
            // Expect checks once and never waits.
            return Holds(command.until, view) ? Step::Done : Fail(command, view, "expected " + Describe(command.until));
    }
    return Step::Done;
}

Driver::Step Driver::HoldUntil(const Command& command, const GameView& view, const KeySet& keys) {
    // The condition is tested before the limit, so meeting it on the limit frame still counts.
    if (Holds(command.until, view)) return Step::Done;
    if (elapsed_ > command.limit) {
        return Fail(command, view, Describe(command.until) + " not reached in " + std::to_string(command.limit) + " frames");
    }
    keys_ = keys;
    return Step::Keys;
}

// Down for one frame and up for one; a key still down from the command
// before is let go first, so that the press counts as a new one.
Driver::Step Driver::Press(const KeySet& keys) {
    // Phase 0 gives empty frames while a key is still down; 0 to 1 holds the keys for one frame, 1
    // to 2 gives an empty frame to let go, and the next call completes.
    const bool held = std::any_of(keys.begin(), keys.end(), [&](Key key) { return previous_.count(key) != 0; });
    if (phase_ == 0 && held) return Step::Keys;
    if (phase_ == 0) {
        phase_ = 1;
        keys_ = keys;
        return Step::Keys;
    }
    if (phase_ == 1) {
        phase_ = 2;
        return Step::Keys;
    }
    return Step::Done;
}

// A step or a current in the way stops the walk; a jump, held to its top,
// gets over it.
Driver::Step Driver::Walk(const Command& command, const GameView& view) {
    constexpr int Walking = 1;
    constexpr int JumpFrames = 18;
    const Step step = HoldUntil(command, view, KeysOf(command));
    if (step != Step::Keys) return step;
    // Progress in the walk's direction, taken from its first key.
    const double gained = command.keys.front() == Key::Left ? lastX_ - view.x : view.x - lastX_;
    lastX_ = view.x;
    if (phase_ > 0) {
        // phase_ counts the frames of a jump; one frame without Jump ends it.
        if (++phase_ <= JumpFrames) keys_.insert(Key::Jump);
        if (phase_ > JumpFrames) phase_ = 0;
    } else if (view.mode == Walking && gained <= 0 && ++stuck_ >= 2) {
        stuck_ = 0;
        phase_ = 1;
        keys_.insert(Key::Jump);
    } else if (gained > 0) {
        stuck_ = 0;
    }
    return Step::Keys;
}

Driver::Step Driver::Talk(const Command& command, const GameView& view) {
    constexpr int Talking = 1;
    // Press drives phases 0 and 1 with an Up press; at phase 2 Talk takes over instead of letting
    // Press complete.
    if (phase_ < 2) return Press({Key::Up});
    if (phase_ == 2) {
        // elapsed_ counts from the command's start, so the press frames use up part of
        // TalkStartFrames.
        if (view.state == Talking) {
            phase_ = 3;
        } else if (elapsed_ > TalkStartFrames) {
            return Fail(command, view, "nobody to talk to here");
        } else {
            return Step::Keys;
        }
    }
    // The talk ends when the game leaves the game scene or the talk state; until then Jump on even
    // frames turns the pages.
    if (view.scene != 1 || view.state != Talking) return Step::Done;
    if (elapsed_ > command.limit) return Fail(command, view, "the conversation did not end");
    if (elapsed_ % 2 == 0) keys_ = {Key::Jump};
    return Step::Keys;
}

Driver::Step Driver::Gate(const Command& command, const GameView& view) {
    constexpr int Playing = 0;
    constexpr int Warping = 2;
    if (phase_ < 2) return Press({Key::Up});
    if (phase_ == 2) {
        // Phase 2 waits up to WarpStartFrames command frames for the warp state; phase 3 then
        // waits for play to resume.
        if (view.state == Warping) {
            phase_ = 3;
        } else if (elapsed_ > WarpStartFrames) {
            return Fail(command, view, "no gate here");
        }
        return Step::Keys;
    }
    if (view.state == Playing) return Step::Done;
    if (elapsed_ > command.limit) return Fail(command, view, "the warp did not end");
    return Step::Keys;
}

Driver::Step Driver::Fail(const Command& command, const GameView& view, const std::string& why) {
    // The message gives the script file when known, the command's line and text, the reason and
    // the view at that frame.
    const std::string file = command.file.empty() ? "" : command.file + " ";
    failure_ = file + "line " + std::to_string(command.line) + " (" + command.text + "): " + why + "; at " + view.Describe();
    return Step::Failed;
}

}  // namespace replay
