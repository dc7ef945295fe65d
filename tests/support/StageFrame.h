#pragma once

#include "app/ISceneChanger.h"

class Stage;

// A scene manager stand-in for a stage run on its own.
class IgnoringChanger : public ISceneChanger {
public:
    void ChangeScene(SceneId) override {}
};

// One frame of the stage as the game scene runs it: input, the current play
// state's update, then the draw on a cleared screen.
void StageFrame(Stage& stage);
