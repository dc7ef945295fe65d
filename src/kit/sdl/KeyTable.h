#pragma once

#include <SDL_scancode.h>

// The game's key codes are the scan-code numbering that key configurations
// store (Escape 1, Enter 28, Z 44, cursor up 200 ...). One table maps them
// to SDL scancodes, both ways.

inline constexpr int GameKeyCount = 256;

// SDL_SCANCODE_UNKNOWN for a code no key produces.
SDL_Scancode ScancodeOfGameKey(int code);
// -1 for a key the game does not know.
int GameKeyOfScancode(SDL_Scancode scancode);
