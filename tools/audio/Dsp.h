#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

// Small building blocks shared by the voices and effects.
namespace audio {

// sin(2 pi phase) from a table; phase in turns, any real value.
inline float SineTurns(double phase) {
    constexpr int Size = 4096;
    static const std::array<float, Size + 1> table = [] {
        std::array<float, Size + 1> values{};
        for (int i = 0; i <= Size; ++i) values[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / Size));
        return values;
    }();
    const double wrapped = phase - std::floor(phase);
    const double at = wrapped * Size;
    const int index = static_cast<int>(at);
    const float frac = static_cast<float>(at - index);
    return table[index] + (table[index + 1] - table[index]) * frac;
}

// Seeded per note so every build writes the same bytes.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
    // Uniform in [-1, 1).
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state;
};

// Two-pole state-variable filter (trapezoidal form: stable up to near Nyquist).
class StateVariableFilter {
public:
    void Tune(double cutoff, double q, double sampleRate) {
        const double limited = std::clamp(cutoff, 10.0, sampleRate * 0.45);
        g = std::tan(std::numbers::pi * limited / sampleRate);
        k = 1.0 / q;
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    struct Outputs {
        double low, band, high;
    };
    Outputs Process(double input) {
        const double v3 = input - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        // The band output peaks at q; scaled by k it peaks at 1 whatever the q.
        return {v2, v1 * k, input - k * v1 - v2};
    }

private:
    double g = 0.0, k = 1.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    double ic1 = 0.0, ic2 = 0.0;
};

inline double MidiToHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

inline double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace audio
