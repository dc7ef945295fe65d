// The real backend's drawing, on SDL's software renderer without a display.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "BenchPng.h"
#include "kit/sdl/SdlKit.h"

namespace {

// A started kit in a scratch folder (the kit locks the folder it starts in).
class BenchKit {
public:
    BenchKit() : previous_(std::filesystem::current_path()) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        folder_ = std::filesystem::temp_directory_path() /
                  ("kitbench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
        kit.SetClearColor(255, 255, 255);
        started = kit.Start() == 0;
        kit.SetFont("Meiryo", 16, true);
    }
    ~BenchKit() {
        kit.End();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    SdlKit kit;
    bool started = false;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// A 60 x 60 sprite without see-through parts.
int LoadSprite(Kit& kit) {
    WriteBenchPng("sprite.png", 60, 60);
    return kit.LoadImage("sprite.png");
}

const std::string Line = "以前のセーブデータがある場合は消えてしまいます";

void BM_TextEdgeCached(benchmark::State& state) {
    BenchKit bench;
    if (!bench.started) return state.SkipWithError("no kit");
    for (auto _ : state) {
        bench.kit.DrawTextEdge(20, 20, 0xFFFFFF, 0x000000, Line);
    }
}
BENCHMARK(BM_TextEdgeCached);

// Every text new: what each draw would cost without the cache.
void BM_TextEdgeRendered(benchmark::State& state) {
    BenchKit bench;
    if (!bench.started) return state.SkipWithError("no kit");
    int serial = 0;
    for (auto _ : state) {
        bench.kit.DrawTextEdge(20, 20, 0xFFFFFF, 0x000000, Line + std::to_string(serial++));
    }
}
BENCHMARK(BM_TextEdgeRendered);

// A busy frame: 300 blended sprites, 20 rotated, 20 edged lines of text.
void BM_BusyFrame(benchmark::State& state) {
    BenchKit bench;
    if (!bench.started) return state.SkipWithError("no kit");
    Kit& kit = bench.kit;
    const int sprite = LoadSprite(kit);
    for (auto _ : state) {
        kit.ClearScreen();
        for (int i = 0; i < 300; ++i) kit.DrawImage(i * 37 % 760, i * 53 % 560, sprite, true);
        for (int i = 0; i < 20; ++i) kit.DrawRotated(400, 300, 1.0 + i * 0.1, i * 0.3, sprite, true);
        for (int i = 0; i < 20; ++i) kit.DrawTextEdge(20, 20 + i * 24, 0xFFFFFF, 0, Line);
        kit.Flip();
    }
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
