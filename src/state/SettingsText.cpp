#include <charconv>
#include <cstdio>

#include "state/Settings.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The whole text as a number from `low` to `high`; anything else is no value.
bool ReadNumber(std::string_view text, int low, int high, int& number) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
        return false;
    }
    number = value;
    return true;
}

bool ReadSwitch(std::string_view text, bool& on) {
    int value = 0;
    if (!ReadNumber(text, 0, 1, value)) return false;
    on = value == 1;
    return true;
}

constexpr std::string_view DifficultyNames[] = {"easy", "hard"};

void ReadDifficulty(std::string_view text, int& difficulty) {
    for (int level = 0; level < 2; ++level) {
        if (text == DifficultyNames[level]) difficulty = level;
    }
}

void ReadLine(std::string_view key, std::string_view value, Settings& settings) {
    if (key == "fullscreen") {
        ReadSwitch(value, settings.display.fullscreen);
    } else if (key == "window_scale") {
        ReadNumber(value, 1, MaxWindowScale, settings.display.windowScale);
    } else if (key == "smooth_scaling") {
        ReadSwitch(value, settings.smooth);
    } else if (key == "music_volume") {
        ReadNumber(value, 0, MaxVolume, settings.musicVolume);
    } else if (key == "effects_volume") {
        ReadNumber(value, 0, MaxVolume, settings.effectsVolume);
    } else if (key == "pause_on_focus_loss") {
        ReadSwitch(value, settings.pauseOnFocusLoss);
    } else if (key == "language") {
        if (const auto language = LanguageOfCode(value)) settings.language = language;
    } else if (key == "difficulty") {
        ReadDifficulty(value, settings.difficulty);
    }
}

}  // namespace

// The version line is written for later formats to recognise this one; every
// key keeps its meaning, so the values are read whatever version it names.
Settings ParseSettings(std::string_view text) {
    Settings settings;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        ReadLine(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), settings);
    }
    return settings;
}

std::string FormatSettings(const Settings& settings) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "version = %d\n"
                  "fullscreen = %d\n"
                  "window_scale = %d\n"
                  "smooth_scaling = %d\n"
                  "music_volume = %d\n"
                  "effects_volume = %d\n"
                  "pause_on_focus_loss = %d\n",
                  Settings::Version, settings.display.fullscreen ? 1 : 0, settings.display.windowScale,
                  settings.smooth ? 1 : 0, settings.musicVolume, settings.effectsVolume,
                  settings.pauseOnFocusLoss ? 1 : 0);
    std::string formatted = text;
    if (settings.language) {
        formatted += std::string("language = ") + LanguageCode(*settings.language) + "\n";
    }
    formatted += "difficulty = ";
    formatted += DifficultyNames[settings.difficulty == 1 ? 1 : 0];
    formatted += "\n";
    return formatted;
}
