#pragma once

#include <array>

// A gate: a fixed spot that leads to another area, drawn as a swirl of a
// spinning core and particles spiralling in and out.
struct GateParticle {
    int timer = 0;       // frames since the particle was last (re)born
    double angle = 0.0;  // direction from the centre, radians
};

class Architecture {
public:
    // Draws the 30 starting angles from the game's random source, so a gate
    // made right after the area seeds it always starts with the same swirl.
    Architecture(int x, int y, int targetStage, int targetRow, int targetColumn);

    int x;  // world position of the top-left corner
    int y;
    int targetStage;
    int targetRow;
    int targetColumn;
    int frame = 0;
    std::array<GateParticle, 20> inward{};
    std::array<GateParticle, 10> outward{};

    // Whether a player centred at (px, py) stands in the trigger box.
    bool Contains(double px, double py) const;
    void Update();
    void Draw(double cameraX, double cameraY) const;
};

// The three gate pictures in shared::GateImages, for whichever scene shows gates.
void LoadGateImages();
void ReleaseGateImages();
