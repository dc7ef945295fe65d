#pragma once

#include <array>

// Help for players who need it: a slower game, no deaths, abilities that
// never run out. All off by default. The choices live in settings.ini and
// never in the save, so a save plays the same with or without them.
struct Assist {
    static constexpr int FullSpeed = 100;
    // The shares of 60 frames a second the game may run at, fastest first.
    static constexpr std::array<int, 6> SpeedPercents{FullSpeed, 90, 80, 70, 60, 50};

    int speedPercent = FullSpeed;
    // Hazard cells are empty to the player and objects do not hit him.
    bool noDeaths = false;
    // An ability keeps its orb when used.
    bool unlimitedUses = false;

    bool AnyOn() const { return speedPercent != FullSpeed || noDeaths || unlimitedUses; }
    bool operator==(const Assist&) const = default;
};

// The choices in force: the player's settings from start-up on, changed at
// once by the assist page.
const Assist& CurrentAssist();
void SetAssist(const Assist& assist);
