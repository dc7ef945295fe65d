#include "input/KeyPadIn.h"
#include "talk/Chara.h"
#include "talk/TalkRange.h"

namespace {

constexpr int FacingLeft = 0;

}  // namespace

// Only a player in talking range may talk; Up then turns the character
// towards the player.
bool CanSpeakTo(Chara& chara, double px, double py, int facing, bool& speakMarker) {
    if (!talk_range::InRange(chara.x, chara.y, chara.cellWidth, px, py, facing == FacingLeft)) return false;

    speakMarker = true;
    if (!KeyPadIn::GetInstance().Pressed(ButtonId::Up)) return false;
    const int cx = chara.x + chara.cellWidth / 2;
    chara.mirrored = static_cast<int>(px) >= cx ? 1 : 0;
    return true;
}
