/*
 * Parses pattern text: ParsePitch turns a note name into a MIDI number, and PatternWriter takes
 * the body's words in order, keeping the current length, loudness, bar start and the notes last
 * sounded. Each word advances pattern.beats, which is also where the next note begins.
 */
#include "Pattern.h"

#include <cmath>
#include <string>

#include "ScoreText.h"

namespace audio {
namespace {

constexpr double Epsilon = 1e-6;

int Semitone(char letter) {
    switch (letter) {
        case 'c': return 0;
        case 'd': return 2;
        case 'e': return 4;
        case 'f': return 5;
        case 'g': return 7;
        case 'a': return 9;
        case 'b': return 11;
        default: return -1;
    }
}

std::string BeatsText(double beats) {
    std::string text = std::to_string(beats);
    // std::to_string prints six decimals, so "1.500000" becomes "1.5" and "2.000000" becomes "2".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

double ParsePitch(std::string_view name) {
    const int base = name.empty() ? -1 : Semitone(name[0]);
    if (base < 0) throw ScoreError("a note is a to g with an octave, like c4 or f#5, not " + Quoted(name));
    std::size_t at = 1;
    int shift = 0;
    if (at < name.size() && (name[at] == '#' || name[at] == 'b')) {
        shift = name[at] == '#' ? 1 : -1;
        ++at;
    }
    if (at >= name.size()) throw ScoreError("the note " + Quoted(name) + " has no octave");
    const int octave = ParseWholeIn(name.substr(at), "the octave of " + Quoted(name), 0, 9);
    // E.g. "c4" is 12 times 5 plus 0, 60; "f#5" is 72 + 5 + 1, 78; "cb4" is 59.
    return 12.0 * (octave + 1) + base + shift;
}

PatternWriter::PatternWriter(int beatsPerBar) : beatsPerBar(beatsPerBar) {}

void PatternWriter::Add(std::string_view word) {
    if (word == "|") {
        CheckBar();
        return;
    }
    // Assumes a non-empty word.
    if (word[0] == 'v') {
        velocity = ParseNumberIn(word.substr(1), "a loudness", 0.0, 2.0);
        return;
    }
    const auto colon = word.find(':');
    const std::string_view head = word.substr(0, colon);
    // A given length stays in force for later words until another is written.
    if (colon != std::string_view::npos) length = ParseBeats(word.substr(colon + 1));

    if (head == "r") {
        // A rest ends the sounding notes, so a '_' right after it fails.
        sounding.clear();
    } else if (head == "_") {
        if (sounding.empty()) throw ScoreError("'_' holds a note, but no note sounds here");
        // Every note of the last chord grows by length; the pattern then advances by the same
        // amount below.
        for (std::size_t index : sounding) pattern.notes[index].beats += length;
    } else {
        AddNotes(head, length);
    }
    pattern.beats += length;
}

void PatternWriter::AddNotes(std::string_view pitches, double beats) {
    sounding.clear();
    for (std::string_view name : SplitCommas(pitches)) {
        PatternNote note{pattern.beats, beats, std::nullopt, velocity};
        // "x" leaves midi empty, meaning the instrument's own hit pitch.
        if (name != "x") note.midi = ParsePitch(name);
        sounding.push_back(pattern.notes.size());
        pattern.notes.push_back(note);
    }
}

void PatternWriter::CheckBar() {
    const double filled = pattern.beats - barStart;
    if (filled < Epsilon) return;  // "| c4 d4 e4 f4 |" lines start with a bar line too
    // The tolerance absorbs rounding from fractional lengths such as three notes of 1/3 beat.
    if (std::abs(filled - beatsPerBar) > Epsilon) {
        throw ScoreError("bar " + std::to_string(bar) + " has " + BeatsText(filled) +
                         " beats, but the meter has " + std::to_string(beatsPerBar));
    }
    barStart = pattern.beats;
    ++bar;
}

Pattern PatternWriter::Finish(bool wholeBars) {
    // A trailing partial bar is checked only when whole bars are required; a pattern closed by '|'
    // has nothing left here.
    if (wholeBars && pattern.beats - barStart > Epsilon) CheckBar();
    if (pattern.beats <= 0.0) throw ScoreError("the pattern has no notes or rests");
    return pattern;
}

}  // namespace audio
