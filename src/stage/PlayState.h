/*
 * Names the stage's four states: play, talk, warp and death.
 */
#pragma once

enum class PlayState { Play = 0, Talk = 1, Warp = 2, Dead = 3 };
