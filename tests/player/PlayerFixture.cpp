/*
 * Sets up the PlayerTest fixture. SetUp writes blank images and sounds under data/ before building
 * the first player, so construction finds every file it loads. Frame plays one frame by updating
 * the hold counters, then calling Tick, then Update on the fixture's X and Y. MakePlayer resets
 * the input and save singletons that the player reads, so each new player starts at (900, 600)
 * with nothing held.
 */
#include "PlayerFixture.h"

#include <algorithm>

#include "state/Save.h"

void PlayerTest::SetUp() {
    GameTest::SetUp();
    WritePng("data/img/playerchip.png", 1200, 60);
    WritePng("data/img/magic.png", 60, 30);
    WritePng("data/img/player_effect.png", 400, 400);
    WritePng("data/img/particle.png", 120, 30);
    WritePng("data/img/environmenteffect.png", 180, 120);
    for (const char* name : {"walk", "water", "magic0", "magic1", "magic2", "magic3"}) {
        WriteWav(std::string("data/se/") + name + ".wav");
    }
    MakePlayer(0);
}

void PlayerTest::TearDown() {
    player.reset();
    GameTest::TearDown();
}

void PlayerTest::MakePlayer(int progress) {
    // The old player is released first, so its images and sounds are gone before the new one loads
    // its own.
    player.reset();
    X = 900.0;
    Y = 600.0;
    KeyPadIn::GetInstance().holdFrames.fill(0);
    Save::GetInstance().progress = progress;
    player = std::make_unique<Player>();
}

void PlayerTest::Hold(const std::vector<ButtonId>& buttons) {
    auto& hold = KeyPadIn::GetInstance().holdFrames;
    for (int button = 0; button < ButtonCount; ++button) {
        const auto id = static_cast<ButtonId>(button);
        const bool down = std::find(buttons.begin(), buttons.end(), id) != buttons.end();
        // Held buttons count up by one per call, and all others drop to 0. For example, Jump held
        // on three calls reaches 3, and the next call without it resets it to 0.
        hold[button] = down ? hold[button] + 1 : 0;
    }
}

void PlayerTest::Frame(const std::vector<ButtonId>& buttons) {
    Hold(buttons);
    player->Tick();
    player->Update(&X, &Y);
}

void PlayerTest::Frames(int count, const std::vector<ButtonId>& buttons) {
    for (int i = 0; i < count; ++i) Frame(buttons);
}

// The medium is passed one lower: PlaceIn(1) passes 0 and PlaceIn(2) passes 1. SetMedium turns
// these into player medium 1 and 2, as the medium tests show.
void PlayerTest::PlaceIn(int medium) { player->SetMedium(X, Y, medium - 1); }

int PlayerTest::Plays(const std::string& path) {
    const auto& sounds = headless().sounds();
    // Counts only Play records for sounds loaded from this path, so other operations on the same
    // sound are not counted.
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&](const SoundRecord& record) {
        return record.op == SoundRecord::Op::Play && headless().SoundPath(record.sound) == path;
    }));
}
