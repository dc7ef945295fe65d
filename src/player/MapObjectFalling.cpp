#include <cmath>

#include "kit/Kit.h"
#include "player/MapObject.h"
#include "stage/SharedTables.h"

namespace {

constexpr int BreakFrames = 10;  // the pieces fly apart at home, then it starts over above
constexpr int FallFrom = 30;     // waits above the area until this count
constexpr double FallStep = 10.0;
constexpr int HurtDist2 = 1225;  // centres closer than 35 pixels

// The four pieces of a broken body: where each flies and how it turns.
struct Piece {
    double dx, dy, dy2, spin;  // dx·c, dy·c + dy2·c², spin·c
};
constexpr Piece pieces[4] = {
    {3.0, -2.0, 0.4, 0.502654824},
    {-1.5, -3.0, 0.6, -0.502654824},
    {-4.5, -4.0, 0.8, -0.502654824},
    {4.5, -5.0, 1.0, 0.502654824},
};

}  // namespace

int MapObject::MoveFalling(double px, double py) {
    ++counter;
    if (y > homeY) {
        counter = 0;
        y = homeY;
    }
    const double cx = CentreX();
    const double cy = CentreY();
    if (counter == 0 && px - 500 <= cx && cx <= px + 500 && py - 400 <= cy && cy <= py + 400) PlaySound();
    if (counter == BreakFrames) {
        y = -60;
        return None;
    }
    if (counter > FallFrom) {
        y += FallStep;
        return MeasureDist2(px, py) < HurtDist2 ? SoftHit : None;
    }
    return None;
}

void MapObject::DrawFalling(double cameraX, double cameraY) const {
    const double sx = x - cameraX + 30;
    const double sy = y - cameraY + 30;
    if (counter >= BreakFrames) {
        const double angle = counter * 6.2831853 / 30;  // a turn every 30 frames
        for (int cell = 0; cell < 4; ++cell) {
            kit().DrawRotated(static_cast<int>(sx), static_cast<int>(sy), 1.0, angle, Cell(cell), true);
        }
        return;
    }
    const double c = counter;
    for (int cell = 0; cell < 4; ++cell) {
        const Piece& p = pieces[cell];
        const double dx = p.dx * c;
        const double dy = p.dy * c + p.dy2 * (c * c);
        kit().DrawRotated(static_cast<int>(sx + dx), static_cast<int>(sy + dy), 1.0, p.spin * c, Cell(cell),
                          true);
    }
}
