/*
 * Decides which game keys count as down each frame, from SDL key events and SDL's keyboard state.
 * Handle records fresh key-down events in pressed_, while HoldBack and AfterBox mark keys to
 * ignore until they are released. Update, called once per frame after the events, combines held
 * state, pressed events and held-back marks into down_, then clears pressed_.
 */
#include "kit/sdl/Keyboard.h"

#include <SDL_keyboard.h>

namespace {

// True when the game code maps to a scancode inside the span SDL returned and that scancode's byte
// is nonzero; an unmapped code or a too-short span reads as up.
bool Held(KeyState state, int code) {
    const SDL_Scancode scancode = ScancodeOfGameKey(code);
    return scancode != SDL_SCANCODE_UNKNOWN && static_cast<std::size_t>(scancode) < state.size() &&
           state[static_cast<std::size_t>(scancode)] != 0;
}

}  // namespace

KeyState KeysHeldNow() {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    return {state, static_cast<std::size_t>(count)};
}

void Keyboard::Handle(const SDL_Event& event) {
    // An auto-repeat is no press: a key held back would read as pressed anew
    // in the frame it is let go.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return;
    const int code = GameKeyOfScancode(event.key.keysym.scancode);
    if (code >= 0) pressed_[static_cast<std::size_t>(code)] = 1;
}

void Keyboard::HoldBack(SDL_Scancode scancode) {
    const int code = GameKeyOfScancode(scancode);
    if (code >= 0) heldBack_[static_cast<std::size_t>(code)] = 1;
}

void Keyboard::Update(KeyState now) {
    for (int code = 0; code < GameKeyCount; ++code) {
        const bool held = Held(now, code);
        const auto index = static_cast<std::size_t>(code);
        if (!held) heldBack_[index] = 0;
        // A key tapped and released between two frames is not held, but pressed_ makes it read
        // down for this one frame. A held-back key reads up even while held, and its mark clears
        // on the first Update that finds it released.
        down_[index] = !heldBack_[index] && (held || pressed_[index]);
    }
    pressed_.fill(0);
}

void Keyboard::AfterBox(KeyState now) {
    for (int code = 0; code < GameKeyCount; ++code) {
        const auto index = static_cast<std::size_t>(code);
        // Only keys held now that the game did not already see down are held back, so the Update
        // that follows keeps down_ keys down.
        if (Held(now, code) && !down_[index]) heldBack_[index] = 1;
    }
    Update(now);
}

bool IsFullscreenShortcut(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    const SDL_Scancode key = event.key.keysym.scancode;
    const bool enter = key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
    return key == SDL_SCANCODE_F11 || (enter && (event.key.keysym.mod & KMOD_ALT) != 0);
}
