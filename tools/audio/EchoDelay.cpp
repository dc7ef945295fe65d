/*
 * Ping-pong echo: the mono sum of the send enters only the left line, and each line is fed from
 * the other's damped output, so echoes come out left, then right, one delay length apart. The
 * output replaces the input buffers.
 */
#include "EchoDelay.h"

#include <algorithm>
#include <cmath>

namespace audio {

EchoDelay::EchoDelay(const DelaySettings& settings, double samplesPerBeat)
    : feedback(static_cast<float>(settings.feedback)), damp(static_cast<float>(settings.damp * 0.8)) {
    const auto length = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(settings.beats * samplesPerBeat)));
    lineLeft.assign(length, 0.0f);
    lineRight.assign(length, 0.0f);
}

void EchoDelay::Process(std::vector<float>& left, std::vector<float>& right) {
    for (std::size_t i = 0; i < left.size(); ++i) {
        const float outLeft = lineLeft[at];
        const float outRight = lineRight[at];
        // A one-pole low-pass on each echo; with settings.damp of 1 the pole sits at 0.8, so every
        // pass around the loop loses more treble.
        toneLeft = outLeft * (1.0f - damp) + toneLeft * damp;
        toneRight = outRight * (1.0f - damp) + toneRight * damp;
        // The first echo lands left, the next right, and so on.
        lineLeft[at] = 0.5f * (left[i] + right[i]) + feedback * toneRight;
        lineRight[at] = feedback * toneLeft;
        at = (at + 1) % lineLeft.size();
        left[i] = outLeft;
        right[i] = outRight;
    }
}

}  // namespace audio
