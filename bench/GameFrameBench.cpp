// The busiest frames of the game, update and draw, on both backends: the
// headless kit (logic and recording) and the SDL kit with the renderer the game
// picks for the machine (the software renderer without a GPU). Without a
// display, SDL's dummy video driver stands in for the window.
//
// Arguments: stage (0 to 4), backend (0 headless, 1 SDL).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "BenchArea.h"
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

// The fullest area of each stage in the built world (most objects, characters,
// gates and water), as {row, column}.
constexpr int FullestArea[5][2] = {{0, 3}, {0, 1}, {0, 1}, {0, 1}, {0, 1}};

// Stage 2 has no area (9, 9): the crowded one goes there.
constexpr int CrowdedRow = 9;
constexpr int CrowdedColumn = 9;

// A scratch folder holding the built data and the crowded area; the current
// folder while it lives (the SDL kit locks it).
class BenchData {
public:
    BenchData() : previous_(fs::current_path()) {
        folder_ = fs::temp_directory_path() / ("verdelune-frame-bench-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "data");
        const fs::path built(VERDELUNE_DATA_DIR);
        for (const char* part : {"img", "se", "bgm"}) {
            fs::create_directory_symlink(built / part, folder_ / "data" / part);
        }
        for (const char* part : {"cnv", "stg", "obj", "chr", "arc"}) {
            fs::copy(built / part, folder_ / "data" / part, fs::copy_options::recursive);
        }
        fs::current_path(folder_);
        WriteCrowdedArea("2" + std::to_string(CrowdedRow) + std::to_string(CrowdedColumn), {0, 1});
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

// A game scene in an area of `stage`, its player at the area's start.
struct BusyGame {
    BusyGame(int stage, int row, int column) : save(Save::GetInstance()) {
        save.stage = stage;
        save.areaRow = row;
        save.areaColumn = column;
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
    const int stage = static_cast<int>(state.range(0));
    BusyGame busy(stage, FullestArea[stage][0], FullestArea[stage][1]);
    for (auto _ : state) {
        busy.Frame();
        busy.KeepPlaying();
    }
    SetLabel(state);
}
BENCHMARK(BM_PlayFrame)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Stage 2 with more in one area than the world has anywhere: the headroom.
void BM_PlayFrameCrowded(benchmark::State& state) {
    BenchData data;
    BenchKit backend(state.range(1) == 1);
    if (!backend.started) return state.SkipWithError("no kit");
    BusyGame busy(2, CrowdedRow, CrowdedColumn);
    for (auto _ : state) {
        busy.Frame();
        busy.KeepPlaying();
    }
    SetLabel(state);
}
BENCHMARK(BM_PlayFrameCrowded)->ArgsProduct({{2}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The crowded play frame shown on the whole of a 1920 x 1080 screen, sharp
// (arg 0: whole multiples, here once, with black bars) or smooth (arg 1:
// filtered to 1440 x 1080). Needs that display: tools/bench runs it in Xvfb.
void BM_PlayScaledToScreen(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) return state.SkipWithError("needs a 1920 x 1080 display");
    BenchData data;
    BenchKit backend(true);
    if (!backend.started) return state.SkipWithError("no kit");
    const bool smooth = state.range(0) == 1;
    kit().SetSmoothScaling(smooth);
    kit().SetDisplayMode({1, true});
    BusyGame busy(2, CrowdedRow, CrowdedColumn);
    for (int settle = 0; settle < 30; ++settle) {
        kit().ProcessMessages();
        busy.Frame();
    }
    for (auto _ : state) {
        busy.Frame();
        busy.KeepPlaying();
    }
    state.SetLabel(smooth ? "smooth" : "sharp");
}
BENCHMARK(BM_PlayScaledToScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The message box with three lines of text, revealed and turned page by page;
// the talk starts again whenever it ends.
void BM_TalkFrame(benchmark::State& state) {
    BenchData data;
    BenchKit backend(state.range(1) == 1);
    if (!backend.started) return state.SkipWithError("no kit");
    const int stage = static_cast<int>(state.range(0));
    BusyGame busy(stage, FullestArea[stage][0], FullestArea[stage][1]);
    Stage& world = busy.game->stage();
    for (auto _ : state) {
        if (world.playState != PlayState::Talk) {
            world.conversation->Start(10);
            world.playState = PlayState::Talk;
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
    const int stage = static_cast<int>(state.range(0));
    BusyGame busy(stage, FullestArea[stage][0], FullestArea[stage][1]);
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
    const int stage = static_cast<int>(state.range(0));
    BusyGame busy(stage, FullestArea[stage][0], FullestArea[stage][1]);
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
