/*
 * Two five-slot ring pools. Each start writes the slot at the next index and moves the index on,
 * so a sixth start replaces the oldest. AdvanceEffects ages both pools. The draw loops begin at
 * the next index, the oldest slot, so the newest effect draws on top. A burst is idle once its
 * timer reaches 30, its starting value; a puff is idle once it has run 15 frames.
 */
#include <cmath>

#include "kit/Kit.h"
#include "player/Player.h"
#include "state/Random.h"

namespace {

constexpr int PoolSize = 5;
constexpr int BurstFrames = 30;
constexpr int PuffFrames = 15;
constexpr double TurnPerFrame = 0.06981317;  // 4 degrees

}  // namespace

void Player::StartBurst(int kind, double x, double y) {
    Burst& burst = bursts[burstNext];
    burst.kind = kind;
    burst.timer = 0;
    burst.x = x;
    burst.y = y;
    // Each of the 20 particles gets its own random direction in whole degrees.
    for (double& angle : burst.angle) angle = (game_random::Next() % 360) * 6.2831853 / 360;
    burstNext = (burstNext + 1) % PoolSize;
}

void Player::StartPuff(int kind, double x, double y) {
    puffs[puffNext] = Puff{kind, x, y, 0, true};
    puffNext = (puffNext + 1) % PoolSize;
}

void Player::AdvanceEffects() {
    for (Burst& burst : bursts) {
        if (burst.timer >= BurstFrames) continue;
        ++burst.timer;
        // One particle in four turns the other way, so the cloud swirls.
        for (int j = 0; j < static_cast<int>(burst.angle.size()); ++j) {
            burst.angle[j] += j % 4 == 0 ? TurnPerFrame : -TurnPerFrame;
        }
    }
    for (Puff& puff : puffs) {
        if (!puff.active) continue;
        if (++puff.timer == PuffFrames) puff.active = false;
    }
}

void Player::DrawBursts(double cameraX, double cameraY) const {
    for (int i = 0; i < PoolSize; ++i) {
        const Burst& burst = bursts[(burstNext + i) % PoolSize];
        if (burst.timer >= BurstFrames) continue;
        // Particles shrink from full size toward nothing: at timer 15 the scale is 0.5.
        const double scale = (BurstFrames - burst.timer) / static_cast<double>(BurstFrames);
        for (int j = 0; j < static_cast<int>(burst.angle.size()); ++j) {
            // Later particles fly further: at timer 10, particle 0 is 15 pixels out and particle
            // 19 is 72.
            const double r = (3 + 0.6 * j) * burst.timer * 0.5;
            const double px = burst.x - cameraX + std::cos(burst.angle[j]) * r;
            const double py = burst.y - cameraY + std::sin(burst.angle[j]) * r;
            kit().DrawRotated(static_cast<int>(px), static_cast<int>(py), scale, 0.0,
                              particleCells[burst.kind], true, false);
        }
    }
}

void Player::DrawPuffs(double cameraX, double cameraY) const {
    for (int i = 0; i < PoolSize; ++i) {
        const Puff& puff = puffs[(puffNext + i) % PoolSize];
        if (!puff.active) continue;
        kit().DrawImage(static_cast<int>(puff.x - cameraX), static_cast<int>(puff.y - cameraY),
                        envEffectCells[3 * puff.kind + (puff.timer / 5) % 3], true);
    }
}
