#pragma once

#include <memory>

#include "app/BaseScene.h"
#include "scenes/PauseMenu.h"
#include "stage/Stage.h"

// Play: the stage, and the pause menu over it while the game is paused. The
// stage stands still while paused. Unless the player turned it off, losing the
// window's focus pauses too.
class Scene_Game : public BaseScene {
public:
    explicit Scene_Game(ISceneChanger* changer);

    void Update() override;
    void Draw() override;

    Stage& stage() { return *stage_; }
    bool paused() const { return pauseMenu_ != nullptr; }

private:
    void UpdatePaused();
    void UpdateStage();

    std::unique_ptr<Stage> stage_;
    std::unique_ptr<PauseMenu> pauseMenu_;
    bool pauseOnFocusLoss_;
};
