#pragma once

#include "app/SceneId.h"

class ISceneChanger {
public:
    virtual ~ISceneChanger() = default;
    // Asks for another scene; the manager acts on it in its next Update, and a
    // later call in the same frame overwrites an earlier one.
    virtual void ChangeScene(SceneId next) = 0;
};
