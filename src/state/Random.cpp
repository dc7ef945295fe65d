/*
 * Keeps one 32-bit state, advanced on each draw; Next returns its bits 16 to 30.
 */
#include "state/Random.h"

namespace game_random {
namespace {
std::uint32_t state = InitialState;
}

void Seed(std::uint32_t seed) { state = seed; }

int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

}  // namespace game_random
