#pragma once

#include "state/Random.h"

// A whole-degree direction in radians from the game's random source.
inline double RandomAngle() { return (game_random::Next() % 360) * 6.2831853 / 360; }
