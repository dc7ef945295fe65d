#pragma once

#include <string>

#include "Script.h"

// The script file as the game reads it: a command code line, then the lines
// the command takes, each ended by CR LF.
std::string ScriptBytes(const Script& script);
