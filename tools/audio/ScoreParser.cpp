/*
 * Turns the text of a score into a Score. ParseScore splits the text into lines and feeds each one
 * to a ScoreReader. The reader treats a line as a directive unless a pattern is open; in that case
 * every line up to a lone 'end' goes to that pattern's writer. Directives fill in settings and
 * instruments and name patterns, and each part line copies finished patterns into timed notes for
 * one instrument. Finish then checks the whole score, and any ScoreError becomes the error text of
 * the returned ParseResult.
 */
#include "ScoreParser.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "Pattern.h"
#include "ScoreText.h"
#include "Settings.h"

namespace audio {
namespace {

using Words = std::vector<std::string_view>;

// Counts only written note lengths at the score's tempo; releases and the tail are not part of
// this limit.
constexpr int MaxEffectSeconds = 30;

void ExpectCount(const Words& words, std::size_t count, std::string_view usage) {
    if (words.size() != count) throw ScoreError("expected " + std::string(usage));
}

// The casts to unsigned char keep bytes above 127 from reaching the character tests as negative
// values.
bool IsName(std::string_view text) {
    if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_')) return false;
    for (char c : text) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    }
    return true;
}

// The name=value words from `first` on.
template <typename Owner>
void ApplySettings(Owner& owner, const Words& words, std::size_t first) {
    // Each word goes to the ApplySetting overload for Owner's type. A key given twice keeps its
    // last value, and a bad word throws after the earlier words were already applied.
    for (std::size_t i = first; i < words.size(); ++i) {
        const auto [key, value] = SplitSetting(words[i]);
        ApplySetting(owner, key, value);
    }
}

// One entry of a part: "name", "name+5" (transposed), "name*3" (repeated), or "-" (a bar of rest).
struct Placement {
    std::string_view name;
    int transpose = 0;
    int times = 1;
};

// The repeat is cut off first, so a transposition must come before it. For example, 'riff+5*3'
// gives riff, 5 and 3, but 'riff*3+5' fails because '3+5' is not a whole number.
Placement ParsePlacement(std::string_view word) {
    Placement placement;
    const auto star = word.find('*');
    if (star != std::string_view::npos) {
        placement.times = ParseWholeIn(word.substr(star + 1), "a repeat count", 1, 999);
        word = word.substr(0, star);
    }
    // The search starts at the second character, so a word's first character is never taken as a
    // sign; a lone '-' is handled by PartLine before this is reached.
    const auto sign = word.find_first_of("+-", 1);
    if (sign != std::string_view::npos) {
        // A '+' is skipped because std::from_chars rejects a leading plus; a '-' is kept, so
        // 'riff-2' reads as -2.
        const auto amount = word.substr(sign + (word[sign] == '+' ? 1 : 0));
        placement.transpose = ParseWholeIn(amount, "a transposition", -48, 48);
        word = word.substr(0, sign);
    }
    placement.name = word;
    return placement;
}

class ScoreReader {
public:
    void Line(std::string_view text, int number) {
        const Words words = SplitWords(text);
        if (words.empty()) return;
        // While a pattern is open, every non-empty line belongs to it, even one that starts with a
        // directive word.
        if (open) {
            PatternLine(words);
        } else {
            Directive(words, number);
        }
    }

    // Errors raised here get no line prefix from ParseScore, so the unclosed-pattern error names
    // the line where that pattern began.
    Score Finish() {
        if (open) {
            throw ScoreError("line " + std::to_string(openLine) + ": pattern " + Quoted(openName) +
                             " has no 'end'");
        }
        if (score.IsMusic() && score.loopBars == 0) throw ScoreError("music needs 'loop N bars'");
        if (score.notes.empty()) throw ScoreError("the score plays no notes");
        // Only effects are measured, up to where the latest written note ends. At tempo 120, a
        // note ending on beat 70 makes 35 seconds and is refused.
        if (!score.IsMusic()) {
            double lastBeat = 0.0;
            for (const Note& note : score.notes) lastBeat = std::max(lastBeat, note.beat + note.beats);
            if (lastBeat * 60.0 / score.tempo > MaxEffectSeconds) {
                throw ScoreError("a sound effect may last at most " + std::to_string(MaxEffectSeconds) + " seconds");
            }
        }
        return score;
    }

private:
    void Directive(const Words& words, int number) {
        const std::string_view word = words[0];
        if (word == "meter") {
            ExpectCount(words, 2, "meter BEATS_PER_BAR");
            // Patterns take the meter they were opened under, so the meter may not change once one
            // exists.
            NoNotesYet(word);
            score.beatsPerBar = ParseWholeIn(words[1], "the meter", 1, 32);
        } else if (word == "intro") {
            ExpectCount(words, 5, "intro BARS bars MILLISECONDS ms");
            if (words[2] != "bars" || words[4] != "ms") throw ScoreError("expected intro BARS bars MILLISECONDS ms");
            // Tempo and intro exclude each other in either order: this branch refuses an intro
            // after a tempo, and the tempo branch refuses a tempo after an intro.
            if (tempoGiven) throw ScoreError("music takes its tempo from the intro; drop 'tempo'");
            NoNotesYet(word);
            score.introBars = ParseWholeIn(words[1], "the intro", 1, 64);
            score.loopPointMs = ParseWholeIn(words[3], "the loop point", 1, 600000);
        } else if (word == "loop") {
            ExpectCount(words, 3, "loop BARS bars");
            if (words[2] != "bars") throw ScoreError("expected loop BARS bars");
            score.loopBars = ParseWholeIn(words[1], "the loop", 1, 256);
        } else if (word == "tempo") {
            ExpectCount(words, 2, "tempo BEATS_PER_MINUTE");
            if (score.IsMusic()) throw ScoreError("music takes its tempo from the intro; drop 'tempo'");
            score.tempo = ParseNumberIn(words[1], "the tempo", 1.0, 2000.0);
            tempoGiven = true;
        } else if (word == "channels") {
            ExpectCount(words, 2, "channels 1 or 2");
            score.channels = ParseWholeIn(words[1], "channels", 1, 2);
        } else if (word == "tail") {
            ExpectCount(words, 2, "tail SECONDS");
            score.tail = ParseNumberIn(words[1], "the tail", 0.0, 30.0);
        } else if (word == "peak") {
            ExpectCount(words, 2, "peak DECIBELS");
            score.peakDb = ParseNumberIn(words[1], "the peak", -60.0, 0.0);
        } else if (word == "loudness") {
            ExpectCount(words, 2, "loudness DECIBELS");
            score.loudnessDb = ParseNumberIn(words[1], "the loudness", -60.0, 0.0);
        } else if (word == "reverb") {
            ApplySettings(score.reverb, words, 1);
        } else if (word == "delay") {
            ApplySettings(score.delay, words, 1);
        } else if (word == "instrument") {
            InstrumentLine(words);
        } else if (word == "pattern") {
            ExpectCount(words, 2, "pattern NAME");
            // The writer takes the current beats per bar; openLine is kept for Finish's
            // unclosed-pattern error.
            NewName(words[1], patterns.contains(std::string(words[1])), "a pattern");
            open = std::make_unique<PatternWriter>(score.beatsPerBar);
            openName = std::string(words[1]);
            openLine = number;
        } else if (word == "part") {
            PartLine(words);
        } else if (word == "end") {
            throw ScoreError("'end' without a pattern");
        } else {
            throw ScoreError("unknown word " + Quoted(word) +
                             " (expected meter, intro, loop, tempo, channels, tail, peak, loudness, "
                             "reverb, delay, instrument, pattern or part)");
        }
    }

    // Only closed patterns are in the map; an open one is not yet stored there.
    void NoNotesYet(std::string_view word) const {
        if (!patterns.empty()) throw ScoreError(Quoted(word) + " must come before the first pattern");
    }

    // `kind` with its article: "a pattern", "an instrument".
    static void NewName(std::string_view name, bool taken, std::string_view kind) {
        if (!IsName(name)) throw ScoreError(Quoted(name) + " is not a usable name: letters, digits and '_'");
        if (taken) throw ScoreError("there is already " + std::string(kind) + " called " + Quoted(name));
    }

    void InstrumentLine(const Words& words) {
        if (words.size() < 3) throw ScoreError("expected instrument NAME KIND name=value...");
        // The index is the instrument's place in score.instruments, recorded just before the push
        // so the two stay in step. Notes refer to instruments by this index.
        NewName(words[1], instrumentIndex.contains(std::string(words[1])), "an instrument");
        Instrument instrument;
        instrument.name = std::string(words[1]);
        instrument.wave = ParseWave(words[2]);
        ApplySettings(instrument, words, 3);
        // This is checked after all settings, so partials= and ratios= may come in either order.
        if (!instrument.ratios.empty() && instrument.ratios.size() != instrument.partials.size()) {
            throw ScoreError("'ratios' needs one value for each of the 'partials'");
        }
        instrumentIndex[instrument.name] = static_cast<int>(score.instruments.size());
        score.instruments.push_back(instrument);
    }

    void PatternLine(const Words& words) {
        // Only a line holding the single word 'end' closes the pattern; 'end' with other words
        // goes to the writer.
        if (words.size() == 1 && words[0] == "end") {
            patterns[openName] = open->Finish(score.IsMusic());
            open.reset();
            return;
        }
        for (std::string_view word : words) open->Add(word);
    }

    // Every part line starts again at beat 0, so separate part lines overlap in time.
    void PartLine(const Words& words) {
        if (words.size() < 3) throw ScoreError("expected part INSTRUMENT PATTERN...");
        const auto found = instrumentIndex.find(std::string(words[1]));
        if (found == instrumentIndex.end()) throw ScoreError("no instrument called " + Quoted(words[1]));
        const Instrument& instrument = score.instruments[found->second];
        double at = 0.0;
        for (std::size_t i = 2; i < words.size(); ++i) {
            // A '-' moves on by one bar of the meter without looking up any pattern.
            if (words[i] == "-") {
                at += score.beatsPerBar;
                continue;
            }
            const Placement placement = ParsePlacement(words[i]);
            const auto pattern = patterns.find(std::string(placement.name));
            if (pattern == patterns.end()) throw ScoreError("no pattern called " + Quoted(placement.name) + " above");
            for (int time = 0; time < placement.times; ++time) {
                for (const PatternNote& written : pattern->second.notes) {
                    // A written note with no pitch takes the instrument's pitch setting. The
                    // transposition applies to it too, and the result must stay within 0 to 127.
                    const double midi = written.midi.value_or(instrument.pitch) + placement.transpose;
                    if (midi < 0.0 || midi > 127.0) throw ScoreError(Quoted(words[i]) + " goes out of the pitch range");
                    score.notes.push_back({at + written.beat, written.beats, midi, written.velocity, found->second});
                }
                // Each repeat moves on by the pattern's full length, not by where its last note
                // ends. At meter 4, an 8-beat pattern placed as 'riff*2 -' starts its copies at
                // beats 0 and 8 and leaves at at 20.
                at += pattern->second.beats;
            }
        }
        // The 1e-6 allows for rounding in summed fractional lengths; the bar count in the message
        // is rounded down.
        if (score.IsMusic() && at > score.TotalBeats() + 1e-6) {
            throw ScoreError("the part lasts " + std::to_string(static_cast<int>(at / score.beatsPerBar)) +
                             " bars, but intro and loop have " +
                             std::to_string(score.introBars + score.loopBars));
        }
    }

    Score score;
    std::map<std::string, int> instrumentIndex;
    std::map<std::string, Pattern> patterns;
    std::unique_ptr<PatternWriter> open;
    std::string openName;
    int openLine = 0;
    // Remembers a tempo line so that a later intro is refused.
    bool tempoGiven = false;
};

}  // namespace

// Lines are numbered from 1. A final newline adds no empty last line, and text without one still
// has its last line read.
ParseResult ParseScore(std::string_view text) {
    ScoreReader reader;
    int number = 0;
    std::size_t at = 0;
    try {
        while (at < text.size()) {
            auto end = text.find('\n', at);
            if (end == std::string_view::npos) end = text.size();
            ++number;
            std::string_view line = text.substr(at, end - at);
            // Drops one carriage return so that CRLF files parse like LF ones.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            reader.Line(line, number);
            at = end + 1;
        }
    } catch (const ScoreError& error) {
        // number still holds the line that was being read when the error was thrown.
        return {std::nullopt, "line " + std::to_string(number) + ": " + error.what()};
    }
    try {
        return {reader.Finish(), {}};
    } catch (const ScoreError& error) {
        return {std::nullopt, error.what()};
    }
}

}  // namespace audio
