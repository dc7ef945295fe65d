#include "kit/sdl/Keyboard.h"

#include <SDL_keyboard.h>

void Keyboard::Handle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return;
    const int code = GameKeyOfScancode(event.key.keysym.scancode);
    if (code >= 0) pressed_[static_cast<std::size_t>(code)] = 1;
}

void Keyboard::Update() {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int code = 0; code < GameKeyCount; ++code) {
        const SDL_Scancode scancode = ScancodeOfGameKey(code);
        const bool held = scancode != SDL_SCANCODE_UNKNOWN && scancode < count && state[scancode];
        down_[static_cast<std::size_t>(code)] = held || pressed_[static_cast<std::size_t>(code)];
    }
    pressed_.fill(0);
}
