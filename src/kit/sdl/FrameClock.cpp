/*
 * Desktop frame waits: SDL_Delay for a positive count, nothing for zero or less, and nothing after
 * a present.
 */
#include "kit/sdl/FrameClock.h"

#include <SDL_timer.h>

void SleepFor(int ms) {
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

void AfterPresent() {}
