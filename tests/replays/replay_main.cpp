// Plays a replay on the game headless and prints where the player is once a
// second, for writing and repairing routes.
//   verdelune_replay <script.replay> [<data folder>]
// The data folder defaults to VERDELUNE_DATA_DIR, then ./data.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ReplayRunner.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: verdelune_replay <script.replay> [<data folder>]\n");
        return 2;
    }
    replay::Options options;
    const char* fromEnvironment = std::getenv("VERDELUNE_DATA_DIR");
    options.dataDir = argc > 2 ? argv[2] : fromEnvironment != nullptr ? fromEnvironment : "data";
    options.everySecond = [](int frame, const replay::GameView& view) {
        std::printf("%6d  %s\n", frame, view.Describe().c_str());
    };
    const replay::Outcome outcome = replay::Run(replay::Load(argv[1]), options);
    std::printf("%6d  %s\n", outcome.frames, outcome.last.Describe().c_str());
    if (!outcome.passed) {
        std::printf("FAILED %s\n", outcome.failure.c_str());
        return 1;
    }
    std::printf("passed in %d frames\n", outcome.frames);
    return 0;
}
