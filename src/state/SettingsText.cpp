/*
 * Turns settings text into a Settings struct and back. ParseSettings splits the text at newlines,
 * skips lines without '=', and trims the key and the value. It then passes them to ReadLine, which
 * sends each known key to a reader. A reader writes its field only when the value parses and lies
 * in range. Unknown keys fall through to the assist reader and are dropped there. FormatSettings
 * writes the version, display and sound lines, then the assist lines, the language when one is
 * set, and the difficulty name.
 */
#include <charconv>
#include <cstdio>

#include "state/Settings.h"

namespace {

// Strips spaces, tabs and carriage returns from both ends, so CRLF files read like LF ones; an
// all-blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The whole text as a number from `low` to `high`; anything else is no value.
bool ReadNumber(std::string_view text, int low, int high, int& number) {
    int value = 0;
    // from_chars takes a leading minus but no plus or blanks, and reports an error for a number
    // beyond int; the end check rejects trailing text such as "3x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
        return false;
    }
    number = value;
    return true;
}

bool ReadSwitch(std::string_view text, bool& on) {
    int value = 0;
    // Only 0 and 1 pass, so any other value keeps the field as it was.
    if (!ReadNumber(text, 0, 1, value)) return false;
    on = value == 1;
    return true;
}

// The speed only as one of the offered shares.
void ReadSpeed(std::string_view text, int& percent) {
    int value = 0;
    // The bounds are the last offered share and full speed; within them, only a value equal to one
    // of the offered shares is taken.
    if (!ReadNumber(text, Assist::SpeedPercents.back(), Assist::FullSpeed, value)) return;
    for (const int offered : Assist::SpeedPercents) {
        if (value == offered) percent = value;
    }
}

void ReadAssistLine(std::string_view key, std::string_view value, Assist& assist) {
    if (key == "assist_speed") {
        ReadSpeed(value, assist.speedPercent);
    } else if (key == "assist_no_deaths") {
        ReadSwitch(value, assist.noDeaths);
    } else if (key == "assist_unlimited_uses") {
        ReadSwitch(value, assist.unlimitedUses);
    }
}

// Uses the same key names that ReadAssistLine matches.
std::string AssistLines(const Assist& assist) {
    char text[128];
    std::snprintf(text, sizeof text,
                  "assist_speed = %d\n"
                  "assist_no_deaths = %d\n"
                  "assist_unlimited_uses = %d\n",
                  assist.speedPercent, assist.noDeaths ? 1 : 0, assist.unlimitedUses ? 1 : 0);
    return text;
}

constexpr std::string_view DifficultyNames[] = {"easy", "hard"};

// Matches only the exact lower-case names, so "Hard" or "1" keeps the difficulty as it was.
void ReadDifficulty(std::string_view text, int& difficulty) {
    for (int level = 0; level < 2; ++level) {
        if (text == DifficultyNames[level]) difficulty = level;
    }
}

// Keys match exactly after trimming; a key repeated in the file ends with the last value that
// reads, since each reader overwrites its field.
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
        // An unknown code leaves the language unset, or as an earlier line set it.
        if (const auto language = LanguageOfCode(value)) settings.language = language;
    } else if (key == "difficulty") {
        ReadDifficulty(value, settings.difficulty);
    } else {
        ReadAssistLine(key, value, settings.assist);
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
        // The last line needs no newline: when find gives npos, the line is the rest of the text,
        // and the text becomes empty, ending the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        // The version line also comes through here; ReadLine has no case for it, so it reaches
        // ReadAssistLine and is ignored.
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
    std::string formatted = std::string(text) + AssistLines(settings.assist);
    // No language line is written before the locale has chosen one, so the next read leaves it
    // unset as well.
    if (settings.language) {
        formatted += std::string("language = ") + LanguageCode(*settings.language) + "\n";
    }
    formatted += "difficulty = ";
    // Any difficulty other than 1 is written as easy, so a stray value reads back as 0.
    formatted += DifficultyNames[settings.difficulty == 1 ? 1 : 0];
    formatted += "\n";
    return formatted;
}
