/*
 * Stereo reverb: each side feeds the mono input through eight damped feedback combs in parallel,
 * then four allpasses in series. The right side's delays are 23 samples longer so the two sides
 * differ, and width sets how much each side leaks into the other.
 */
#include "Reverb.h"

#include <array>

namespace audio {
namespace {

constexpr std::array<int, 8> CombLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> AllpassLengths{556, 441, 341, 225};
constexpr int StereoSpread = 23;
constexpr float InputGain = 0.015f;
constexpr float WetGain = 3.0f;
constexpr float AllpassFeedback = 0.5f;

}  // namespace

// Room 0 to 1 maps comb feedback to 0.7 to 0.98; damp is scaled to at most 0.4 for damp 1.
Reverb::Reverb(const ReverbSettings& settings)
    : feedback(static_cast<float>(settings.room * 0.28 + 0.7)),
      damp(static_cast<float>(settings.damp * 0.4)),
      width(static_cast<float>(settings.width)) {
    for (int s = 0; s < 2; ++s) {
        const int offset = s * StereoSpread;
        for (int length : CombLengths) sides[s].combs.push_back({std::vector<float>(length + offset, 0.0f)});
        for (int length : AllpassLengths) sides[s].allpasses.push_back({std::vector<float>(length + offset, 0.0f)});
    }
}

float Reverb::Run(Side& side, float input) const {
    float out = 0.0f;
    for (Comb& comb : side.combs) {
        const float delayed = comb.line[comb.at];
        // Each comb low-passes what it feeds back, so high frequencies die away sooner than low
        // ones.
        comb.store = delayed * (1.0f - damp) + comb.store * damp;
        comb.line[comb.at] = input + comb.store * feedback;
        comb.at = (comb.at + 1) % comb.line.size();
        out += delayed;
    }
    for (Allpass& pass : side.allpasses) {
        const float delayed = pass.line[pass.at];
        pass.line[pass.at] = out + delayed * AllpassFeedback;
        pass.at = (pass.at + 1) % pass.line.size();
        // The allpass outputs the delayed sample minus its input, spreading echoes without
        // colouring the level.
        out = delayed - out;
    }
    return out;
}

void Reverb::Process(std::vector<float>& left, std::vector<float>& right) {
    // Width 1 gives 3 and 0, the sides kept apart; width 0 gives 1.5 on both, the same signal left
    // and right.
    const float same = WetGain * (0.5f + 0.5f * width);
    const float cross = WetGain * (0.5f - 0.5f * width);
    for (std::size_t i = 0; i < left.size(); ++i) {
        const float input = (left[i] + right[i]) * InputGain;
        const float l = Run(sides[0], input);
        const float r = Run(sides[1], input);
        left[i] = l * same + r * cross;
        right[i] = r * same + l * cross;
    }
}

}  // namespace audio
