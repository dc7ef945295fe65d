#include "support/FreshGame.h"

#include <memory>
#include <utility>

#include "input/KeyPadIn.h"
#include "state/Music.h"
#include "state/Random.h"
#include "state/Save.h"

HeadlessKit& StartFreshGame() {
    auto backend = std::make_unique<HeadlessKit>();
    HeadlessKit& headless = *backend;
    InstallKit(std::move(backend));

    KeyPadIn::GetInstance().Reset();
    Save::GetInstance().Reset();
    Music& music = Music::GetInstance();
    music.currentTrack = Music::None;
    music.soundHandle = -1;
    game_random::Seed(game_random::InitialState);
    return headless;
}
