// Checks the compiled world in <data folder>/.. : every file readable by the
// game, every area joined and reachable as the story needs.
//   world_check <folder holding data/> [--story]
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "StoryChain.h"
#include "WorldData.h"
#include "WorldRules.h"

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
    const bool showStory = argc > 2 && std::string(argv[2]) == "--story";
    std::vector<std::string> errors;
    std::vector<std::string> steps;
    const world_data::World world = world_data::Load(errors);
    world_rules::CheckAreas(world, errors);
    world_rules::CheckEnding(world, errors);
    story_chain::Follow(world, steps, errors);
    if (showStory) {
        for (const std::string& step : steps) std::cout << step << '\n';
    }
    for (const std::string& error : errors) std::cerr << "world: " << error << '\n';
    return errors.empty() ? 0 : 1;
}
