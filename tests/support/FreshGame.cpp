/*
 * Resets the process-wide game state between cases: it installs the kit and puts places, language,
 * assist, input, save, finds, music and the random generator back to their starting values.
 */
#include "support/FreshGame.h"

#include <utility>

#include "input/KeyPadIn.h"
#include "kit/Places.h"
#include "state/Assist.h"
#include "state/Finds.h"
#include "state/Music.h"
#include "state/Random.h"
#include "state/Save.h"
#include "text/Language.h"

HeadlessKit& StartFreshGame(std::unique_ptr<HeadlessKit> kit) {
    // The reference is taken before the move, since kit is empty afterwards.
    HeadlessKit& headless = *kit;
    InstallKit(std::move(kit));

    SetPlaces("data", "");
    SetLanguage(Language::Japanese);
    SetAssist({});
    KeyPadIn::GetInstance().Reset();
    Save::GetInstance().Reset();
    Finds::GetInstance().Clear();
    Music& music = Music::GetInstance();
    music.currentTrack = Music::None;
    music.soundHandle = -1;
    game_random::Seed(game_random::InitialState);
    return headless;
}
