#pragma once

#include <string>

// Decides, once at start-up, where the data and the player's files are:
// - data: VERDELUNE_DATA_DIR when set; else data/ beside the executable (a
//   build folder or a portable copy); else the installed data folder;
// - the player's files: beside that data/ when it is the one beside the
//   executable and the folder can be written; else the user's data folder
//   ($XDG_DATA_HOME/verdelune, by default ~/.local/share/verdelune).
struct PlaceInputs {
    std::string executableFolder;  // empty when unknown
    std::string dataOverride;      // VERDELUNE_DATA_DIR
    std::string installedData;     // fixed when the game is configured
    std::string xdgDataHome;
    std::string home;
};

struct Places {
    std::string dataFolder;
    std::string saveFolder;
};

Places FindPlaces(const PlaceInputs& inputs);

// The inputs of this process: its executable, its environment, its user.
PlaceInputs ThisProcessInputs();
