#pragma once

#include <vector>

#include "kit/sdl/SdlPtr.h"

// Connected game pads, in the order they were plugged in; pad 1 is the first.
// A pad SDL knows a mapping for is read as a game controller, any other as a
// plain joystick.
class Pads {
public:
    // Joystick events come for game controllers too, so they alone keep the
    // list (SDL also sends them for the pads present at start-up).
    void Handle(const SDL_Event& event);
    // Once the frame's events are in: a button held back and let go counts again.
    void Update();
    // After a message box, given the state the game saw before it: a button
    // pressed while the box was open (the one that answered it) served the
    // box and reads up until let go.
    void AfterBox(int seenBefore);
    // Pad 1's state word: direction bits and button bits; 0 with no pad.
    int State() const { return Held() & ~heldBack_; }
    int Count() const { return static_cast<int>(pads_.size()); }

private:
    struct Pad {
        SDL_JoystickID id = -1;
        ControllerPtr controller;
        JoystickPtr joystick;  // only when there is no controller mapping
    };

    void Add(int deviceIndex);
    void Remove(SDL_JoystickID id);
    // Pad 1 as it is, buttons held back or not.
    int Held() const;

    std::vector<Pad> pads_;
    int heldBack_ = 0;
};
