#pragma once

#include "kit/headless/HeadlessKit.h"

// Puts the process back where the game starts: a new HeadlessKit installed as
// the kit and the process-wide singletons at their values on creation (the
// key mapping reread from the working folder). Tests and fuzz targets call it
// before each case so nothing leaks from one case into the next.
HeadlessKit& StartFreshGame();
