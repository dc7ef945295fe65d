#pragma once

#include "app/BaseScene.h"

// The first scene: the title picture and logo over the title music. Decide
// starts a new game.
class Scene_Title : public BaseScene {
public:
    explicit Scene_Title(ISceneChanger* changer);
    ~Scene_Title() override;
    Scene_Title(const Scene_Title&) = delete;
    Scene_Title& operator=(const Scene_Title&) = delete;

    void Update() override;
    void Draw() override;

private:
    int titleImage_;
    int logoImage_;
};
