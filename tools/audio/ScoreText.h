#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading the words and numbers of a score line.
namespace audio {

// A mistake in a score; the parser adds the line it was found on.
class ScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits on blanks; a word starting with '#' ends the line (so c#4 stays a note).
std::vector<std::string_view> SplitWords(std::string_view line);

// "a,b,c" into its pieces, empty ones kept (so a stray comma is an error).
std::vector<std::string_view> SplitCommas(std::string_view text);

// A plain decimal number; anything else is a ScoreError naming `what`.
double ParseNumber(std::string_view text, std::string_view what);
double ParseNumberIn(std::string_view text, std::string_view what, double low, double high);
int ParseWholeIn(std::string_view text, std::string_view what, int low, int high);

// A note length in beats: "2", "0.5" or "1/3".
double ParseBeats(std::string_view text);

// "key=value"; a word without '=' is a ScoreError.
std::pair<std::string_view, std::string_view> SplitSetting(std::string_view word);

std::string Quoted(std::string_view text);

}  // namespace audio
