#pragma once

#include <array>

#include "player/PlayerMode.h"

// The character the user steers. Its world position belongs to the stage,
// which lends it to Update by pointer.
class Player {
public:
    struct Burst {
        int kind = 0;
        int timer = 30;
        double x = 0.0;
        double y = 0.0;
        std::array<double, 20> angle{};
    };
    struct Puff {
        int kind = 0;
        double x = 0.0;
        double y = 0.0;
        int timer = 0;
        bool active = false;
    };

    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    PlayerMode mode = PlayerMode::Stand;
    int facing = 1;  // 0 left, 1 right
    int charges = 0;
    int timer = 0;
    int cycle = 0;
    std::array<int, 4> orbSign{+1, -1, -1, +1};
    int medium = 0;  // 1 air, 2 water, 0 not yet known
    int grace = 60;
    std::array<int, 20> chipCells{};
    std::array<int, 2> orbCells{};
    std::array<int, 4> magicSounds{};
    int walkSound = -1;
    int waterSound = -1;
    bool abilityActive = false;
    int abilityKind = 0;
    int abilityTimer = 0;
    double highJumpFxX = 0.0;
    double highJumpFxY = 0.0;
    std::array<int, 16> effectCells{};
    int burstNext = 0;
    std::array<Burst, 5> bursts{};
    int puffNext = 0;
    std::array<Puff, 5> puffs{};

    void Tick();
    void Update(double* x, double* y);
    void Land();
    void SetMedium(double x, double y, int water);
    // sx, sy: screen position of the sprite's top-left corner.
    void Draw(double sx, double sy, double cameraX, double cameraY);
};
