#pragma once

#include <cstdint>
#include <vector>

#include "Score.h"

namespace audio {

struct NoteRequest {
    double midi = 60.0;
    double velocity = 1.0;
    double gateSeconds = 0.5;  // held this long, then released
    double cents = 0.0;        // fine offset, for the doubled copies of a detuned voice
    std::uint32_t seed = 1;
};

// How long a note rings on after its gate; shorter releases click.
double ReleaseSeconds(const Instrument& instrument);

// One note, dry and mono, from its start to the end of its release.
std::vector<float> RenderNote(const Instrument& instrument, const NoteRequest& note);

}  // namespace audio
