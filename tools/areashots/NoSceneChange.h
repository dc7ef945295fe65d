#pragma once

#include "app/ISceneChanger.h"

// A scene built for a picture goes nowhere: what it asks for is ignored.
class NoSceneChange : public ISceneChanger {
public:
    void ChangeScene(SceneId) override {}
};
