#pragma once

#include <optional>
#include <string>
#include <vector>

namespace audio {

constexpr int SampleRate = 44100;

enum class Wave { Fm, Additive, Pluck, Noise };
enum class FilterMode { Low, Band, High };

// One sound of the score. Times are seconds, pitch offsets semitones.
struct Instrument {
    std::string name;
    Wave wave = Wave::Fm;

    double attack = 0.01;
    double decay = 0.3;
    double sustain = 0.7;
    double release = 0.2;
    double legato = 0.9;  // share of a note's length before its release starts

    double gain = 0.5;
    double pan = 0.0;
    double reverb = 0.0;  // send levels into the score's shared effects
    double delay = 0.0;
    double detune = 0.0;  // cents; above 0 the voice is doubled, one copy each side
    double spread = 0.6;  // how far apart the two copies sit

    double vibratoRate = 5.0;
    double vibratoDepth = 0.0;
    double vibratoDelay = 0.25;
    double drop = 0.0;  // the note starts this far off its pitch and settles
    double dropTime = 0.03;
    double bend = 0.0;    // glides this far while the note is held
    double random = 0.0;  // each note is off its pitch by up to this much
    double pitch = 69.0;  // what a percussion hit `x` plays

    // Fm
    double ratio = 1.0;
    double mod = 1.0;
    double index = 0.0;
    double indexEnd = 0.0;
    double indexTime = 0.3;
    double breath = 0.0;  // band of noise around the pitch, for wind voices

    // Additive
    std::vector<double> partials{1.0};
    std::vector<double> ratios;  // harmonic 1, 2, 3... when empty
    double partialDecay = 0.0;

    // Pluck
    double ring = 1.5;
    double brightness = 0.5;

    // Noise (and the filter of breath)
    FilterMode filter = FilterMode::Band;
    double cutoff = 1.0;  // times the note's frequency
    double q = 1.0;
};

struct Note {
    double beat = 0.0;   // start, from the beginning of the piece
    double beats = 1.0;  // written length
    double midi = 60.0;
    double velocity = 1.0;
    int instrument = 0;
};

struct ReverbSettings {
    double room = 0.7;
    double damp = 0.4;
    double width = 1.0;
};

struct DelaySettings {
    double beats = 0.75;
    double feedback = 0.3;
    double damp = 0.3;
};

// A piece of music (an introduction heard once, then a loop) or a sound effect.
struct Score {
    int beatsPerBar = 4;

    // Music: the introduction ends exactly at loopPointMs.
    int introBars = 0;
    int loopPointMs = 0;
    int loopBars = 0;

    // Sound effects.
    double tempo = 120.0;
    int channels = 2;
    double tail = 0.3;  // seconds rendered after the last release, for the echoes

    double peakDb = -1.0;
    std::optional<double> loudnessDb;  // RMS aimed for, as long as the peak allows

    ReverbSettings reverb;
    DelaySettings delay;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;

    bool IsMusic() const { return introBars > 0; }
    int TotalBeats() const { return (introBars + loopBars) * beatsPerBar; }
};

}  // namespace audio
