#include "kit/Kit.h"
#include "player/MapObject.h"
#include "stage/SharedTables.h"
#include "state/Random.h"

namespace {

constexpr double AreaWidth = 1800.0;
constexpr double AreaHeight = 1200.0;
constexpr double LeftTurn = -120.0;  // a crosser turns back once fully out of sight
constexpr double RightTurn = 1860.0;
constexpr int StayHurtDist2 = 961;   // centres closer than 31 pixels
constexpr int CrossHurtDist2 = 225;  // centres closer than 15 pixels

}  // namespace

int MapObject::MoveStayOrCross(double px, double py) {
    const bool stays = 0 <= homeX && homeX < AreaWidth && 0 <= homeY && homeY < AreaHeight;
    if (stays) {
        if (counter % 10 == 0 && PlayerWithin(px, py, 80)) {
            // A sound already playing is mostly, not always, started over.
            if (!kit().IsPlaying(shared::ObjectSound) || game_random::Next() % 10 < 7) PlaySound();
        }
        counter = (counter + 1) % 20;
        return MeasureDist2(px, py) < StayHurtDist2 ? HardHit : None;
    }
    if (counter % 5 == 0 && PlayerWithin(px, py, 150)) PlaySound();
    ++counter;
    const double t = counter;
    x += homeX < 0 ? t / 30 : -t / 30;
    y += CentreY() - py < 0 ? t / 150 : -t / 150;  // drifts towards the player's height
    if (x < LeftTurn) {
        counter = 0;
        x = homeX = LeftTurn;
    } else if (x > RightTurn) {
        counter = 0;
        x = homeX = RightTurn;
    }
    return MeasureDist2(px, py) < CrossHurtDist2 ? SoftHit : None;
}

void MapObject::DrawStayOrCross(double cameraX, double cameraY) const {
    const int image = Cell((counter / 5) % 4);
    kit().DrawImage(static_cast<int>(x - cameraX), static_cast<int>(y - cameraY), image, true);
}
