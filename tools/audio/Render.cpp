/*
 * Turns a Score into interleaved samples. Each note is rendered alone and added to a dry bus and
 * two effect sends, then the sends pass through reverb and echo and are summed back with the dry
 * signal. Music is split at the loop point: the loop section wraps note tails into its own start
 * and warms its effects on repeated passes, the intro's last frames cross-fade into the loop's
 * last frames, and the result is intro then loop. Other sounds get one buffer long enough for the
 * last release plus the tail, short edge fades and normalisation.
 */
#include "Render.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "EchoDelay.h"
#include "Reverb.h"
#include "Voice.h"

namespace audio {
namespace {

// The end of the introduction turns into the end of the loop over this time, so
// that the first pass reaches the loop point the same way every later pass does.
constexpr double JoinSeconds = 0.06;
// The loop's effects run over it until their state no longer depends on the silence before.
constexpr double WarmUpSeconds = 20.0;
// Short edge fades of one-shot sounds, so their first and last frames are zero.
constexpr double FadeInSeconds = 0.003;
constexpr double FadeOutSeconds = 0.012;

struct Bus {
    explicit Bus(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::vector<float> left, right;
};

// The dry signal and the two effect sends of one stretch of time.
struct Mix {
    explicit Mix(std::size_t frames) : dry(frames), reverb(frames), delay(frames) {}
    Bus dry, reverb, delay;
    // Notes past the end wrap to the start (the loop) or are cut (everything else).
    bool wrap = false;
};

// With wrap, positions past the end are taken modulo the buffer, so a tail longer than the buffer
// folds in more than once.
void AddTo(Bus& bus, const std::vector<float>& note, std::int64_t start, float left, float right, bool wrap) {
    const auto frames = static_cast<std::int64_t>(bus.left.size());
    for (std::size_t i = 0; i < note.size(); ++i) {
        std::int64_t at = start + static_cast<std::int64_t>(i);
        if (at >= frames) {
            if (!wrap) break;
            at %= frames;
        }
        bus.left[at] += note[i] * left;
        bus.right[at] += note[i] * right;
    }
}

void Place(Mix& mix, const Instrument& in, const std::vector<float>& note, std::int64_t start, double pan) {
    // Constant-power pan: -1 gives gains 1 and 0, 0 gives 0.7071 on both, and the squares always
    // sum to 1.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    const auto left = static_cast<float>(std::cos(angle));
    const auto right = static_cast<float>(std::sin(angle));
    AddTo(mix.dry, note, start, left, right, mix.wrap);
    if (in.reverb > 0.0) AddTo(mix.reverb, note, start, left * in.reverb, right * in.reverb, mix.wrap);
    if (in.delay > 0.0) AddTo(mix.delay, note, start, left * in.delay, right * in.delay, mix.wrap);
}

void RenderInto(Mix& mix, const Instrument& in, const Note& note, std::int64_t start, double samplesPerBeat,
                std::uint32_t seed) {
    // The note sounds for its beats times legato, converted to seconds.
    NoteRequest request{note.midi, note.velocity, note.beats * in.legato * samplesPerBeat / SampleRate, 0.0, seed};
    if (in.detune <= 0.0) {
        Place(mix, in, RenderNote(in, request), start, in.pan);
        return;
    }
    // Two copies drifting against each other, one each side: a chorus.
    constexpr double Half = 0.7071;
    for (int side : {-1, 1}) {
        request.cents = side * in.detune * 0.5;
        request.seed = seed * 2 + (side > 0 ? 1 : 0);
        std::vector<float> copy = RenderNote(in, request);
        for (float& sample : copy) sample = static_cast<float>(sample * Half);
        Place(mix, in, copy, start, in.pan + side * in.spread);
    }
}

void AddInto(Bus& target, const Bus& source) {
    for (std::size_t i = 0; i < target.left.size(); ++i) {
        target.left[i] += source.left[i];
        target.right[i] += source.right[i];
    }
}

// Turns the sends into the effects' answers; `warmUp` passes go first, their output dropped.
Bus Wet(Mix& mix, const Score& score, double samplesPerBeat, int warmUp) {
    Reverb reverb(score.reverb);
    EchoDelay delay(score.delay, samplesPerBeat);
    for (int pass = 0; pass < warmUp; ++pass) {
        // Warm-up runs on copies so the sends stay intact; afterwards the effect lines hold the
        // tail as if the loop had already repeated.
        Bus reverbCopy = mix.reverb;
        Bus delayCopy = mix.delay;
        reverb.Process(reverbCopy.left, reverbCopy.right);
        delay.Process(delayCopy.left, delayCopy.right);
    }
    reverb.Process(mix.reverb.left, mix.reverb.right);
    delay.Process(mix.delay.left, mix.delay.right);
    Bus out = mix.dry;
    AddInto(out, mix.reverb);
    AddInto(out, mix.delay);
    return out;
}

double SmoothStep(double u) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(u, 0.0, 1.0)); }

void Normalise(std::vector<float>& samples, const Score& score) {
    double peak = 0.0;
    double energy = 0.0;
    for (float sample : samples) {
        peak = std::max(peak, static_cast<double>(std::abs(sample)));
        energy += static_cast<double>(sample) * sample;
    }
    // Silence is left untouched, which also avoids dividing by zero.
    if (peak <= 0.0) return;
    // The smaller of the peak and loudness gains wins, so neither target is exceeded.
    double gain = DbToGain(score.peakDb) / peak;
    if (score.loudnessDb) {
        const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
        gain = std::min(gain, DbToGain(*score.loudnessDb) / rms);
    }
    for (float& sample : samples) sample = static_cast<float>(sample * gain);
}

std::vector<float> Interleave(const Bus& bus, int channels) {
    const std::size_t frames = bus.left.size();
    std::vector<float> samples(frames * channels);
    for (std::size_t i = 0; i < frames; ++i) {
        if (channels == 1) {
            // Mono is the average of the two sides.
            samples[i] = 0.5f * (bus.left[i] + bus.right[i]);
        } else {
            samples[2 * i] = bus.left[i];
            samples[2 * i + 1] = bus.right[i];
        }
    }
    return samples;
}

Rendered RenderMusic(const Score& score) {
    const std::int64_t loopStart = LoopPointFrame(score.loopPointMs);
    // Beat length comes from the loop point so the intro's bars end exactly there: 96000 frames
    // over 4 bars of 4 beats gives 6000 samples per beat.
    const double samplesPerBeat = static_cast<double>(loopStart) / (score.introBars * score.beatsPerBar);
    const auto loopFrames = static_cast<std::int64_t>(std::llround(score.loopBars * score.beatsPerBar * samplesPerBeat));

    Mix intro(static_cast<std::size_t>(loopStart));
    Mix loop(static_cast<std::size_t>(loopFrames));
    loop.wrap = true;
    std::uint32_t seed = 1;
    for (const Note& note : score.notes) {
        const std::int64_t start = std::llround(note.beat * samplesPerBeat);
        const Instrument& in = score.instruments[note.instrument];
        // Notes belong to the section they start in; loop notes are shifted to loop-relative
        // frames.
        if (start < loopStart) {
            RenderInto(intro, in, note, start, samplesPerBeat, seed++);
        } else {
            RenderInto(loop, in, note, start - loopStart, samplesPerBeat, seed++);
        }
    }
    Bus introOut = Wet(intro, score, samplesPerBeat, 0);
    // One pass plus one per whole loop length in the warm-up time: an 8-second loop gets 1 + 2 = 3
    // passes.
    const int warmUp = 1 + static_cast<int>(WarmUpSeconds * SampleRate / static_cast<double>(loopFrames));
    const Bus loopOut = Wet(loop, score, samplesPerBeat, warmUp);

    // The join can be no longer than either section.
    const auto join = std::min<std::int64_t>({loopStart, loopFrames, std::llround(JoinSeconds * SampleRate)});
    for (std::int64_t i = 0; i < join; ++i) {
        // w reaches 1 on the last intro frame, which then equals the loop's last frame, so the
        // first pass steps into the loop start exactly as each repeat does.
        const double w = SmoothStep(static_cast<double>(i + 1) / join);
        const std::size_t to = loopStart - join + i;
        const std::size_t from = loopFrames - join + i;
        introOut.left[to] = static_cast<float>(introOut.left[to] * (1.0 - w) + loopOut.left[from] * w);
        introOut.right[to] = static_cast<float>(introOut.right[to] * (1.0 - w) + loopOut.right[from] * w);
    }

    Bus whole(0);
    whole.left = introOut.left;
    whole.left.insert(whole.left.end(), loopOut.left.begin(), loopOut.left.end());
    whole.right = introOut.right;
    whole.right.insert(whole.right.end(), loopOut.right.begin(), loopOut.right.end());
    // Music is always stereo, whatever score.channels says.
    Rendered rendered{2, Interleave(whole, 2), loopStart};
    Normalise(rendered.samples, score);
    return rendered;
}

Rendered RenderSound(const Score& score) {
    const double samplesPerBeat = SampleRate * 60.0 / score.tempo;
    double endSeconds = 0.0;
    for (const Note& note : score.notes) {
        const Instrument& in = score.instruments[note.instrument];
        // Where the held part of the note ends; its release is added next.
        const double seconds = (note.beat + note.beats * in.legato) * samplesPerBeat / SampleRate;
        endSeconds = std::max(endSeconds, seconds + ReleaseSeconds(in));
    }
    const auto frames = static_cast<std::size_t>(std::ceil((endSeconds + score.tail) * SampleRate));

    Mix mix(frames);
    std::uint32_t seed = 1;
    for (const Note& note : score.notes) {
        const std::int64_t start = std::llround(note.beat * samplesPerBeat);
        RenderInto(mix, score.instruments[note.instrument], note, start, samplesPerBeat, seed++);
    }
    Bus out = Wet(mix, score, samplesPerBeat, 0);
    const auto fadeIn = static_cast<std::size_t>(FadeInSeconds * SampleRate);
    const auto fadeOut = static_cast<std::size_t>(FadeOutSeconds * SampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        // fromEnd is 0 on the last frame, so both the first and the last frame get gain 0.
        const std::size_t fromEnd = frames - 1 - i;
        const double rise = i < fadeIn ? SmoothStep(static_cast<double>(i) / fadeIn) : 1.0;
        const double fall = fromEnd < fadeOut ? SmoothStep(static_cast<double>(fromEnd) / fadeOut) : 1.0;
        const auto gain = static_cast<float>(rise * fall);
        out.left[i] *= gain;
        out.right[i] *= gain;
    }
    // loopStart -1 marks a sound without a loop.
    Rendered rendered{score.channels, Interleave(out, score.channels), -1};
    Normalise(rendered.samples, score);
    return rendered;
}

}  // namespace

Rendered Render(const Score& score) { return score.IsMusic() ? RenderMusic(score) : RenderSound(score); }

}  // namespace audio
