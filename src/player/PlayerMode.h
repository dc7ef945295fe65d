#pragma once

// Ordered: several rules apply to "HighJump or lower".
enum class PlayerMode : int {
    Stand = 0,
    Walk = 1,
    Air = 2,
    HighJump = 3,
    Glide = 4,
    Dash = 5,
    Vanish = 6,
    Appear = 7,
};
