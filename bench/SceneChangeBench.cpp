#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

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

// The transition image as HeadlessKit sees it: a PNG header of 54 x 104.
void WriteTransitionImage(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "data/img");
    const unsigned char header[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    54,   0, 0, 0, 104};
    std::ofstream(folder / "data/img/displaychange.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(header), sizeof header);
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
