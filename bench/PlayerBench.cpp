#include <benchmark/benchmark.h>

#include <memory>

#include "input/KeyPadIn.h"
#include "kit/Kit.h"
#include "kit/headless/HeadlessKit.h"
#include "player/MapObject.h"
#include "player/Player.h"
#include "state/Save.h"

namespace {

// One busy frame of an area: every object moved and drawn, the player ticked,
// moved and drawn with all five bursts and puffs running. No image files are
// loaded, so this measures the game's own work, not the backend's.
void BM_PlayerAndObjectsFrame(benchmark::State& state) {
    InstallKit(std::make_unique<HeadlessKit>());
    Save::GetInstance().progress = 8;
    Player player;
    player.medium = 1;
    std::unique_ptr<MapObject> objects;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto object = std::make_unique<MapObject>(1 + i % 4, 60 * (i % 30), 60 * (i % 20), i % 90);
        object->next = std::move(objects);
        objects = std::move(object);
    }
    double x = 900;
    double y = 600;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 6 == 0) {
            player.StartBurst(frame % 4, x, y);
            player.StartPuff(frame % 2, x - 30, y - 25);
        }
        for (MapObject* o = objects.get(); o != nullptr; o = o->next.get()) {
            benchmark::DoNotOptimize(o->move(&x, &y));
        }
        player.mode = PlayerMode::Walk;
        KeyPadIn::GetInstance().holdFrames[static_cast<int>(ButtonId::Right)] = 2;
        player.Tick();
        player.Update(&x, &y);
        x = 900;
        for (MapObject* o = objects.get(); o != nullptr; o = o->next.get()) o->draw(500, 300);
        player.Draw(370, 270, 500, 300);
        kit().ClearScreen();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayerAndObjectsFrame)->Arg(10)->Arg(60);

}  // namespace
