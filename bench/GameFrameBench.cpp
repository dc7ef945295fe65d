// The busiest frames of the game, update and draw, on both backends: the
// headless kit (logic and recording) and the SDL kit with the renderer the game
// picks for the machine (the software renderer without a GPU). Without a
// display, SDL's dummy video driver stands in for the window.
//
// Arguments: stage (0 to 4), backend (0 headless, 1 SDL).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/ISceneChanger.h"
#include "app/SceneTransition.h"
#include "app/Scene_Game.h"
#include "kit/Kit.h"
#include "kit/headless/HeadlessKit.h"
#include "kit/sdl/SdlKit.h"
#include "state/Save.h"

namespace {

namespace fs = std::filesystem;

class NoSceneChange : public ISceneChanger {
public:
    void ChangeScene(SceneId) override {}
};

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Area (0, 0) of `stage`, as full as areas get: a floor, plant beds and water
// over half the area, 20 objects, 6 gates and 4 characters around the start.
void WriteBusyArea(int stage) {
    const std::string digits = std::to_string(stage) + "00";
    std::string area = "900 1050\r\n";
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 30; ++column) {
            const int code = row == 18 ? 2 : row > 18 ? 4 : (row + column) % 3 == 0 ? 20 : (row + column) % 3;
            area += std::to_string(code) + ",";
        }
        area += "\r\n";
    }
    std::string objects;
    for (int i = 0; i < 20; ++i) {
        objects += std::to_string(90 * i) + "," + std::to_string(60 * (i % 6)) + "," + std::to_string(7 * i) + "\r\n";
    }
    std::string gates;
    for (int i = 0; i < 6; ++i) gates += "0," + std::to_string(300 * i) + ",840,2,0,0\r\n";
    for (const int difficulty : {0, 1}) {
        Write("data/stg/" + std::to_string(difficulty) + "/area" + digits + ".dat", area);
        Write("data/obj/" + std::to_string(difficulty) + "/object" + digits + ".dat", objects);
    }
    Write("data/arc/architecture" + digits + ".dat", gates);
    Write("data/chr/chara" + digits + ".dat", "10,600,1080,0\r\n11,700,1080,1\r\n12,1100,1080,0\r\n13,1300,1080,1\r\n");
}

// A scratch folder holding the built images, sounds and scripts and the busy
// areas; the current folder while it lives (the SDL kit locks it).
class BenchData {
public:
    BenchData() : previous_(fs::current_path()) {
        folder_ = fs::temp_directory_path() / ("verdelune-frame-bench-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "data");
        for (const char* part : {"img", "se", "bgm", "cnv"}) {
            fs::create_directory_symlink(fs::path(VERDELUNE_DATA_DIR) / part, folder_ / "data" / part);
        }
        fs::current_path(folder_);
        for (int stage = 0; stage <= 4; ++stage) WriteBusyArea(stage);
    }
    ~BenchData() {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }
    BenchData(const BenchData&) = delete;
    BenchData& operator=(const BenchData&) = delete;

private:
    fs::path previous_;
    fs::path folder_;
};

// Installs and starts the backend the benchmark asks for; ends it after.
class BenchKit {
public:
    explicit BenchKit(bool sdl) {
        if (sdl) {
            if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            InstallKit(std::make_unique<SdlKit>());
        } else {
            InstallKit(std::make_unique<HeadlessKit>());
        }
        kit().SetClearColor(255, 255, 255);
        started = kit().Start() == 0;
        kit().SetFont("Meiryo", 16, true);
    }
    ~BenchKit() { kit().End(); }
    BenchKit(const BenchKit&) = delete;
    BenchKit& operator=(const BenchKit&) = delete;

    bool started = false;
};

// A game scene in the busy area of the benchmark's stage, its player standing
// on the floor among the objects.
struct BusyGame {
    explicit BusyGame(int stage) : save(Save::GetInstance()) {
        save.stage = stage;
        save.areaRow = 0;
        save.areaColumn = 0;
        save.progress = 2 * stage;
        game = std::make_unique<Scene_Game>(&changer);
    }

    // One frame as the loop runs it: clear, update, draw, present.
    void Frame() {
        kit().ClearScreen();
        game->Update();
        game->Draw();
        kit().Flip();
    }

    // Back to play when an object killed the player, so every frame is a busy one.
    void KeepPlaying() {
        Stage& stage = game->stage();
        if (stage.playState == PlayState::Play) return;
        stage.playState = PlayState::Play;
        stage.deathEffect.reset();
    }

    NoSceneChange changer;
    Save& save;
    std::unique_ptr<Scene_Game> game;
};

void SetLabel(benchmark::State& state) {
    state.SetLabel(state.range(1) == 0 ? "headless" : "sdl");
}

void BM_PlayFrame(benchmark::State& state) {
    BenchData data;
    BenchKit backend(state.range(1) == 1);
    if (!backend.started) return state.SkipWithError("no kit");
    BusyGame busy(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        busy.Frame();
        busy.KeepPlaying();
    }
    SetLabel(state);
}
BENCHMARK(BM_PlayFrame)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The message box with three lines of text, revealed and turned page by page;
// the talk starts again whenever it ends.
void BM_TalkFrame(benchmark::State& state) {
    BenchData data;
    BenchKit backend(state.range(1) == 1);
    if (!backend.started) return state.SkipWithError("no kit");
    BusyGame busy(static_cast<int>(state.range(0)));
    Stage& stage = busy.game->stage();
    for (auto _ : state) {
        if (stage.playState != PlayState::Talk) {
            stage.conversation->Start(10);
            stage.playState = PlayState::Talk;
        }
        busy.Frame();
    }
    SetLabel(state);
}
BENCHMARK(BM_TalkFrame)->ArgsProduct({{1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The effect's white flash over the stage: frames 61 to 70 of the event effect.
void BM_EventFlashFrame(benchmark::State& state) {
    BenchData data;
    BenchKit backend(state.range(1) == 1);
    if (!backend.started) return state.SkipWithError("no kit");
    BusyGame busy(static_cast<int>(state.range(0)));
    EventEffect effect;
    for (auto _ : state) {
        effect.counter = 61 + state.iterations() % 10;
        kit().ClearScreen();
        busy.game->Update();
        busy.game->Draw();
        effect.Draw(400, 300);
        kit().Flip();
        busy.KeepPlaying();
    }
    SetLabel(state);
}
BENCHMARK(BM_EventFlashFrame)->ArgsProduct({{1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The scene change at full cover: the stage under the whole lattice.
void BM_TransitionFrame(benchmark::State& state) {
    BenchData data;
    BenchKit backend(state.range(1) == 1);
    if (!backend.started) return state.SkipWithError("no kit");
    BusyGame busy(static_cast<int>(state.range(0)));
    SceneTransition transition;
    while (transition.counter() < SceneTransition::SwapFrame) transition.Advance();
    for (auto _ : state) {
        kit().ClearScreen();
        busy.game->Update();
        busy.game->Draw();
        transition.Draw();
        kit().Flip();
        busy.KeepPlaying();
    }
    SetLabel(state);
}
BENCHMARK(BM_TransitionFrame)->ArgsProduct({{1}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
