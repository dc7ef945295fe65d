#pragma once

#include <memory>

// A moving element of an area that acts on the player; its behaviour is the
// stage number (1 to 4).
class MapObject {
public:
    enum MoveResult { None = 0, HardHit = 1, SoftHit = 2 };

    MapObject(int type, int x, int y, int parameter);

    double x;
    double y;
    double homeX;
    double homeY;
    int counter;
    int dist2 = 0;
    std::unique_ptr<MapObject> next;

    // px, py: the player's centre (or a copy of it); currents change it.
    int move(double* px, double* py);
    void draw(double cameraX, double cameraY);

private:
    int type_;
};
