#pragma once

#include <array>

// The flash and star burst of a death: one burst where the player falls and a
// closing one where it comes back. It owns its images.
class DeathEffect {
public:
    DeathEffect();
    ~DeathEffect();
    DeathEffect(const DeathEffect&) = delete;
    DeathEffect& operator=(const DeathEffect&) = delete;

    int counter = 0;
    std::array<int, 3> cellImages{-1, -1, -1};
    int star = -1;
    std::array<double, 20> angles{};

    void Advance();
    // x0, y0: screen position of the top-left corner of the player's sprite.
    void Draw(double x0, double y0) const;

private:
    void DrawFlash(int cell, double x0, double y0, double sink) const;
    void DrawStar(int i, double cx, double cy, double radius, double scale) const;
};
