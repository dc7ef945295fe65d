#pragma once

#include <cstdint>

// Starts SDL's video (with the other subsystems in FLAGS) only on a driver a
// player can see. Without a reachable display SDL falls back to its offscreen
// driver, and the game would run for ever with no window; that fallback is
// refused unless SDL_VIDEODRIVER names it, as the tests do. False when video
// did not start; the other subsystems in FLAGS are then not started either.
bool StartVisibleVideo(std::uint32_t flags);
