#pragma once

#include "app/ISceneChanger.h"

class Scene_Game;

// A scene manager stand-in for a game scene run on its own.
class IgnoringChanger : public ISceneChanger {
public:
    void ChangeScene(SceneId) override {}
};

// One frame of the game scene as the frame loop runs it: input, update, then
// the draw on a cleared screen.
void GameFrame(Scene_Game& scene);
