#pragma once

#include <SDL_events.h>

#include <array>
#include <span>

#include "kit/sdl/KeyTable.h"

// SDL's keyboard state, indexed by scancode.
using KeyState = std::span<const Uint8>;
KeyState KeysHeldNow();

// Which game keys are down this frame. A key pressed and released between two
// frames never shows in SDL's keyboard state, so every key-down event since
// the last frame also counts as down for one frame.
class Keyboard {
public:
    void Handle(const SDL_Event& event);
    // The key reads up until it is let go: it served the window, not the game.
    void HoldBack(SDL_Scancode scancode);
    // Once the frame's events are in.
    void Update(KeyState now);
    // After a message box, the keys as they are now. A key pressed while the
    // box was open (the one that answered it) served the box: it reads up
    // until let go, or the game would take it for a fresh press. A key the
    // game already saw down stays down.
    void AfterBox(KeyState now);

    int IsDown(int code) const {
        return code >= 0 && code < GameKeyCount ? down_[static_cast<std::size_t>(code)] : 0;
    }
    const std::array<unsigned char, GameKeyCount>& down() const { return down_; }

private:
    std::array<unsigned char, GameKeyCount> pressed_{};  // key-down events since the last Update
    std::array<unsigned char, GameKeyCount> down_{};
    std::array<unsigned char, GameKeyCount> heldBack_{};
};

// F11, or Enter with Alt, pressed now (not repeating): fullscreen on or off.
bool IsFullscreenShortcut(const SDL_Event& event);
