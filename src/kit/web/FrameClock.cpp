#include "kit/sdl/FrameClock.h"

#include <emscripten.h>

// The page shows the canvas only after the game yields, and it yields well at
// one moment only: the browser's animation frame. So a frame ends by waiting
// for the next animation frame, and the game's pacing sleep becomes the
// earliest time that wait may end. A timer's sleep would often wake just past
// an animation frame and hold the picture for a whole extra frame.

namespace {

// An animation frame this close before the slot still shows the frame: at
// 60 Hz one comes every 16.7 ms, a little early or late.
constexpr double SlackMs = 4.0;

double earliestEndMs = 0.0;

EM_ASYNC_JS(void, AwaitAnimationFrame, (), {
    await new Promise(resolve => requestAnimationFrame(resolve));
});

// Frames shown, for the page's own tests and benchmarks.
EM_JS(void, CountFrameShown, (), { Module.framesShown = (Module.framesShown || 0) + 1; });

}  // namespace

void SleepFor(int ms) {
    if (ms > 0) earliestEndMs = emscripten_get_now() + ms;
}

void AfterPresent() {
    CountFrameShown();
    do {
        AwaitAnimationFrame();
    } while (emscripten_get_now() < earliestEndMs - SlackMs);
}
