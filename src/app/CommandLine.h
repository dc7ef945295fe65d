#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "text/Language.h"

// What the command line asks for. A display or language choice holds for this
// run only; the one in settings.ini stays until the player changes it in the game.
struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Play;
    std::optional<DisplayMode> display;
    std::optional<Language> language;
    std::string problem;  // Refuse only: what was wrong, for the player
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();
std::string VersionText();
