// Checks the compiled world in <data folder>/.. : every file readable by the
// game, every area joined and reachable as the story needs, every shard
// within reach.
//   world_check <folder holding data/> [--story] [--heights] [--shards]
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "WorldCheck.h"
#include "QuietKit.h"

namespace {

void Print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) std::cout << line << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    const std::set<std::string> known{"--story", "--heights", "--shards"};
    std::set<std::string> shown;
    for (int i = 2; i < argc; ++i) shown.insert(argv[i]);
    const bool usable = argc >= 2 && std::all_of(shown.begin(), shown.end(), [&](const std::string& option) {
                            return known.count(option) > 0;
                        });
    if (!usable) {
        std::cerr << "usage: world_check <folder holding data/> [--story] [--heights] [--shards]\n";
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
    const world_check::Checked checked = world_check::CheckAll();
    if (shown.count("--story")) Print(checked.steps);
    if (shown.count("--heights")) Print(checked.heights);
    if (shown.count("--shards")) Print(checked.shards);
    for (const std::string& error : checked.errors) std::cerr << "world: " << error << '\n';
    for (const std::string& fault : checked.design) std::cerr << "world: " << fault << '\n';
    return checked.errors.empty() && checked.design.empty() ? 0 : 1;
}
