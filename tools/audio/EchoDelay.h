#pragma once

#include <vector>

#include "Score.h"

namespace audio {

// Echoes that bounce from one side to the other, each a little darker.
class EchoDelay {
public:
    EchoDelay(const DelaySettings& settings, double samplesPerBeat);

    // Replaces the send signal with its echoes; state carries over between calls.
    void Process(std::vector<float>& left, std::vector<float>& right);

private:
    std::vector<float> lineLeft;
    std::vector<float> lineRight;
    std::size_t at = 0;
    float feedback;
    float damp;
    float toneLeft = 0.0f;
    float toneRight = 0.0f;
};

}  // namespace audio
