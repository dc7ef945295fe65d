#include "player/MapObject.h"

// Placeholder until the map objects land: objects that stay and never hit.
MapObject::MapObject(int type, int x, int y, int parameter)
    : x(x), y(y), homeX(x), homeY(y), counter(parameter), type_(type) {}
int MapObject::move(double*, double*) { return None; }
void MapObject::draw(double, double) {}
