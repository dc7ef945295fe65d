// The frame clock at each game speed, on the real kit's clock: a block of 60
// frames takes 1000 x 100 / share ms (1000 ms at full speed, 2000 ms at
// half). One block an iteration, timed on the wall clock; the frames do no
// work, so what is measured is the pacing alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/FramePacer.h"
#include "kit/sdl/SdlKit.h"
#include "state/Assist.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_GameSpeedBlock(benchmark::State& state) {
    const int speed = static_cast<int>(state.range(0));
    InstallKit(std::make_unique<SdlKit>());  // its clock only: the kit is never started
    SetAssist({speed, false, false});
    FramePacer pacer;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (int frame = 0; frame < FramePacer::BlockFrames; ++frame) {
            pacer.StartFrame();
            pacer.WaitForSlot();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["target_ms"] = 1000.0 * Assist::FullSpeed / speed;
    SetAssist({});
}
BENCHMARK(BM_GameSpeedBlock)
    ->Arg(100)->Arg(90)->Arg(80)->Arg(70)->Arg(60)->Arg(50)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
