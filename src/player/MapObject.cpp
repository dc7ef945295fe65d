#include "player/MapObject.h"

#include <cmath>

#include "kit/Kit.h"
#include "stage/SharedTables.h"

MapObject::MapObject(int type, int x, int y, int parameter)
    : x(x), y(y), homeX(x), homeY(y), counter(parameter), type_(type) {
    // Staggers the falling bodies of an area: each starts higher up its fall.
    if (type == 1 && parameter != 0) this->y = y - 10 * parameter;
}

int MapObject::move(double* px, double* py) {
    switch (type_) {
        case 1: return MoveFalling(*px, *py);
        case 2: return MoveFlyer(*px, *py);
        case 3: return MoveCurrent(px, py);
        case 4: return MoveStayOrCross(*px, *py);
        default: return None;
    }
}

void MapObject::draw(double cameraX, double cameraY) {
    switch (type_) {
        case 1: DrawFalling(cameraX, cameraY); break;
        case 2: DrawFlyer(cameraX, cameraY); break;
        case 3: DrawCurrent(cameraX, cameraY); break;
        case 4: DrawStayOrCross(cameraX, cameraY); break;
        default: break;
    }
}

bool MapObject::PlayerWithin(double px, double py, double half) const {
    const double cx = CentreX();
    const double cy = CentreY();
    return px - half <= cx && cx <= px + half && py - half <= cy && cy <= py + half;
}

int MapObject::MeasureDist2(double px, double py) {
    const double dx = CentreX() - px;
    const double dy = CentreY() - py;
    // Saturates: a home far outside the area must not overflow the int.
    const double squared = dy * dy + dx * dx;
    constexpr double most = std::numeric_limits<int>::max();
    dist2 = squared < most ? static_cast<int>(squared) : std::numeric_limits<int>::max();
    return dist2;
}

// A negative counter (never in the data) selects no cell and draws nothing.
int MapObject::Cell(int index) {
    if (index < 0 || index >= static_cast<int>(shared::ObjectImages.size())) return -1;
    return shared::ObjectImages[index];
}

void MapObject::PlaySound() { kit().PlaySound(shared::ObjectSound, false); }
