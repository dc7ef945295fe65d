/*
 * Four abilities, unlocked one per ability level from 1 to 4, each needing a charge. The check
 * functions, run from Player's mode handlers, test the keys and switch mode and timer. They start
 * the overlay through StartAbilityEffect and a burst of the same kind. AbilityTick then ends the
 * overlay once its kind's condition holds.
 */
#include "input/KeyPadIn.h"
#include "kit/Kit.h"
#include "player/Player.h"
#include "state/Assist.h"

namespace {

// These values index magicSounds, index particleCells through the burst kind, and pick the overlay
// in DrawAbilityOverlay.
enum AbilityKind { AirJump = 0, HighJump = 1, Glide = 2, Dash = 3 };

int Hold(ButtonId button) { return KeyPadIn::GetInstance().Hold(button); }
bool Pressed(ButtonId button) { return Hold(button) == 1; }

// The ability key held with a direction pressed, or the direction's shortcut.
bool Asked(bool directionPressed, ButtonId shortcut) {
    return (Hold(ButtonId::Ability) >= 1 && directionPressed) || Pressed(shortcut);
}

}  // namespace

// Every use takes an orb, unless the assist keeps them.
void Player::StartAbilityEffect(int kind) {
    if (!CurrentAssist().unlimitedUses) --charges;
    abilityActive = true;
    abilityKind = kind;
    abilityTimer = 0;
}

void Player::AirJumpCheck(double x, double* y) {
    // From any flight it restarts the rise with timer 1 and an 8-pixel lift, as a ground jump
    // does.
    if (charges <= 0 || !Pressed(ButtonId::Jump) || AbilityLevel() < 1) return;
    timer = 1;
    mode = PlayerMode::Air;
    *y -= 8;
    StartAbilityEffect(AirJump);
    StartBurst(AirJump, x, *y);
    kit().PlaySound(magicSounds[AirJump], false);
}

void Player::HighJumpCheck(double x, double* y) {
    if (charges <= 0 || !Asked(Pressed(ButtonId::Down), ButtonId::ShortcutDown) || AbilityLevel() < 2) {
        return;
    }
    kit().PlaySound(magicSounds[HighJump], false);
    timer = 1;
    *y -= 16;
    mode = PlayerMode::HighJump;
    StartAbilityEffect(HighJump);
    // The 100 x 100 effect stays where the jump began while the player rises.
    highJumpFxX = x - 50;
    highJumpFxY = *y - 50;
    StartBurst(HighJump, x, *y);
}

void Player::GlideCheck(double x, double y) {
    if (charges <= 0 || !Asked(Pressed(ButtonId::Up), ButtonId::ShortcutUp) || AbilityLevel() < 3) return;
    timer = 20;
    mode = PlayerMode::Glide;
    StartAbilityEffect(Glide);
    StartBurst(Glide, x, y);
}

void Player::DashCheck(double x, double y) {
    const bool sidePressed = Pressed(ButtonId::Left) || Pressed(ButtonId::Right);
    if (charges <= 0 || !Asked(sidePressed, ButtonId::ShortcutSide) || AbilityLevel() < 4) return;
    timer = 0;
    mode = PlayerMode::Dash;
    StartAbilityEffect(Dash);
    StartBurst(Dash, x, y);
}

void Player::AbilityTick() {
    if (!abilityActive) return;
    ++abilityTimer;
    bool ended = false;
    switch (abilityKind) {
        case AirJump:
            if (abilityTimer % 5 == 3) kit().PlaySound(magicSounds[AirJump], false);
            // The air jump overlay ends after 16 frames, once the rise passes its top at timer 20
            // * medium, or when the mode leaves Air. Its sound repeats at frames 3, 8 and 13.
            ended = abilityTimer >= 16 || timer > 20 * medium || mode != PlayerMode::Air;
            break;
        case HighJump: ended = abilityTimer >= 20; break;
        case Glide: ended = mode != PlayerMode::Glide; break;
        case Dash: ended = mode != PlayerMode::Dash; break;
    }
    if (ended) abilityActive = false;
}
