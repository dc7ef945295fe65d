#include "app/Scene_Game.h"

#include "input/KeyPadIn.h"
#include "kit/Kit.h"
#include "state/Settings.h"

Scene_Game::Scene_Game(ISceneChanger* changer)
    : BaseScene(changer),
      stage_(std::make_unique<Stage>(changer)),
      pauseOnFocusLoss_(LoadSettings().pauseOnFocusLoss) {}

void Scene_Game::Update() {
    if (pauseMenu_) {
        UpdatePaused();
        return;
    }
    UpdateStage();
    // After the stage's update, so a press on the frame a conversation, warp
    // or death starts still pauses in that state.
    const bool focusLost = pauseOnFocusLoss_ && kit().FocusLost();
    if (KeyPadIn::GetInstance().Pressed(ButtonId::Pause) || focusLost) {
        pauseMenu_ = std::make_unique<PauseMenu>();
    }
}

void Scene_Game::Draw() {
    stage_->Draw();
    if (pauseMenu_) pauseMenu_->Draw();
}

void Scene_Game::UpdatePaused() {
    switch (pauseMenu_->Update()) {
        case PauseResult::Resume:
            pauseMenu_.reset();
            break;
        case PauseResult::ToTitle:
            // The menu stays on screen until the transition covers it.
            changer_->ChangeScene(SceneId::Title);
            break;
        case PauseResult::Quit:
        case PauseResult::Stay:
            break;
    }
}

void Scene_Game::UpdateStage() {
    Stage& stage = *stage_;
    ++stage.frameCounter;
    stage.speakMarker = false;
    stage.gateMarker = false;
    switch (stage.playState) {
        case PlayState::Play:
            stage.UpdatePlay();
            break;
        case PlayState::Talk:
            stage.UpdateTalk();
            break;
        case PlayState::Warp:
            stage.UpdateWarp();
            break;
        case PlayState::Dead:
            stage.UpdateDead();
            break;
    }
}
