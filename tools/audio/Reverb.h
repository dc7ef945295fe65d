#pragma once

#include <vector>

#include "Score.h"

namespace audio {

// A room: eight damped feedback combs into four allpasses per side, the right
// side tuned a little apart from the left for width.
class Reverb {
public:
    explicit Reverb(const ReverbSettings& settings);

    // Replaces the send signal with the room's answer; keeps its state between
    // calls, so a loop fed twice comes out with its own tail wrapped in.
    void Process(std::vector<float>& left, std::vector<float>& right);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<Allpass> allpasses;
    };

    float Run(Side& side, float input) const;

    Side sides[2];
    float feedback;
    float damp;
    float width;
};

}  // namespace audio
