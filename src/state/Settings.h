#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/Kit.h"
#include "state/Assist.h"
#include "text/Language.h"

// The player's display, sound and language choices and his last difficulty, kept in settings.ini in the save
// folder: "key = value" lines under a version line. Every value is read on
// its own; one that is missing, damaged or out of range keeps its default.
struct Settings {
    static constexpr const char* FileName = "settings.ini";
    static constexpr int Version = 1;

    DisplayMode display;
    bool smooth = false;
    int musicVolume = MaxVolume;
    int effectsVolume = MaxVolume;
    bool pauseOnFocusLoss = true;
    // None until the game first starts, when the locale chooses it.
    std::optional<Language> language;
    Assist assist = {};
    // The difficulty last chosen (0 EASY, 1 HARD), offered first next time.
    int difficulty = 0;

    bool operator==(const Settings&) const = default;
};

Settings ParseSettings(std::string_view text);
std::string FormatSettings(const Settings& settings);

// Defaults when the file is missing or unreadable.
Settings LoadSettings();
// Atomic, like the other player files; false (the old file kept) on failure.
bool SaveSettings(const Settings& settings);

// The display to keep once the player has changed the one in force from
// `before` to `after` (F11, the options screen): the parts he changed, the
// saved ones for the rest. A part this run took from the command line thus
// never reaches the file unless the player changes it.
DisplayMode ChangedDisplay(DisplayMode saved, DisplayMode before, DisplayMode after);
// Writes such a change over the file's display, every other value as it is.
bool SaveDisplayChange(DisplayMode before, DisplayMode after);

// Hands the display and sound choices to the kit, and puts the assist in force.
void ApplySettings(const Settings& settings);
