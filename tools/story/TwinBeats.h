#pragma once

#include <vector>

#include "Diagnostic.h"
#include "Script.h"

// A translated script tells the same story as its Japanese twin: the same
// effects and progress values in the same order, whatever its pages say. A
// translation without a twin is refused too: nothing in the game plays it.
void CheckTwinBeats(const std::vector<Script>& scripts, const std::vector<Script>& twins,
                    Diagnostics& diagnostics);
