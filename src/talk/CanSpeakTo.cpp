#include "input/KeyPadIn.h"
#include "talk/Chara.h"

namespace {

constexpr double FeetBelowCentre = 30.0;
// How far beyond the character's side the player may stand and still talk.
constexpr int Reach = 40;
constexpr int FacingLeft = 0;

}  // namespace

// Only a player standing on the character's own floor line, beside it and
// facing it, may talk; Up then turns the character towards the player.
bool CanSpeakTo(Chara& chara, double px, double py, int facing, bool& speakMarker) {
    const int cx = chara.x + chara.cellWidth / 2;
    const int half = chara.cellWidth / 2;
    const int quarter = chara.cellWidth / 4;

    if (py + FeetBelowCentre != chara.y) return false;
    const bool beside = facing == FacingLeft ? cx + (half - quarter) <= px && px <= cx + half + Reach
                                             : cx - half - Reach <= px && px <= cx + (quarter - half);
    if (!beside) return false;

    speakMarker = true;
    if (!KeyPadIn::GetInstance().Pressed(ButtonId::Up)) return false;
    chara.mirrored = static_cast<int>(px) >= cx ? 1 : 0;
    return true;
}
