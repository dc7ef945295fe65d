/*
 * Animates a death as two bursts timed by `counter`, which Advance adds one to each frame. Frames
 * 0 to 17 play the first flash and star burst. Frames 78 to 95 play the closing one, with nothing
 * drawn between. The constructor loads three flash cells and the star image and scatters the
 * twenty star angles at random, and the destructor releases them. Advance is the only thing that
 * moves the stars; Draw just reads the counter and angles.
 */
#include "talk/DeathEffect.h"

#include <cmath>

#include "kit/Kit.h"
#include "kit/Places.h"
#include "stage/RandomAngle.h"

namespace {

constexpr int BurstFrames = 18;         // each burst lasts three 6-frame phases
constexpr int ClosingBurstStart = 78;   // the closing burst plays around the revived player

}  // namespace

DeathEffect::DeathEffect() {
    kit().LoadSplitImage(DataPath("img/deadeffect.png"), 3, 3, 1, 120, 120, cellImages.data());
    star = kit().LoadImage(DataPath("img/deadstar.png"));
    for (double& angle : angles) angle = RandomAngle();
}

DeathEffect::~DeathEffect() {
    kit().DeleteSplitImage(cellImages[0]);
    kit().DeleteImage(star);
}

void DeathEffect::Advance() {
    ++counter;
    for (int i = 0; i < static_cast<int>(angles.size()); ++i) {
        // Stars 0 to 9 turn π/18 a frame and stars 10 to 19 twice that. Even indices turn one way
        // and odd ones the other.
        const double step = (i / 10 + 1) * 3.14159265 / 18;
        angles[static_cast<std::size_t>(i)] += i % 2 == 0 ? step : -step;
    }
}

void DeathEffect::DrawFlash(int cell, double x0, double y0, double sink) const {
    kit().DrawImage(static_cast<int>(x0) - 30, static_cast<int>(y0 - 30 - sink),
                    cellImages[static_cast<std::size_t>(cell)], true);
}

void DeathEffect::DrawStar(int i, double cx, double cy, double radius, double scale) const {
    const double angle = angles[static_cast<std::size_t>(i)];
    kit().DrawRotated(static_cast<int>(cx + std::cos(angle) * radius),
                      static_cast<int>(cy + std::sin(angle) * radius), scale, 0.0, star, true);
}

void DeathEffect::Draw(double x0, double y0) const {
    const int c = counter;
    // The phase steps every 6 frames, so frames 0 to 17 show cells 0, 1 and 2 in turn.
    const int phase = c / 6;
    const double cx = x0 + 30;
    const double cy = y0 + 30;
    if (c < BurstFrames) {
        // The sink shrinks from 30 toward 0, so the flash starts 30 px higher and settles down
        // onto the sprite.
        DrawFlash(phase, x0, y0, (BurstFrames - c) / 18.0 * 30);
        for (int i = 0; i < 10; ++i) {
            // Stars 0 to 9 fly out and shrink. Star 0 at c = 10 is 5 * 10 * 0.5 = 25 px out at
            // scale 8/18.
            DrawStar(i, cx, cy, (i / 4.0 + 5) * c * 0.5, (BurstFrames - c) / 18.0);
        }
        for (int i = 10; i < 20; ++i) {
            // Stars 10 to 19 close in while growing. 9 - c/2 falls from 9 to 1, so star 10 goes
            // from 67.5 to 7.5 px.
            DrawStar(i, cx, cy, (i / 4.0 + 5) * (9 - c / 2), c / 18.0);
        }
    } else if (c >= ClosingBurstStart && c < ClosingBurstStart + BurstFrames) {
        const int d = c - ClosingBurstStart;
        // Here the phase runs 13 to 15, so 15 - phase plays the cells backwards (2, 1, 0). The
        // sink grows, so the flash rises away.
        DrawFlash(15 - phase, x0, y0, d / 18.0 * 30);
        for (int i = 0; i < 20; ++i) {
            // All twenty stars fly out from the centre and shrink to nothing by the end of the
            // burst.
            DrawStar(i, cx, cy, (i / 4.0 + 5) * d * 0.5, (BurstFrames - d) / 18.0);
        }
    }
}
