/*
 * Parses the arguments. It prints help or the version, refuses bad arguments with exit code 2, or
 * finds the data and save folders, opens player storage, installs the SDL kit and runs the game.
 */
#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "kit/Kit.h"
#include "kit/PlaceFinder.h"
#include "kit/PlayerStorage.h"
#include "kit/Places.h"
#include "kit/sdl/SdlKit.h"

int main(int argc, char** argv) {
    const CommandLine line = ParseCommandLine({argv + 1, argv + argc});
    switch (line.action) {
        case CommandLine::Action::ShowHelp:
            std::fputs(UsageText().c_str(), stdout);
            return 0;
        case CommandLine::Action::ShowVersion:
            std::fputs(VersionText().c_str(), stdout);
            return 0;
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "verdelune: %s\n\n%s", line.problem.c_str(), UsageText().c_str());
            return 2;
        case CommandLine::Action::Play:
            break;
    }
    const Places places = FindPlaces(ThisProcessInputs());
    SetPlaces(places.dataFolder, places.saveFolder);
    // Storage opens before the game runs, so saved files are in place before anything reads them.
    OpenPlayerStorage(places.saveFolder);
    InstallKit(std::make_unique<SdlKit>());
    return RunGame(MakeScene, line.display, line.language);
}
