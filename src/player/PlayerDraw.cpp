#include <cmath>

#include "input/KeyPadIn.h"
#include "kit/Kit.h"
#include "player/Player.h"

namespace {

constexpr int NoCell = -1;
constexpr int Behind = +1;
constexpr int InFront = -1;

int Trunc(double value) { return static_cast<int>(value); }

}  // namespace

void Player::Draw(double sx, double sy, double cameraX, double cameraY) {
    DrawOrbs(sx, sy, Behind);
    const int cell = SpriteCell();
    // The sprite blinks after a revival; the orbs and effects do not.
    if (grace % 2 == 0 && cell != NoCell) DrawFacing(Trunc(sx), Trunc(sy), chipCells[cell]);
    if (abilityActive) DrawAbilityOverlay(sx, sy, cameraX, cameraY);
    DrawOrbs(sx, sy, InFront);
    DrawBursts(cameraX, cameraY);
    DrawPuffs(cameraX, cameraY);
}

// One orb per charge, circling the player; the side it is on decides whether
// it passes behind the sprite or in front of it.
void Player::DrawOrbs(double sx, double sy, int side) const {
    if (mode == PlayerMode::Vanish || mode == PlayerMode::Appear) return;
    constexpr int phase[4] = {60, 45, 30, 15};
    const int image = KeyPadIn::GetInstance().Hold(ButtonId::Ability) >= 1 ? orbCells[0] : orbCells[1];
    for (int i = 1; i <= 4; ++i) {
        if (charges < i || orbSign[i - 1] != side) continue;
        const double a = ((cycle + phase[i - 1]) % 60) * 6.2831853 / 60;
        kit().DrawImage(Trunc(sx + 15 - std::cos(a) * 40), Trunc(sy + 25 - std::sin(a) * 5), image, true);
    }
}

// The cell of chipCells the mode shows now, or NoCell.
int Player::SpriteCell() const {
    const int u = medium > 0 ? timer / medium : timer;
    switch (mode) {
        case PlayerMode::Stand: {
            const int r = timer % 120;  // a blink now and then
            if (r <= 90) return 0;
            if (r <= 100) return 1;
            if (r <= 110) return 2;
            return 1;
        }
        case PlayerMode::Walk: return 3 + (u % 30) / 5;
        case PlayerMode::Air: return u < 20 ? 9 : 10 + (u % 15) / 5;
        case PlayerMode::HighJump: return u < 40 ? 9 : 10 + (u % 15) / 5;
        case PlayerMode::Glide: return 10 + (u % 30) / 10;
        case PlayerMode::Dash: return 13 + (timer % 15) / 5;
        case PlayerMode::Vanish: return timer < 16 ? 16 + timer / 4 : NoCell;
        case PlayerMode::Appear:
            if (timer < 32) return NoCell;
            // The last frame shows the standing pose that follows it.
            return timer < 48 ? 27 - timer / 4 : 0;
    }
    return NoCell;
}

void Player::DrawFacing(int x, int y, int image) const {
    if (facing == 0) {
        kit().DrawImage(x, y, image, true);
    } else {
        kit().DrawMirrored(x, y, image, true);
    }
}

void Player::DrawAbilityOverlay(double sx, double sy, double cameraX, double cameraY) const {
    const int t = abilityTimer;
    const int x = Trunc(sx) - 20;
    const int y = Trunc(sy) - 20;
    switch (abilityKind) {
        case 0: DrawFacing(x, y, effectCells[(t % 8) / 2]); break;
        case 1:
            // Left behind where the jump began, so never mirrored.
            kit().DrawImage(Trunc(highJumpFxX - cameraX), Trunc(highJumpFxY - cameraY + 15),
                            effectCells[4 + t / 5], true);
            break;
        case 2: DrawFacing(x, y, effectCells[8 + (t % 28) / 7]); break;
        case 3: DrawFacing(x, y, effectCells[12 + (t % 8) / 2]); break;
    }
}
