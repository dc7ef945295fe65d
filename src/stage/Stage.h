#pragma once

#include "app/ISceneChanger.h"
#include "stage/PlayState.h"

// The game world of the game scene. For now a shell with the face the game
// scene drives; the world fills it in.
class Stage {
public:
    explicit Stage(ISceneChanger* changer) : changer(changer) {}

    int frameCounter = 0;
    PlayState playState = PlayState::Play;
    bool speakMarker = false;
    bool gateMarker = false;

    void UpdatePlay() {}
    void UpdateTalk() {}
    void UpdateWarp() {}
    void UpdateDead() {}
    void Draw() {}

private:
    ISceneChanger* changer;
};
