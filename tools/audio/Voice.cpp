/*
 * Renders one note. An Envelope gives its loudness over time and a PitchCurve its frequency.
 * RenderNote asks a generator for samples in blocks of ControlBlock, passing the pitch at each
 * block's start. It ramps the envelope linearly across each block and scales by the instrument's
 * gain times the note's velocity.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "Generators.h"

namespace audio {
namespace {

// Pitch, loudness and filter move at this rate; the samples between are ramped.
constexpr int ControlBlock = 16;
// Shorter edges than this click.
constexpr double MinAttack = 0.002;
constexpr double MinRelease = 0.006;

class Envelope {
public:
    // atGate is computed with Held in the initializer, which relies on attack, decay and sustain
    // being declared, and so set, before it.
    Envelope(const Instrument& in, double gate)
        : attack(std::max(in.attack, MinAttack)), decay(in.decay), sustain(in.sustain),
          release(ReleaseSeconds(in)), gate(gate), atGate(Held(gate)) {}

    double Level(double t) const {
        if (t < gate) return Held(t);
        const double u = (t - gate) / release;
        if (u >= 1.0) return 0.0;
        // An exponential fall that lands on zero exactly at the end.
        constexpr double Steep = 5.0;
        // With Steep at 5, halfway through the release (u = 0.5) the level is about 0.076 of
        // atGate.
        return atGate * (std::exp(-Steep * u) - std::exp(-Steep)) / (1.0 - std::exp(-Steep));
    }

    double Length() const { return gate + release; }

private:
    double Held(double t) const {
        if (t < attack) {
            const double s = std::sin(0.5 * std::numbers::pi * t / attack);
            return s * s;
        }
        // After the attack, the level falls from 1 toward sustain. With sustain 0.7 and decay 0.3,
        // 0.3 s past the attack gives about 0.81.
        return sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    }

    double attack, decay, sustain, release, gate, atGate;
};

class PitchCurve {
public:
    PitchCurve(const Instrument& in, const NoteRequest& note)
        : in(in), gate(note.gateSeconds), base(note.midi + note.cents / 100.0 + RandomOffset(in, note.seed)) {}

    double Hz(double t) const {
        // Offsets are in semitones. drop fades with time constant dropTime, bend grows linearly to
        // full size at the gate, and vibrato fades in over 0.3 s starting at vibratoDelay.
        double offset = in.drop * std::exp(-t / in.dropTime);
        offset += in.bend * std::min(t / gate, 1.0);
        if (in.vibratoDepth > 0.0) {
            const double fadeIn = std::clamp((t - in.vibratoDelay) / 0.3, 0.0, 1.0);
            offset += in.vibratoDepth * fadeIn * std::sin(2.0 * std::numbers::pi * in.vibratoRate * t);
        }
        return MidiToHz(base + offset);
    }

private:
    static double RandomOffset(const Instrument& in, std::uint32_t seed) {
        if (in.random <= 0.0) return 0.0;
        NoiseSource noise(seed ^ 0x5bd1e995u);
        return in.random * noise.Next();
    }

    // The instrument is held by reference, so it must outlive the curve, as it does in RenderNote.
    const Instrument& in;
    double gate;
    double base;
};

}  // namespace

double ReleaseSeconds(const Instrument& instrument) { return std::max(instrument.release, MinRelease); }

std::vector<float> RenderNote(const Instrument& instrument, const NoteRequest& note) {
    const Envelope envelope(instrument, note.gateSeconds);
    const PitchCurve pitch(instrument, note);
    // A 0.5 s gate with a 0.25 s release gives 0.75 × 44100 = 33075 samples; the last block may be
    // shorter than ControlBlock.
    const auto length = static_cast<int>(std::ceil(envelope.Length() * SampleRate));
    std::vector<float> samples(static_cast<std::size_t>(length), 0.0f);
    auto generator = MakeGenerator(instrument, pitch.Hz(0.0), note.velocity, note.seed);

    const double loudness = instrument.gain * note.velocity;
    for (int start = 0; start < length; start += ControlBlock) {
        const int count = std::min(ControlBlock, length - start);
        const double t0 = static_cast<double>(start) / SampleRate;
        const double t1 = static_cast<double>(start + count) / SampleRate;
        float* block = samples.data() + start;
        generator->Fill(pitch.Hz(t0), t0, block, count);
        const double from = envelope.Level(t0);
        const double to = envelope.Level(t1);
        for (int i = 0; i < count; ++i) {
            const double level = from + (to - from) * i / count;
            block[i] = static_cast<float>(block[i] * level * loudness);
        }
    }
    return samples;
}

}  // namespace audio
