/*
 * Provides the small text helpers the score parser builds on: splitting a line into words and a
 * list into comma pieces, and reading numbers with range checks that throw a ScoreError quoting
 * the bad text.
 */
#include "ScoreText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace audio {
namespace {

template <typename Number>
[[noreturn]] void OutOfRange(std::string_view text, std::string_view what, Number low, Number high) {
    // std::to_string prints doubles with six decimals, so a range reads like 0.000000 to 1.000000.
    throw ScoreError(std::string(what) + " must be from " + std::to_string(low) + " to " + std::to_string(high) +
                     ", not " + Quoted(text));
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        std::size_t end = at;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        if (end == at) break;
        if (line[at] == '#') break;
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

std::vector<std::string_view> SplitCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t at = 0;
    // The <= lets an empty text, or one ending in a comma, yield a last empty piece. For example,
    // '1,' gives '1' and ''.
    while (at <= text.size()) {
        auto comma = text.find(',', at);
        if (comma == std::string_view::npos) comma = text.size();
        pieces.push_back(text.substr(at, comma - at));
        at = comma + 1;
    }
    return pieces;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

double ParseNumber(std::string_view text, std::string_view what) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    // std::from_chars ignores the locale and accepts no leading '+' or blanks. It does accept inf
    // and nan, which the isfinite test turns away.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        throw ScoreError(std::string(what) + " must be a number, not " + Quoted(text));
    }
    return value;
}

double ParseNumberIn(std::string_view text, std::string_view what, double low, double high) {
    const double value = ParseNumber(text, what);
    if (value < low || value > high) OutOfRange(text, what, low, high);
    return value;
}

int ParseWholeIn(std::string_view text, std::string_view what, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // A value too big for int makes from_chars report an error, so it is reported as not a whole
    // number rather than as out of range.
    if (text.empty() || error != std::errc() || stop != end) {
        throw ScoreError(std::string(what) + " must be a whole number, not " + Quoted(text));
    }
    if (value < low || value > high) OutOfRange(text, what, low, high);
    return value;
}

double ParseBeats(std::string_view text) {
    const auto slash = text.find('/');
    double beats = 0.0;
    if (slash == std::string_view::npos) {
        beats = ParseNumber(text, "a note length");
    } else {
        const double over = ParseNumber(text.substr(slash + 1), "a note length");
        // The divisor is checked before the top is read. '3/2' gives 1.5 beats, and a negative
        // result such as '-1/2' fails the range check below.
        if (over == 0.0) throw ScoreError("a note length cannot divide by zero");
        beats = ParseNumber(text.substr(0, slash), "a note length") / over;
    }
    if (beats <= 0.0 || beats > 256.0) {
        throw ScoreError("a note length must be above 0 and at most 256 beats, not " + Quoted(text));
    }
    return beats;
}

std::pair<std::string_view, std::string_view> SplitSetting(std::string_view word) {
    const auto equals = word.find('=');
    // equals == 0 refuses '=5'. 'key=' passes with an empty value, which the number readers then
    // reject.
    if (equals == std::string_view::npos || equals == 0) {
        throw ScoreError("expected a setting like name=value, not " + Quoted(word));
    }
    return {word.substr(0, equals), word.substr(equals + 1)};
}

}  // namespace audio
