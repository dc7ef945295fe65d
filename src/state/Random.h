#pragma once

#include <cstdint>

// The game's one random source: the classic linear congruential generator.
// Seeded areas and the ending repeat their plant layouts and gate angles on
// every visit; effects draw from it unseeded.
namespace game_random {

inline constexpr std::uint32_t InitialState = 1;

void Seed(std::uint32_t seed);
// 0 to 0x7FFF.
int Next();

}  // namespace game_random
