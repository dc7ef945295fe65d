#pragma once

#include <set>
#include <utility>

// A key or pad button already down when a box opens is the one that opened
// it (or a finger resting there): it must be let go and pressed again before
// it answers.
class FreshPresses {
public:
    FreshPresses(std::set<int> keysHeld, int padHeld)
        : stale_(std::move(keysHeld)), pad_(padHeld) {}

    // True when this key-down counts.
    bool KeyDown(int key) { return !stale_.contains(key); }
    void KeyUp(int key) { stale_.erase(key); }
    // The pad bits pressed since the last look, given the pad's state now.
    int PadPresses(int padState) {
        const int pressed = padState & ~pad_;
        pad_ = padState;
        return pressed;
    }

private:
    std::set<int> stale_;
    int pad_;
};
