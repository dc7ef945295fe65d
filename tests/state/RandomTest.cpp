/*
 * Checks that game_random gives a fixed five-draw sequence for seeds 1 and 3, and that a thousand
 * draws from the largest 32-bit seed all stay within 0..0x7FFF.
 */
#include "state/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> FirstDraws(std::uint32_t seed) {
    game_random::Seed(seed);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(game_random::Next());
    return draws;
}

TEST(RandomTest, DrawsFollowTheLinearCongruentialSequence) {
    EXPECT_EQ(FirstDraws(1), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
    EXPECT_EQ(FirstDraws(3), (std::vector<int>{48, 7196, 9294, 9091, 7031}));
    game_random::Seed(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        const int draw = game_random::Next();
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, 0x7FFF);
    }
}

}  // namespace
