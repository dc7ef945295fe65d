#pragma once

#include <functional>
#include <string>

#include "GameView.h"
#include "ReplayScript.h"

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
    // Called every `every` frames with the frame number and the game's state.
    int every = 60;
    std::function<void(int, const GameView&)> report;
};

Outcome Run(const Script& script, const Options& options);

}  // namespace replay
