/*
 * Builds the raw tone for one note: MakeGenerator picks a Generator kind from the instrument's
 * wave, and each Fill call adds a block of samples to the buffer rather than overwriting it. Every
 * generator keeps phases, delay lines or filter state between calls, so blocks must arrive in
 * order and one object serves one note. The FM and additive kinds hold a reference to the
 * Instrument, which must outlive them.
 */
#include "Generators.h"

#include <numeric>

namespace audio {
namespace {

constexpr double Nyquist = SampleRate * 0.5;

// A second oscillator bends the phase of the first; the bend (index) fades from
// `index` to `indexEnd`, so notes start bright and mellow as they sound.
class FmGenerator : public Generator {
public:
    FmGenerator(const Instrument& instrument, double velocity)
        : in(instrument), depth(0.5 + 0.5 * velocity) {}

    void Fill(double hz, double seconds, float* out, int n) override {
        // Computed once per block from the note's age: at 0 seconds it is index times depth, and
        // it decays toward indexEnd with time constant indexTime, e.g. index 4, indexEnd 1,
        // indexTime 0.5 gives 1 + 3e^-1, about 2.10, at half a second. Velocity 1 gives depth 1,
        // velocity 0 gives 0.5.
        const double index =
            (in.indexEnd + (in.index - in.indexEnd) * std::exp(-seconds / in.indexTime)) * depth;
        const double carrierStep = hz * in.ratio / SampleRate;
        const double modStep = hz * in.mod / SampleRate;
        // SineTurns works in turns, so the radian index is divided by 2 pi to become a phase
        // offset.
        const double turns = index / (2.0 * std::numbers::pi);
        for (int i = 0; i < n; ++i) {
            out[i] += SineTurns(carrier + turns * SineTurns(modulator));
            carrier += carrierStep;
            modulator += modStep;
        }
        // Keeping phases in [0, 1) stops the doubles growing over long notes and losing precision.
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
    }

private:
    const Instrument& in;
    double depth;
    double carrier = 0.0;
    double modulator = 0.0;
};

// Sine partials, each fading faster the higher it sits, as struck things do.
class AdditiveGenerator : public Generator {
public:
    explicit AdditiveGenerator(const Instrument& instrument) : in(instrument), phases(instrument.partials.size()) {
        const double sum = std::accumulate(in.partials.begin(), in.partials.end(), 0.0);
        // Weights are normalised to sum to 1; an all-zero set gets scale 0 and stays silent.
        scale = sum > 0.0 ? 1.0 / sum : 0.0;
    }

    void Fill(double hz, double seconds, float* out, int n) override {
        for (std::size_t k = 0; k < phases.size(); ++k) {
            // Without ratios, partial k is harmonic k + 1; with ratios, there must be at least as
            // many entries as partials, since phases is sized from partials.
            const double ratio = in.ratios.empty() ? static_cast<double>(k + 1) : in.ratios[k];
            // Partials near Nyquist are skipped, and their phase is not advanced.
            if (hz * ratio >= Nyquist * 0.9) continue;
            const float amplitude =
                static_cast<float>(in.partials[k] * scale * std::exp(-seconds * in.partialDecay * ratio));
            const double step = hz * ratio / SampleRate;
            double phase = phases[k];
            for (int i = 0; i < n; ++i) {
                out[i] += amplitude * SineTurns(phase);
                phase += step;
            }
            phases[k] = phase - std::floor(phase);
        }
    }

private:
    const Instrument& in;
    std::vector<double> phases;
    double scale = 1.0;
};

// A plucked string: a burst of noise circulating in a delay line one period
// long, losing a little of its top at each pass.
class PluckGenerator : public Generator {
public:
    PluckGenerator(const Instrument& instrument, double hz, std::uint32_t seed) {
        // Read averages the taps at period and period + 1, whose combined delay is period + 0.5,
        // so the loop lasts SampleRate / hz samples.
        period = SampleRate / hz - 0.5;  // the averaging filter adds half a sample
        // Four spare samples leave room for Read at period + 1, which reaches back floor(period) +
        // 2 samples.
        line.assign(static_cast<std::size_t>(period) + 4, 0.0f);
        // The loop makes hz times ring passes in ring seconds, so this per-pass gain brings the
        // level down 60 dB over ring seconds; e.g. 200 Hz and ring 2 gives 400 passes of about
        // 0.983 each.
        loss = std::pow(10.0, -3.0 / (hz * instrument.ring));
        NoiseSource noise(seed);
        // Brightness 1 gives a follow coefficient of 0.9, which keeps most of the noise's top;
        // lower brightness smooths the burst more.
        const double smooth = 1.0 - 0.9 * instrument.brightness;
        double last = 0.0;
        for (float& sample : line) {
            last += (noise.Next() - last) * (1.0 - smooth);
            sample = static_cast<float>(last);
        }
        // The averaging filter barely reduces a constant, so any offset in the burst would
        // circulate for the whole note.
        RemoveOffset();
    }

    // Pitch is fixed by the line length set at construction, so hz and seconds are ignored and
    // bends do not move it.
    void Fill(double, double, float* out, int n) override {
        const std::size_t size = line.size();
        for (int i = 0; i < n; ++i) {
            const double a = Read(period);
            const double b = Read(period + 1.0);
            const float next = static_cast<float>(loss * 0.5 * (a + b));
            // Write advances before storing, so Read always measures delays from the newest
            // sample.
            write = (write + 1) % size;
            line[write] = next;
            out[i] += next;
        }
    }

private:
    // The value `delay` samples before the newest one.
    double Read(double delay) const {
        const std::size_t size = line.size();
        const auto whole = static_cast<std::size_t>(delay);
        const double frac = delay - static_cast<double>(whole);
        // Delay 0 reads the newest sample; frac moves toward the one before it.
        const float newer = line[(write + size - whole) % size];
        const float older = line[(write + size - whole - 1) % size];
        return newer + (older - newer) * frac;
    }

    void RemoveOffset() {
        const double mean = std::accumulate(line.begin(), line.end(), 0.0) / static_cast<double>(line.size());
        for (float& sample : line) sample = static_cast<float>(sample - mean);
    }

    std::vector<float> line;
    std::size_t write = 0;
    double period = 1.0;
    double loss = 1.0;
};

// Filtered noise; the filter follows the note's pitch, so bends sweep it.
class NoiseGenerator : public Generator {
public:
    NoiseGenerator(double cutoffRatio, FilterMode mode, double q, std::uint32_t seed)
        : ratio(cutoffRatio), mode(mode), q(q), noise(seed) {}

    void Fill(double hz, double, float* out, int n) override {
        // Retuned once per block, so the cutoff follows pitch bends at block resolution while the
        // filter state carries over.
        filter.Tune(hz * ratio, q, SampleRate);
        for (int i = 0; i < n; ++i) {
            const auto outputs = filter.Process(noise.Next());
            const double value = mode == FilterMode::Low    ? outputs.low
                                 : mode == FilterMode::Band ? outputs.band
                                                            : outputs.high;
            out[i] += static_cast<float>(value);
        }
    }

private:
    double ratio;
    FilterMode mode;
    double q;
    NoiseSource noise;
    StateVariableFilter filter;
};

// An fm tone with a breath of noise around its pitch, for flutes and whistles.
class BreathyGenerator : public Generator {
public:
    BreathyGenerator(const Instrument& instrument, double velocity, std::uint32_t seed)
        : tone(instrument, velocity), breath(1.0, FilterMode::Band, 3.0, seed), level(instrument.breath) {}

    void Fill(double hz, double seconds, float* out, int n) override {
        tone.Fill(hz, seconds, out, n);
        // The noise generator adds into its buffer, so it fills a cleared 64-sample scratch that
        // is then scaled by level before joining out.
        std::array<float, 64> air{};
        for (int done = 0; done < n; done += static_cast<int>(air.size())) {
            const int count = std::min(n - done, static_cast<int>(air.size()));
            air.fill(0.0f);
            breath.Fill(hz, seconds, air.data(), count);
            for (int i = 0; i < count; ++i) out[done + i] += static_cast<float>(level) * air[i];
        }
    }

private:
    FmGenerator tone;
    NoiseGenerator breath;
    double level;
};

}  // namespace

// FM instruments with any breath get the breathy form; pluck uses hz only here.
std::unique_ptr<Generator> MakeGenerator(const Instrument& instrument, double hz, double velocity,
                                         std::uint32_t seed) {
    switch (instrument.wave) {
        case Wave::Fm:
            if (instrument.breath > 0.0) return std::make_unique<BreathyGenerator>(instrument, velocity, seed);
            return std::make_unique<FmGenerator>(instrument, velocity);
        case Wave::Additive: return std::make_unique<AdditiveGenerator>(instrument);
        case Wave::Pluck: return std::make_unique<PluckGenerator>(instrument, hz, seed);
        case Wave::Noise:
            return std::make_unique<NoiseGenerator>(instrument.cutoff, instrument.filter, instrument.q,
                                                    seed);
    }
    // Reached only for a wave value outside the listed cases.
    return nullptr;
}

}  // namespace audio
