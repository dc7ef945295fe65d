#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "QuietKit.h"
#include "WorldCheck.h"
#include "kit/Kit.h"

namespace {

// The whole check of the built world, as every build runs it: the routes of
// both difficulties tried with the game's own player.
void BM_WorldCheck(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(VERDELUNE_DATA_DIR).parent_path());
    InstallKit(std::make_unique<QuietKit>());
    std::size_t errors = 0;
    for (auto _ : state) {
        const world_check::Checked checked = world_check::CheckAll();
        errors = checked.errors.size();
        benchmark::DoNotOptimize(errors);
    }
    state.counters["errors"] = static_cast<double>(errors);
    std::filesystem::current_path(previous);
}
BENCHMARK(BM_WorldCheck)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
