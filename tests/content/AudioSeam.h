#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// How a looping track sounds where its last frame runs on into its loop point.
struct SeamSteps {
    double seam = 0.0;      // the step from the last frame to the loop point
    double ordinary = 0.0;  // the largest step among the frames on either side
};

// One entry per channel of interleaved samples.
inline std::vector<SeamSteps> MeasureSeam(const std::vector<float>& samples, int channels, std::int64_t loopStart) {
    constexpr std::int64_t Around = 256;
    const auto frames = static_cast<std::int64_t>(samples.size()) / channels;
    auto at = [&](std::int64_t frame, int channel) { return static_cast<double>(samples[frame * channels + channel]); };
    std::vector<SeamSteps> steps(channels);
    for (int c = 0; c < channels; ++c) {
        steps[c].seam = std::abs(at(loopStart, c) - at(frames - 1, c));
        for (std::int64_t i = 1; i < Around; ++i) {
            steps[c].ordinary = std::max(steps[c].ordinary, std::abs(at(frames - i, c) - at(frames - i - 1, c)));
            steps[c].ordinary = std::max(steps[c].ordinary, std::abs(at(loopStart + i, c) - at(loopStart + i - 1, c)));
        }
    }
    return steps;
}
