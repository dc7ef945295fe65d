#pragma once

#include <functional>
#include <string>

#include "GameView.h"
#include "kit/headless/HeadlessKit.h"
#include "ReplayScript.h"
#include "state/Assist.h"
#include "text/Language.h"

// Runs a replay on the real game: the scene manager's frame loop on the
// headless kit, from the title scene, with the real data folder, in a fresh
// working folder (so no save or key file is found at the start).
namespace replay {

struct Outcome {
    bool passed = false;
    int frames = 0;
    std::string failure;
    GameView last;
};

struct Options {
    std::string dataDir;  // the built data/ folder
    Language language = Language::Japanese;
    Assist assist;  // in force from the first frame
    // Called every `every` frames with the frame number and the game's state.
    int every = 60;
    std::function<void(int, const GameView&)> report;
    // Called before every frame with the frames played so far, the game's
    // state and the kit holding the last frame's draws and sounds; false ends
    // the run there.
    std::function<bool(int, const GameView&, const HeadlessKit&)> watch;
    // A working folder already laid out (with its data/), used as it is and
    // left in place; by default a fresh one is made and removed.
    std::string workDir;
};

Outcome Run(const Script& script, const Options& options);

}  // namespace replay
