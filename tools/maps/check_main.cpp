// Checks the compiled world in <data folder>/.. : every file readable by the
// game, every area joined and reachable as the story needs.
//   world_check <folder holding data/> [--story]
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "WorldCheck.h"
#include "QuietKit.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: world_check <folder holding data/> [--story]\n";
        return 2;
    }
    std::error_code failed;
    std::filesystem::current_path(argv[1], failed);
    if (failed) {
        std::cerr << argv[1] << ": " << failed.message() << '\n';
        return 2;
    }
    // The moving objects and the trial player play sounds.
    InstallKit(std::make_unique<QuietKit>());
    const bool showStory = argc > 2 && std::string(argv[2]) == "--story";
    const world_check::Checked checked = world_check::CheckAll();
    if (showStory) {
        for (const std::string& step : checked.steps) std::cout << step << '\n';
    }
    for (const std::string& error : checked.errors) std::cerr << "world: " << error << '\n';
    return checked.errors.empty() ? 0 : 1;
}
