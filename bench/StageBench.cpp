/*
 * Times one play frame of Stage on the headless kit, in a scratch folder that holds only the
 * crowded area and its images. The kit is installed and the files are written before the Stage is
 * built, and the Save singleton is pointed at that area first, so the Stage loads it. After the
 * loop, one more draw gives the number of draws in a single frame, and a player who left play
 * marks the run as an error.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchArea.h"
#include "BenchPng.h"
#include "app/ISceneChanger.h"
#include "kit/Kit.h"
#include "kit/headless/HeadlessKit.h"
#include "stage/Stage.h"
#include "state/Save.h"

namespace {

// Drops every scene request, so the stage stays in place however the frame goes.
class NoSceneChange : public ISceneChanger {
public:
    void ChangeScene(SceneId) override {}
};

// Stage 2, area (0, 0): the crowded area, with every image present so that
// each draw is a recorded one.
void WriteBusyArea() {
    // Each loop step copies the literal into a std::string so it can be joined with "+".
    for (const std::string name : {"back2", "waterblock", "speak", "exclamation", "gate1", "gate2", "gate3"}) {
        WriteBenchPng("data/img/" + name + ".png", 60, 60);
    }
    WriteBenchPng("data/img/mapchip2.png", 44 * 60, 60);
    WriteBenchPng("data/img/obj2.png", 240, 60);
    WriteBenchPng("data/img/plant2.png", 180, 60);
    // "200" is stage 2, row 0, column 0, matching the Save fields set below.
    WriteCrowdedArea("200", {1});
}

void BM_StagePlayFrame(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "verdelune-stage-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    auto backend = std::make_unique<HeadlessKit>();
    // The reference is taken before ownership moves, so the recorded draws can still be read.
    HeadlessKit& headless = *backend;
    InstallKit(std::move(backend));
    WriteBusyArea();
    Save& save = Save::GetInstance();
    save.stage = 2;
    save.areaRow = 0;
    save.areaColumn = 0;
    NoSceneChange changer;
    {
        Stage stage(&changer);
        for (auto _ : state) {
            ++stage.frameCounter;
            stage.speakMarker = false;
            stage.gateMarker = false;
            stage.UpdatePlay();
            stage.Draw();
            // Clearing drops the draws recorded so far, so they do not pile up over iterations.
            headless.ClearScreen();
        }
        stage.Draw();
        state.counters["draws"] = static_cast<double>(headless.draws().size());
        if (stage.playState != PlayState::Play) state.SkipWithError("the player left play");
    }
    // The block has already destroyed the Stage, so nothing holds files in the folder when it is
    // removed.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StagePlayFrame);

}  // namespace
