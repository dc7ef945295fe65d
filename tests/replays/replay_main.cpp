// Plays a replay on the game headless and prints where the player is once a
// second, for writing and repairing routes.
//   verdelune_replay [--every N] <script.replay> [<data folder>]
// The data folder defaults to VERDELUNE_DATA_DIR, then ./data; --every N
// prints every N frames instead of every 60.
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "ReplayRunner.h"

int main(int argc, char** argv) {
    int every = 60;
    int first = 1;
    if (argc > 3 && std::string(argv[1]) == "--every") {
        every = std::max(1, std::atoi(argv[2]));
        first = 3;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: verdelune_replay [--every N] <script.replay> [<data folder>]\n");
        return 2;
    }
    replay::Options options;
    const char* fromEnvironment = std::getenv("VERDELUNE_DATA_DIR");
    options.dataDir = argc > first + 1 ? argv[first + 1] : fromEnvironment != nullptr ? fromEnvironment : "data";
    options.every = every;
    options.report = [](int frame, const replay::GameView& view) {
        std::printf("%6d  %s\n", frame, view.Describe().c_str());
    };
    const replay::Outcome outcome = replay::Run(replay::Load(argv[first]), options);
    std::printf("%6d  %s\n", outcome.frames, outcome.last.Describe().c_str());
    if (!outcome.passed) {
        std::printf("FAILED %s\n", outcome.failure.c_str());
        return 1;
    }
    std::printf("passed in %d frames\n", outcome.frames);
    return 0;
}
