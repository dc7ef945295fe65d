#include <cmath>

#include "kit/Kit.h"
#include "player/MapObject.h"

namespace {

constexpr int PathFrames = 150;
constexpr double Reach = 120.0;
constexpr double HearRange = 150.0;
constexpr int HurtDist2 = 625;     // centres closer than 25 pixels
constexpr int AlertDist2 = 32400;  // the player within 180 pixels

}  // namespace

int MapObject::MoveFlyer(double px, double py) {
    counter = (counter + 1) % PathFrames;
    // Twice as fast vertically as across: a figure of eight.
    const double a = counter * 6.2831853;
    x = homeX + Reach * std::cos(a / 150);
    y = homeY + Reach * std::sin(a / 75);
    if (counter % 5 == 0 && PlayerWithin(px, py, HearRange)) PlaySound();
    return MeasureDist2(px, py) < HurtDist2 ? SoftHit : None;
}

void MapObject::DrawFlyer(double cameraX, double cameraY) const {
    const int flap = (counter / 2) % 2;
    const int image = Cell(dist2 < AlertDist2 ? 2 + flap : flap);
    const int sx = static_cast<int>(x - cameraX);
    const int sy = static_cast<int>(y - cameraY);
    // Mirrored on the half of the path that runs the other way.
    if (counter < 60) {
        kit().DrawImage(sx, sy, image, true);
    } else {
        kit().DrawMirrored(sx, sy, image, true);
    }
}
