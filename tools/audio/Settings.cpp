/*
 * Applies name=value settings to an instrument or to the reverb and delay settings. Numeric keys
 * are looked up in one table per type; each row names a key, the member it writes through a
 * pointer to member, and the inclusive range the value must fall in. ApplySetting tries that table
 * first, then the keys that take other kinds of values, and throws for any key it does not know.
 */
#include "Settings.h"

#include <array>
#include <string>

#include "ScoreText.h"

namespace audio {
namespace {

template <typename Owner>
struct NumberSetting {
    std::string_view key;
    double Owner::*field;
    double low;
    double high;
};

// The 30 in the type must match the number of rows. Keys are matched exactly, and 'vibrato' sets
// vibratoRate.
constexpr std::array<NumberSetting<Instrument>, 30> InstrumentNumbers{{
    {"attack", &Instrument::attack, 0.0, 10.0},
    {"decay", &Instrument::decay, 0.001, 60.0},
    {"sustain", &Instrument::sustain, 0.0, 1.0},
    {"release", &Instrument::release, 0.0, 10.0},
    {"legato", &Instrument::legato, 0.05, 1.0},
    {"gain", &Instrument::gain, 0.0, 4.0},
    {"pan", &Instrument::pan, -1.0, 1.0},
    {"reverb", &Instrument::reverb, 0.0, 2.0},
    {"delay", &Instrument::delay, 0.0, 2.0},
    {"detune", &Instrument::detune, 0.0, 100.0},
    {"spread", &Instrument::spread, 0.0, 1.0},
    {"vibrato", &Instrument::vibratoRate, 0.0, 20.0},
    {"vibratodepth", &Instrument::vibratoDepth, 0.0, 2.0},
    {"vibratodelay", &Instrument::vibratoDelay, 0.0, 10.0},
    {"drop", &Instrument::drop, -48.0, 48.0},
    {"droptime", &Instrument::dropTime, 0.001, 5.0},
    {"bend", &Instrument::bend, -48.0, 48.0},
    {"random", &Instrument::random, 0.0, 12.0},
    {"pitch", &Instrument::pitch, 0.0, 127.0},
    {"ratio", &Instrument::ratio, 0.01, 32.0},
    {"mod", &Instrument::mod, 0.0, 32.0},
    {"index", &Instrument::index, 0.0, 50.0},
    {"indexend", &Instrument::indexEnd, 0.0, 50.0},
    {"indextime", &Instrument::indexTime, 0.001, 30.0},
    {"breath", &Instrument::breath, 0.0, 2.0},
    {"partialdecay", &Instrument::partialDecay, 0.0, 100.0},
    {"ring", &Instrument::ring, 0.01, 30.0},
    {"brightness", &Instrument::brightness, 0.0, 1.0},
    {"cutoff", &Instrument::cutoff, 0.01, 64.0},
    {"q", &Instrument::q, 0.1, 50.0},
}};

constexpr std::array<NumberSetting<ReverbSettings>, 3> ReverbNumbers{{
    {"room", &ReverbSettings::room, 0.0, 1.0},
    {"damp", &ReverbSettings::damp, 0.0, 1.0},
    {"width", &ReverbSettings::width, 0.0, 1.0},
}};

constexpr std::array<NumberSetting<DelaySettings>, 3> DelayNumbers{{
    {"beats", &DelaySettings::beats, 0.01, 16.0},
    {"feedback", &DelaySettings::feedback, 0.0, 0.95},
    {"damp", &DelaySettings::damp, 0.0, 1.0},
}};

// Searches the table in order. A false result means the key is not a number setting of this owner,
// so the caller can try other keys. On failure, the error names the quoted key as the value that
// was wrong.
template <typename Owner, std::size_t Count>
bool ApplyNumber(const std::array<NumberSetting<Owner>, Count>& table, Owner& owner,
                 std::string_view key, std::string_view value) {
    for (const auto& setting : table) {
        if (setting.key == key) {
            owner.*setting.field = ParseNumberIn(value, Quoted(key), setting.low, setting.high);
            return true;
        }
    }
    return false;
}

// Each piece must be a number from 0 to 64, and empty pieces fail. The count limit is checked only
// after every piece is read, so a bad value in a too-long list is reported first.
std::vector<double> ParseList(std::string_view text, std::string_view key) {
    std::vector<double> values;
    for (std::string_view piece : SplitCommas(text)) values.push_back(ParseNumberIn(piece, Quoted(key), 0.0, 64.0));
    if (values.size() > 32) throw ScoreError(Quoted(key) + " takes at most 32 values");
    return values;
}

FilterMode ParseFilter(std::string_view name) {
    if (name == "low") return FilterMode::Low;
    if (name == "band") return FilterMode::Band;
    if (name == "high") return FilterMode::High;
    throw ScoreError("filter must be low, band or high, not " + Quoted(name));
}

[[noreturn]] void UnknownSetting(std::string_view key, std::string_view owner) {
    throw ScoreError(std::string(owner) + " has no setting " + Quoted(key));
}

}  // namespace

Wave ParseWave(std::string_view name) {
    if (name == "fm") return Wave::Fm;
    if (name == "additive") return Wave::Additive;
    if (name == "pluck") return Wave::Pluck;
    if (name == "noise") return Wave::Noise;
    throw ScoreError("an instrument is fm, additive, pluck or noise, not " + Quoted(name));
}

// A later filter= replaces an earlier one. partials= and ratios= replace the whole list rather
// than adding to it.
void ApplySetting(Instrument& instrument, std::string_view key, std::string_view value) {
    if (ApplyNumber(InstrumentNumbers, instrument, key, value)) return;
    if (key == "filter") {
        instrument.filter = ParseFilter(value);
    } else if (key == "partials") {
        instrument.partials = ParseList(value, key);
    } else if (key == "ratios") {
        instrument.ratios = ParseList(value, key);
    } else {
        UnknownSetting(key, "an instrument");
    }
}

// Reverb and delay take only numbers, so any key missing from their table is unknown.
void ApplySetting(ReverbSettings& reverb, std::string_view key, std::string_view value) {
    if (!ApplyNumber(ReverbNumbers, reverb, key, value)) UnknownSetting(key, "reverb");
}

void ApplySetting(DelaySettings& delay, std::string_view key, std::string_view value) {
    if (!ApplyNumber(DelayNumbers, delay, key, value)) UnknownSetting(key, "delay");
}

}  // namespace audio
