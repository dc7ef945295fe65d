#pragma once

#include <string_view>

#include "Score.h"

// The name=value settings of instruments and of the shared effects.
namespace audio {

Wave ParseWave(std::string_view name);
void ApplySetting(Instrument& instrument, std::string_view key, std::string_view value);
void ApplySetting(ReverbSettings& reverb, std::string_view key, std::string_view value);
void ApplySetting(DelaySettings& delay, std::string_view key, std::string_view value);

}  // namespace audio
