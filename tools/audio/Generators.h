#pragma once

#include <memory>
#include <vector>

#include "Dsp.h"
#include "Score.h"

// The raw tone of each kind of instrument, before its envelope.
namespace audio {

class Generator {
public:
    virtual ~Generator() = default;
    // Adds n samples at frequency hz; seconds is the time since the note began.
    virtual void Fill(double hz, double seconds, float* out, int n) = 0;
};

std::unique_ptr<Generator> MakeGenerator(const Instrument& instrument, double hz, double velocity,
                                         std::uint32_t seed);

}  // namespace audio
