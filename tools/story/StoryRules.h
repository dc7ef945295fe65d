#pragma once

#include <string>
#include <vector>

#include "Diagnostic.h"
#include "Script.h"

// Rules across the scripts: every name is one the game forms, no talk can
// lower the story's progress, the ending moves nothing, and with wholeStory
// every script the game can pick is there (sourceDir names where it belongs).
void CheckStory(const std::vector<Script>& scripts, bool wholeStory, const std::string& sourceDir,
                Diagnostics& diagnostics);
