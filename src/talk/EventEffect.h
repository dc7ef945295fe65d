#pragma once

#include "kit/Kit.h"

// The 150-frame screen effect a script asks for: rings spiral onto the
// player, a white flash bursts out, then sparks fly off and shrink away.
class EventEffect {
public:
    static constexpr int Frames = 150;

    EventEffect();
    ~EventEffect();
    EventEffect(const EventEffect&) = delete;
    EventEffect& operator=(const EventEffect&) = delete;

    int counter = 0;
    int image1 = -1;  // rings and burst, a 30 x 30 sprite
    int image2 = -1;  // sparks
    int sound1 = -1;  // the start
    int sound2 = -1;  // the burst
    Color white = 0;

    // False once the effect has run its course.
    bool Update();
    // cx, cy: the screen point the effect is centred on.
    void Draw(double cx, double cy) const;
};
