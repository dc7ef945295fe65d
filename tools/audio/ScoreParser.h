#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Score.h"

namespace audio {

// A score, or the first problem found in it as "line N: what is wrong".
struct ParseResult {
    std::optional<Score> score;
    std::string error;
};

ParseResult ParseScore(std::string_view text);

}  // namespace audio
