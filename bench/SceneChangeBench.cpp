#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BenchPng.h"
#include "app/SceneMgr.h"
#include "kit/headless/HeadlessKit.h"

namespace {

// Asks for a new scene on every update it gets, so the manager runs one
// transition after another.
class RestlessScene : public BaseScene {
public:
    using BaseScene::BaseScene;
    void Update() override { changer_->ChangeScene(SceneId::Game); }
    void Draw() override {}
};

// The transition image, 54 x 104.
void WriteTransitionImage(const std::filesystem::path& folder) {
    WriteBenchPng((folder / "data/img/displaychange.png").string(), 54, 104);
}

// One whole scene change: 55 frames of update and draw, the lattice on 54 of them.
void BM_SceneChange(benchmark::State& state) {
    const auto previous = std::filesystem::current_path();
    const auto folder = std::filesystem::temp_directory_path() / "verdelune-bench-scene-change";
    WriteTransitionImage(folder);
    std::filesystem::current_path(folder);
    InstallKit(std::make_unique<HeadlessKit>());
    {
        SceneMgr scenes([](SceneId, ISceneChanger* changer) {
            return std::make_unique<RestlessScene>(changer);
        });
        for (auto _ : state) {
            for (int frame = 0; frame <= 54; ++frame) {
                kit().ClearScreen();
                scenes.Update();
                scenes.Draw();
            }
        }
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SceneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
