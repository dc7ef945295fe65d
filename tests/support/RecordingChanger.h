#pragma once

#include <vector>

#include "app/ISceneChanger.h"

// Stands in for the scene manager when a scene is tested on its own.
class RecordingChanger : public ISceneChanger {
public:
    void ChangeScene(SceneId next) override { requests.push_back(next); }
    std::vector<SceneId> requests;
};
