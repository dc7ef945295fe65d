#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "text/Language.h"

// A display asked for one run: each part given replaces the saved one for
// that run; a part not given (the window scale under --fullscreen) keeps it.
struct DisplayChoice {
    std::optional<bool> fullscreen;
    std::optional<int> windowScale;

    bool operator==(const DisplayChoice&) const = default;
    DisplayMode Over(DisplayMode saved) const;
};

// What the command line asks for. A display or language choice holds for this
// run only; the one in settings.ini stays until the player changes it in the game.
struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Play;
    DisplayChoice display;
    std::optional<Language> language;
    std::string problem;  // Refuse only: what was wrong, for the player
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();
std::string VersionText();
