/*
 * Builds, animates and draws gates. Each Architecture keeps a frame count for its spinning core
 * and two particle rings whose timers age by one per Update; a particle past its life is reborn at
 * timer 0 with a new random angle. Draw reads only that state and the camera. The pictures come
 * from shared::GateImages, which LoadGateImages must fill before a gate is drawn and
 * ReleaseGateImages empties.
 */
#include "stage/Architecture.h"

#include <cmath>

#include "kit/Kit.h"
#include "kit/Places.h"
#include "stage/RandomAngle.h"
#include "stage/SharedTables.h"

namespace {

// Lifetimes in frames: inward particles close from radius 40 to the centre over 80 frames, and
// outward ones spread from 0 to 50 over 100.
constexpr int InwardLife = 80;
constexpr int OutwardLife = 100;
constexpr double InwardTurn = 0.07853981625;  // a fortieth of a half turn per frame
constexpr double OutwardTurn = 0.062831853;   // a fiftieth of a half turn per frame

void DrawCentred(double cx, double cy, double scale, double angle, int image) {
    kit().DrawRotated(static_cast<int>(cx), static_cast<int>(cy), scale, angle, image, true);
}

}  // namespace

void LoadGateImages() {
    shared::GateImages[0] = kit().LoadImage(DataPath("img/gate1.png"));
    shared::GateImages[1] = kit().LoadImage(DataPath("img/gate2.png"));
    shared::GateImages[2] = kit().LoadImage(DataPath("img/gate3.png"));
}

void ReleaseGateImages() {
    for (int& image : shared::GateImages) {
        // Each slot is set to -1 after deletion, so a released slot never keeps the deleted
        // handle.
        kit().DeleteImage(image);
        image = -1;
    }
}

Architecture::Architecture(int x, int y, int targetStage, int targetRow, int targetColumn)
    : x(x), y(y), targetStage(targetStage), targetRow(targetRow), targetColumn(targetColumn) {
    // Timers start staggered (0, 4 … 76 inward; 0, 10 … 90 outward), so particles are at different
    // ages and are reborn on different frames.
    for (std::size_t i = 0; i < inward.size(); ++i) {
        inward[i] = {4 * static_cast<int>(i), RandomAngle()};
    }
    for (std::size_t j = 0; j < outward.size(); ++j) {
        outward[j] = {10 * static_cast<int>(j), RandomAngle()};
    }
}

bool Architecture::Contains(double px, double py) const {
    return x <= px && px <= x + 60 && y <= py && py <= y + 180;
}

void Architecture::Update() {
    ++frame;
    for (GateParticle& particle : inward) {
        // The timer reaches life + 1 before the reset, so Draw sees ages 0 through the life (0 to
        // 80 inward), where the scale falls to 0.
        if (++particle.timer > InwardLife) {
            particle = {0, RandomAngle()};
        } else {
            particle.angle -= InwardTurn;
        }
    }
    for (GateParticle& particle : outward) {
        if (++particle.timer > OutwardLife) {
            particle = {0, RandomAngle()};
        } else {
            particle.angle += OutwardTurn;
        }
    }
}

void Architecture::Draw(double cameraX, double cameraY) const {
    // The swirl centre is 30 pixels right of and below the gate's top-left corner, in screen
    // coordinates.
    const double gx = x - cameraX + 30;
    const double gy = y - cameraY + 30;
    // a makes one full turn every 60 frames. The core copies sit 5 pixels out along it, two turned
    // by a and two by −a.
    const double a = frame * 6.2831853 / 60;
    const double c = 5 * std::cos(a);
    const double s = 5 * std::sin(a);
    const int core = shared::GateImages[0];
    DrawCentred(gx + c, gy + s, 1.0, a, core);
    DrawCentred(gx + c, gy - s, 1.0, a, core);
    DrawCentred(gx - c, gy - s, 1.0, -a, core);
    DrawCentred(gx + c, gy - s, 1.0, -a, core);

    for (const GateParticle& particle : outward) {
        const int t = particle.timer;
        const double r = 0.5 * t;
        DrawCentred(gx + r * std::cos(particle.angle), gy + r * std::sin(particle.angle),
                    (OutwardLife - t) / 100.0, 0.0, shared::GateImages[1]);
    }
    for (const GateParticle& particle : inward) {
        const int t = particle.timer;
        const double r = 40 - 0.5 * t;
        DrawCentred(gx + r * std::cos(particle.angle), gy + r * std::sin(particle.angle),
                    (InwardLife - t) / 80.0, t * 6.2831853 / 40 + particle.angle,
                    shared::GateImages[2]);
    }
}
