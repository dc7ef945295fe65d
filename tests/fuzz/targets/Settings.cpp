// Reading any settings.ini: every value in its range, and what is written
// back from it reads as the same settings.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "state/Settings.h"

namespace {
constexpr std::size_t MaxInput = 4096;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > MaxInput) return 0;
    const Settings read = ParseSettings(AsBytes(data, size));
    Check(read.display.windowScale >= 1 && read.display.windowScale <= MaxWindowScale,
          "the window scale is one the game offers");
    Check(read.musicVolume >= 0 && read.musicVolume <= MaxVolume, "the music volume is in range");
    Check(read.effectsVolume >= 0 && read.effectsVolume <= MaxVolume, "the effects volume is in range");
    const auto& speeds = Assist::SpeedPercents;
    Check(std::find(speeds.begin(), speeds.end(), read.assist.speedPercent) != speeds.end(),
          "the game speed is one the game offers");
    Check(ParseSettings(FormatSettings(read)) == read, "written settings read back the same");
    return 0;
}
