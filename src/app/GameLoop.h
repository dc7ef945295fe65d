#pragma once

#include "app/SceneFactory.h"

class SceneMgr;

// The whole run on the installed kit: set-up, the frame loop until the window
// closes, shut-down. Returns the exit code, 0 in every case.
int RunGame(const SceneFactory& factory = MakeScene);

// Runs frames until the window is closed or the kit fails.
void RunFrames(SceneMgr& scenes);
