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

    // Shared by every player of the program (there is only ever one at a
    // time): loaded by its constructor, released by its destructor.
    static inline std::array<int, 4> particleCells{-1, -1, -1, -1};
    static inline std::array<int, 6> envEffectCells{-1, -1, -1, -1, -1, -1};

    void Tick();
    void Update(double* x, double* y);
    void Land();
    void SetMedium(double x, double y, int water);
    // sx, sy: screen position of the sprite's top-left corner.
    void Draw(double sx, double sy, double cameraX, double cameraY);

    // Fills the charges as a landing does: one per ability level.
    void RefillCharges();

    // The effect pools; a sixth start overwrites the oldest record.
    void StartBurst(int kind, double x, double y);  // x, y: world centre
    void StartPuff(int kind, double x, double y);   // x, y: world top-left

    // The ability level the save record's progress has reached (0 to 4).
    static int AbilityLevel();

private:
    // Turns or walks: -1 step left, +1 step right, 0 no step this frame.
    int SteerDirection(int left, int right);
    void Steer(double* x, double step, int left, int right);

    void UpdateStand(double* x, double* y, int left, int right);
    void UpdateWalk(double* x, double* y, int left, int right);
    void UpdateAir(double* x, double* y, int left, int right);
    void UpdateHighJump(double* x, double* y, int left, int right);
    void UpdateGlide(double* x, double* y, int left, int right);
    void UpdateDash(double* x);
    void FallFromRest();

    void JumpCheck(double x, double* y);
    void AirJumpCheck(double x, double* y);
    void HighJumpCheck(double x, double* y);
    void GlideCheck(double x, double y);
    void DashCheck(double x, double y);
    void StartAbilityEffect(int kind);
    void AbilityTick();

    void AdvanceEffects();
    void DrawOrbs(double sx, double sy, int side) const;
    int SpriteCell() const;
    void DrawFacing(int x, int y, int image) const;
    void DrawAbilityOverlay(double sx, double sy, double cameraX, double cameraY) const;
    void DrawBursts(double cameraX, double cameraY) const;
    void DrawPuffs(double cameraX, double cameraY) const;
};
