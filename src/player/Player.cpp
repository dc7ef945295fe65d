/*
 * Loads the player's images and sounds at construction and releases them at destruction. Each
 * frame Tick advances the counters, orb sides, ability overlay and effect pools. Update hands the
 * position the stage lends to the handler for the current mode, which moves it and then runs the
 * jump and ability checks. Land ends a flight and SetMedium records air or water. Vertical speed
 * is a start speed minus 0.4 * timer / medium, so with medium 2 in water it slows and falls half
 * as fast per frame.
 */
#include "player/Player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "input/KeyPadIn.h"
#include "kit/Kit.h"
#include "kit/Places.h"
#include "state/Save.h"

namespace {

// A slope catches falling feet only in a band that is 20 pixels deep at its
// high end, so a faster step could pass through it (a one-cell block floor
// would still catch anything under 59). A fall reaches this speed only after
// 451 pixels, so a jump or drop whose fall stays within about 7.5 cells is
// unchanged.
constexpr double MaxFallStep = 19.0;

constexpr double WalkStep = 3.0;
constexpr double GlideStep = 2.0;
constexpr double DashStep = 9.0;
constexpr int FadeFrames = 48;  // Vanish and Appear end when the timer passes it
// Dust draws envEffectCells 0 to 2 and splash draws 3 to 5, since DrawPuffs adds 3 * kind.
constexpr int DustKind = 0;
constexpr int SplashKind = 1;

int Hold(ButtonId button) { return KeyPadIn::GetInstance().Hold(button); }

}  // namespace

Player::Player() {
    RefillCharges();
    Kit& k = kit();
    k.LoadSplitImage(DataPath("img/playerchip.png"), 20, 20, 1, 60, 60, chipCells.data());
    k.LoadSplitImage(DataPath("img/magic.png"), 2, 2, 1, 30, 30, orbCells.data());
    k.LoadSplitImage(DataPath("img/player_effect.png"), 16, 4, 4, 100, 100, effectCells.data());
    k.LoadSplitImage(DataPath("img/particle.png"), 4, 4, 1, 30, 30, particleCells.data());
    k.LoadSplitImage(DataPath("img/environmenteffect.png"), 6, 3, 2, 60, 60, envEffectCells.data());
    walkSound = k.LoadSound(DataPath("se/walk.wav"), 3);
    waterSound = k.LoadSound(DataPath("se/water.wav"), 3);
    for (int i = 0; i < static_cast<int>(magicSounds.size()); ++i) {
        magicSounds[i] = k.LoadSound(DataPath("se/magic") + std::to_string(i) + ".wav", 3);
    }
}

Player::~Player() {
    Kit& k = kit();
    k.DeleteSplitImage(chipCells[0]);
    k.DeleteSplitImage(orbCells[0]);
    k.DeleteSplitImage(effectCells[0]);
    k.DeleteSplitImage(particleCells[0]);
    k.DeleteSplitImage(envEffectCells[0]);
    // Back to -1 once freed, so no stale handle stays in the shared arrays.
    particleCells.fill(-1);
    envEffectCells.fill(-1);
    k.DeleteSound(walkSound);
    k.DeleteSound(waterSound);
    for (int sound : magicSounds) k.DeleteSound(sound);
}

// Progress 5 gives level 2; progress 11 gives 5, which is cut to 4.
int Player::AbilityLevel() { return std::min(Save::GetInstance().progress / 2, 4); }

void Player::RefillCharges() { charges = AbilityLevel(); }

void Player::Tick() {
    ++timer;
    cycle = (cycle + 1) % 60;
    // Stopping at 60, an even count, ends the blinking that Draw shows while grace is odd.
    if (mode != PlayerMode::Vanish && mode != PlayerMode::Appear && grace < 60) ++grace;
    // Each orb changes sides twice per turn, the four a fifth of a turn apart.
    if (cycle == 0 || cycle == 30) orbSign[0] = -orbSign[0];
    if (cycle == 12 || cycle == 42) orbSign[1] = -orbSign[1];
    if (cycle == 24 || cycle == 54) orbSign[2] = -orbSign[2];
    if (cycle == 36 || cycle == 6) orbSign[3] = -orbSign[3];
    AbilityTick();
    AdvanceEffects();
}

void Player::Update(double* x, double* y) {
    const int left = Hold(ButtonId::Left);
    const int right = Hold(ButtonId::Right);
    switch (mode) {
        case PlayerMode::Stand: UpdateStand(x, y, left, right); break;
        case PlayerMode::Walk: UpdateWalk(x, y, left, right); break;
        case PlayerMode::Air: UpdateAir(x, y, left, right); break;
        case PlayerMode::HighJump: UpdateHighJump(x, y, left, right); break;
        case PlayerMode::Glide: UpdateGlide(x, y, left, right); break;
        case PlayerMode::Dash: UpdateDash(x); break;
        case PlayerMode::Vanish:
            if (timer > FadeFrames) {
                mode = PlayerMode::Appear;
                timer = 0;
            }
            break;
        case PlayerMode::Appear:
            if (timer > FadeFrames) {
                mode = PlayerMode::Stand;
                // Not capped at 4 like RefillCharges: progress 12 gives 6. Setting medium to 0
                // makes the next SetMedium only record air or water, with no splash and no timer
                // change.
                charges = Save::GetInstance().progress / 2;  // a revival may overfill
                medium = 0;
            }
            break;
    }
}

// A turn costs a frame. Facing left, a newly pressed right (Hold 1) or a released left turns the
// player right and returns 0, and the next frame steps +1. With both keys held it keeps its facing
// unless the other key went down this frame.
int Player::SteerDirection(int left, int right) {
    if (left == right) return 0;
    if (facing == 0) {
        if (right == 1 || left == 0) {
            facing = 1;
            return 0;
        }
        return -1;
    }
    if (left == 1 || right == 0) {
        facing = 0;
        return 0;
    }
    return 1;
}

void Player::Steer(double* x, double step, int left, int right) {
    *x += SteerDirection(left, right) * step;
}

void Player::UpdateStand(double* x, double* y, int left, int right) {
    if (left >= 1) {
        facing = 0;
        mode = PlayerMode::Walk;
    } else if (right >= 1) {
        facing = 1;
        mode = PlayerMode::Walk;
    }
    // Each check may set mode and timer, so when several fire on one frame the last one wins.
    JumpCheck(*x, y);
    HighJumpCheck(*x, y);
    DashCheck(*x, *y);
}

void Player::UpdateWalk(double* x, double* y, int left, int right) {
    if (left == right) {
        mode = PlayerMode::Stand;
    } else {
        // Steps sound every 15 frames in air and every 30 in water; dust comes every 10 or 20,
        // never on a turning frame.
        if ((timer / medium) % 15 == 0) kit().PlaySound(walkSound, false);
        const int direction = SteerDirection(left, right);
        if (direction != 0) {
            if (timer % (10 * medium) == 0) StartPuff(DustKind, *x - 30, *y - 25);
            *x += direction * WalkStep;
        }
    }
    JumpCheck(*x, y);
    HighJumpCheck(*x, y);
    DashCheck(*x, *y);
}

void Player::UpdateAir(double* x, double* y, int left, int right) {
    // In air the speed is 0 at timer 20, the top of the jump, and passes the 19-pixel cap at timer
    // 68.
    const double v = 8 - timer * 0.4 / medium;
    *y -= std::max(v, -MaxFallStep);
    Steer(x, WalkStep, left, right);
    AirJumpCheck(*x, y);
    GlideCheck(*x, *y);
    DashCheck(*x, *y);
}

void Player::UpdateHighJump(double* x, double* y, int left, int right) {
    *y -= 16 - timer * 0.4 / medium;
    Steer(x, WalkStep, left, right);
    // Past 40 * medium the rise speed is below zero, so the jump becomes a fall from rest.
    if (timer > static_cast<int>(16 * medium / 0.4)) FallFromRest();
    AirJumpCheck(*x, y);
    GlideCheck(*x, *y);
    DashCheck(*x, *y);
}

void Player::UpdateGlide(double* x, double* y, int left, int right) {
    if (Hold(ButtonId::Ability) == 0 && Hold(ButtonId::ShortcutUp) == 0) {
        FallFromRest();
        return;
    }
    if (timer % 30 == 0) kit().PlaySound(magicSounds[2], false);
    *y += 1;
    Steer(x, GlideStep, left, right);
    AirJumpCheck(*x, y);
}

void Player::UpdateDash(double* x) {
    *x += facing == 0 ? -DashStep : DashStep;
    if (timer % 5 == 0) kit().PlaySound(magicSounds[3], false);
    if (timer > 30) FallFromRest();
}

void Player::FallFromRest() {
    mode = PlayerMode::Air;
    // At timer 20 * medium UpdateAir's speed is zero, so the fall starts from a standstill.
    timer = 20 * medium;
}

void Player::JumpCheck(double x, double* y) {
    // Only the press frame jumps; holding the key does not repeat it.
    if (Hold(ButtonId::Jump) != 1) return;
    kit().PlaySound(walkSound, false);
    StartPuff(DustKind, x - 37, *y - 30);
    StartPuff(DustKind, x - 23, *y - 30);
    timer = 1;
    *y -= 8;
    mode = PlayerMode::Air;
}

void Player::Land() {
    // Only a flight ends on the ground: a player killed by a hazard earlier in
    // the same tile pass stays gone until the revival.
    const bool flying =
        mode == PlayerMode::Air || mode == PlayerMode::HighJump || mode == PlayerMode::Glide;
    if (!flying) return;
    // The refill is capped at the level, dropping any revival overfill.
    mode = Hold(ButtonId::Left) + Hold(ButtonId::Right) != 0 ? PlayerMode::Walk : PlayerMode::Stand;
    RefillCharges();
}

void Player::SetMedium(double x, double y, int water) {
    const int n = water + 1;
    if (medium == 0) {
        medium = n;
        return;
    }
    if (medium == n) return;
    medium = n;
    const bool flying =
        mode == PlayerMode::Air || mode == PlayerMode::HighJump || mode == PlayerMode::Glide;
    if (!flying) return;
    kit().PlaySound(waterSound, false);
    // Keeps timer / medium, and so the vertical speed, continuous.
    timer = n == 1 ? timer / 2 : timer * 2;
    // Falling, the splash belongs on the surface just passed: the row above.
    const int rowsUp = timer / n >= 20 ? 1 : 0;
    // E.g. y 250 falling gives trunc(4.17 - 1) = 3, so the splash sits at 180; rising, it sits at
    // 240.
    StartPuff(SplashKind, x - 30, 60 * std::trunc(y / 60 - rowsUp));
}
