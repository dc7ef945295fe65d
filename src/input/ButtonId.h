#pragma once

// The eleven logical buttons, indices into KeyPadIn's arrays.
enum class ButtonId : int {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    Jump = 4,
    Ability = 5,
    ShortcutDown = 6,
    ShortcutUp = 7,
    ShortcutSide = 8,
    Pause = 9,
    Enter = 10,
};

inline constexpr int ButtonCount = 11;
