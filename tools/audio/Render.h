#pragma once

#include <cstdint>
#include <vector>

#include "Score.h"

namespace audio {

struct Rendered {
    int channels = 2;
    std::vector<float> samples;  // interleaved frames
    std::int64_t loopStart = -1;  // music: the frame the loop returns to

    std::int64_t Frames() const { return static_cast<std::int64_t>(samples.size()) / channels; }
};

// The frame a loop point in milliseconds falls on, as the game computes it.
constexpr std::int64_t LoopPointFrame(int milliseconds) {
    return std::int64_t{SampleRate} * milliseconds / 1000;
}

// Music comes out as the introduction followed by one pass of the loop, whose
// tail (releases, reverb, echoes) is wrapped around into its own beginning, so
// the last frame runs on into the loop point without a seam.
Rendered Render(const Score& score);

}  // namespace audio
