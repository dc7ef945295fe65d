#pragma once

#include <string>
#include <vector>

#include "ReplayScript.h"

// Plays a route with one file of a data folder damaged at a time (missing,
// empty, cut in half, bytes flipped), each run in a forked copy of the game
// taken just before the frame that first opens the file. A run plays a window
// of frames from there, or less when the route no longer fits the game (the
// game went on another way). Each run must not crash or hang, never draw a
// picture or play a sound that cannot have loaded, hold the player at the edge
// of an area whose file is broken, and leave a save that loads with its fields
// in range.
namespace replay {

struct SweepOptions {
    std::string dataDir;  // the built data/
    std::string folder;   // a folder of it: "img", "stg" ...
    // A file is swept on the first of these routes that opens it.
    std::vector<const Script*> routes;
    int window = 1800;
    bool sample = false;  // one file per damage instead of every file
    int timeoutSeconds = 300;
};

struct SweepReport {
    int runs = 0;
    int diverged = 0;                   // runs whose route stopped fitting
    std::vector<std::string> unread;    // files no route opens
    std::vector<std::string> failures;  // "file damage: what went wrong"
};

SweepReport Sweep(const SweepOptions& options);

}  // namespace replay
