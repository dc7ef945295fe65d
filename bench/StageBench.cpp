#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BenchPng.h"
#include "app/ISceneChanger.h"
#include "kit/Kit.h"
#include "kit/headless/HeadlessKit.h"
#include "stage/Stage.h"
#include "state/Save.h"

namespace {

class NoSceneChange : public ISceneChanger {
public:
    void ChangeScene(SceneId) override {}
};

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Stage 2, area (0, 0): a floor, half the area in plant beds and water, 20
// flyers, 6 gates and 4 characters, with every image present so that each
// draw is a recorded one.
void WriteBusyArea() {
    for (const std::string name : {"back2", "waterblock", "speak", "exclamation", "gate1", "gate2", "gate3"}) {
        WriteBenchPng("data/img/" + name + ".png", 60, 60);
    }
    WriteBenchPng("data/img/mapchip2.png", 44 * 60, 60);
    WriteBenchPng("data/img/obj2.png", 240, 60);
    WriteBenchPng("data/img/plant2.png", 180, 60);
    std::string area = "900 1050\r\n";
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 30; ++column) {
            const int code = row == 18 ? 2 : row > 18 ? 4 : (row + column) % 3 == 0 ? 20 : (row + column) % 3;
            area += std::to_string(code) + ",";
        }
        area += "\r\n";
    }
    Write("data/stg/1/area200.dat", area);
    std::string objects;
    for (int i = 0; i < 20; ++i) objects += std::to_string(90 * i) + "," + std::to_string(60 * (i % 6)) + "," + std::to_string(7 * i) + "\r\n";
    Write("data/obj/1/object200.dat", objects);
    std::string gates;
    for (int i = 0; i < 6; ++i) gates += "0," + std::to_string(300 * i) + ",840,2,0,0\r\n";
    Write("data/arc/architecture200.dat", gates);
    Write("data/chr/chara200.dat", "10,600,1080,0\r\n11,700,1080,1\r\n12,1100,1080,0\r\n13,1300,1080,1\r\n");
}

void BM_StagePlayFrame(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "verdelune-stage-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    auto backend = std::make_unique<HeadlessKit>();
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
            headless.ClearScreen();
        }
        stage.Draw();
        state.counters["draws"] = static_cast<double>(headless.draws().size());
        if (stage.playState != PlayState::Play) state.SkipWithError("the player left play");
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StagePlayFrame);

}  // namespace
