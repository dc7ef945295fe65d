#pragma once

#include <optional>
#include <string_view>
#include <vector>

// A named phrase of notes, written once and placed by `part` lines.
namespace audio {

struct PatternNote {
    double beat = 0.0;  // from the start of the pattern
    double beats = 1.0;
    std::optional<double> midi;  // none: the instrument's own hit pitch
    double velocity = 1.0;
};

struct Pattern {
    std::vector<PatternNote> notes;
    double beats = 0.0;
};

// Reads the words of a pattern's body one at a time:
//   c4 eb4 f#4:2     notes; a length (beats) is kept until another is given
//   c4,e4,g4:4       a chord
//   x                a hit at the instrument's own pitch
//   r:1  _:2         a rest; holding the last note or chord longer
//   v0.6             loudness of the notes that follow
//   |                bar line: the bar must fill the meter
class PatternWriter {
public:
    explicit PatternWriter(int beatsPerBar);

    void Add(std::string_view word);
    // Music patterns must be whole bars, so that parts line up with the loop.
    Pattern Finish(bool wholeBars);

private:
    void CheckBar();
    void AddNotes(std::string_view pitches, double beats);

    int beatsPerBar;
    Pattern pattern;
    double length = 1.0;
    double velocity = 1.0;
    double barStart = 0.0;
    int bar = 1;
    std::vector<std::size_t> sounding;  // the notes a '_' holds
};

// "c4" is 60, "a4" 69; sharps '#', flats 'b'.
double ParsePitch(std::string_view name);

}  // namespace audio
