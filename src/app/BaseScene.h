#pragma once

#include "app/ISceneChanger.h"
#include "app/Task.h"

class BaseScene : public Task {
public:
    explicit BaseScene(ISceneChanger* changer) : changer_(changer) {}

protected:
    ISceneChanger* changer_;  // the scene manager; not owned
};
