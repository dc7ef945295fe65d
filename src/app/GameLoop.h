#pragma once

#include <optional>

#include "app/CommandLine.h"
#include "app/SceneFactory.h"
#include "kit/Kit.h"
#include "text/Language.h"

class SceneMgr;

// The whole run on the installed kit: set-up with the player's settings (the
// display and language given, if any, instead of theirs), the frame loop until
// the window closes, shut-down. Returns the exit code: 0, or 1 when no
// display could be opened.
int RunGame(const SceneFactory& factory = MakeScene, DisplayChoice display = {},
            std::optional<Language> language = {});

// Runs frames until the window is closed or the kit fails.
void RunFrames(SceneMgr& scenes);
