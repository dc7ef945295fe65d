#pragma once

#include <memory>

#include "kit/headless/HeadlessKit.h"

// Puts the process back where the game starts: `kit` (a plain HeadlessKit
// unless the caller brings one of its own) installed as the kit, the places
// back at data/ and the working folder, the language Japanese, every assist
// off, and the process-wide singletons at their values on creation (the key
// mapping reread from the working folder).
// Tests, replays and fuzz targets call it before each case so nothing leaks
// from one case into the next.
HeadlessKit& StartFreshGame(std::unique_ptr<HeadlessKit> kit = std::make_unique<HeadlessKit>());
