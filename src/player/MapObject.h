#pragma once

#include <limits>
#include <memory>

// A moving element of an area that acts on the player; its behaviour is the
// stage number (1 to 4).
class MapObject {
public:
    enum MoveResult { None = 0, HardHit = 1, SoftHit = 2 };

    MapObject(int type, int x, int y, int parameter);

    // The currents (type 3) lift the player with their hard hits; every other
    // behaviour's hard hit kills.
    static bool HardHitLifts(int type) { return type == 3; }

    double x;
    double y;
    double homeX;
    double homeY;
    int counter;
    // Far away until the first move measures it, so that an object drawn
    // before its first move shows its calm look.
    int dist2 = std::numeric_limits<int>::max();
    std::unique_ptr<MapObject> next;

    // px, py: the player's centre (or a copy of it); currents change it.
    int move(double* px, double* py);
    void draw(double cameraX, double cameraY);

private:
    int type_;

    double CentreX() const { return x + 30; }
    double CentreY() const { return y + 30; }
    // The player's centre is within `half` of the object's centre on both axes.
    bool PlayerWithin(double px, double py, double half) const;
    // Stores and returns the squared distance between the two centres.
    int MeasureDist2(double px, double py);
    static int Cell(int index);
    static void PlaySound();

    // Type 1: falls from above the area and breaks at its home.
    int MoveFalling(double px, double py);
    void DrawFalling(double cameraX, double cameraY) const;
    // Type 2: flies a figure of eight around its home.
    int MoveFlyer(double px, double py);
    void DrawFlyer(double cameraX, double cameraY) const;
    // Type 3: a current that pushes the player.
    int MoveCurrent(double* px, double* py);
    void DrawCurrent(double cameraX, double cameraY) const;
    // Type 4: stays at a home inside the area, or crosses it from one outside.
    int MoveStayOrCross(double px, double py);
    void DrawStayOrCross(double cameraX, double cameraY) const;
};
