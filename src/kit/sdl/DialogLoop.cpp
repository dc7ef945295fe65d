/*
 * Runs a modal loop for an open box until a key, click or pad press gives an answer or the window
 * is closed. Each pass redraws if something changed, waits up to one poll interval for an SDL
 * event and handles it, then polls pad 1. Keyboard, mouse and pad all move or read one copy of the
 * DialogChoice. FreshPresses is seeded at construction with the keys and pad bits already down,
 * and keeps them from answering until they are released.
 */
#include "kit/sdl/DialogLoop.h"

#include "kit/sdl/Keyboard.h"
#include "kit/sdl/Pads.h"

namespace {

// How often pad 1 is looked at when no event comes.
constexpr int PadPollMs = 16;
constexpr int DecideButton = PadButton(1);

// Turns the snapshot of held keys into the set of scancodes that are down, as FreshPresses wants
// it.
std::set<int> KeysDownNow() {
    const KeyState state = KeysHeldNow();
    std::set<int> held;
    for (std::size_t scancode = 0; scancode < state.size(); ++scancode) {
        if (state[scancode]) held.insert(static_cast<int>(scancode));
    }
    return held;
}

}  // namespace

DialogLoop::DialogLoop(const DialogLayout& layout, const DialogChoice& choice, Pads* pads, Redraw redraw,
                       ToPicture toPicture)
    : layout_(layout),
      choice_(choice),
      pads_(pads),
      redraw_(std::move(redraw)),
      toPicture_(std::move(toPicture)),
      fresh_(KeysDownNow(), pads ? pads->State() : 0) {}

DialogEnd DialogLoop::Run() {
    while (true) {
        if (dirty_) {
            redraw_(choice_.chosen());
            dirty_ = false;
        }
        // One event at a time, so every change of the choice is shown.
        SDL_Event event;
        // The timeout keeps pad polling going when no events come; pad state is read on every
        // pass, also right after an event.
        if (SDL_WaitEventTimeout(&event, PadPollMs)) {
            if (auto end = Handle(event)) return *end;
        }
        if (auto end = PadPresses()) return *end;
    }
}

std::optional<DialogEnd> DialogLoop::Handle(const SDL_Event& event) {
    // The pads see every event before it is acted on here.
    if (pads_) pads_->Handle(event);
    switch (event.type) {
        case SDL_QUIT: return DialogEnd{choice_.Dismiss(), true};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                return DialogEnd{choice_.Dismiss(), true};
            }
            // Uncovered or resized: the window needs its picture again.
            dirty_ = true;
            return std::nullopt;
        case SDL_KEYDOWN: return KeyDown(event.key);
        // Letting a key go clears its stale mark, so its next press can answer.
        case SDL_KEYUP: fresh_.KeyUp(event.key.keysym.scancode); return std::nullopt;
        case SDL_MOUSEMOTION:
            Choose(ButtonAt(event.motion.x, event.motion.y));
            return std::nullopt;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // Remembered so that a click counts only when it is released over the same button;
                // -1 when it went down on none.
                mouseDownOn_ = ButtonAt(event.button.x, event.button.y);
                Choose(mouseDownOn_);
            }
            return std::nullopt;
        case SDL_MOUSEBUTTONUP: return MouseUp(event.button);
        default: return std::nullopt;
    }
}

std::optional<DialogEnd> DialogLoop::KeyDown(const SDL_KeyboardEvent& key) {
    // Auto-repeat of a held key is no press at all.
    if (key.repeat != 0 || !fresh_.KeyDown(key.keysym.scancode)) return std::nullopt;
    // A chord with Alt belongs to the desktop or the fullscreen shortcut
    // (Alt+Enter): a player reaching for fullscreen must not answer Yes.
    if ((key.keysym.mod & KMOD_ALT) != 0) return std::nullopt;
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_UP: Move(-1); return std::nullopt;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_DOWN: Move(1); return std::nullopt;
        case SDL_SCANCODE_Z:
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return DialogEnd{choice_.Decide(), false};
        case SDL_SCANCODE_ESCAPE: return DialogEnd{choice_.Dismiss(), false};
        default: return std::nullopt;
    }
}

std::optional<DialogEnd> DialogLoop::MouseUp(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return std::nullopt;
    const int on = ButtonAt(button.x, button.y);
    // Pressing on one button and releasing on another, or off every button, answers nothing.
    const bool clicked = on >= 0 && on == mouseDownOn_;
    mouseDownOn_ = -1;
    if (!clicked) return std::nullopt;
    return DialogEnd{choice_.AnswerOf(on), false};
}

int DialogLoop::ButtonAt(int windowX, int windowY) const {
    // Without a mapping, window pixels are taken as box pixels.
    if (!toPicture_) return layout_.ButtonAt(windowX, windowY);
    const SDL_Point at = toPicture_(windowX, windowY);
    return layout_.ButtonAt(at.x, at.y);
}

std::optional<DialogEnd> DialogLoop::PadPresses() {
    if (!pads_) return std::nullopt;
    const int pressed = fresh_.PadPresses(pads_->State());
    // A decide press wins over any direction bits seen in the same look.
    if (pressed & DecideButton) return DialogEnd{choice_.Decide(), false};
    if (pressed & (PadLeft | PadUp)) Move(-1);
    // Left and Right pressed together step back and then forward, leaving the choice where it was.
    if (pressed & (PadRight | PadDown)) Move(1);
    return std::nullopt;
}

void DialogLoop::Move(int step) {
    choice_.Move(step);
    dirty_ = true;
}

void DialogLoop::Choose(int button) {
    // Pointing off every button keeps the current choice, and pointing at the chosen one skips a
    // redraw.
    if (button < 0 || button == choice_.chosen()) return;
    choice_.Choose(button);
    dirty_ = true;
}
