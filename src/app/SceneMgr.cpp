#include "app/SceneMgr.h"

#include <utility>

SceneMgr::SceneMgr(SceneFactory factory)
    : factory_(std::move(factory)), scene_(factory_(SceneId::Title, this)) {}

SceneMgr::~SceneMgr() {
    scene_.reset();
    transition_.reset();
}

void SceneMgr::Update() {
    if (transition_) {
        UpdateTransition();
    } else {
        UpdateScene();
    }
}

void SceneMgr::Draw() {
    scene_->Draw();
    if (transition_) transition_->Draw();
}

void SceneMgr::ChangeScene(SceneId next) { next_ = next; }

void SceneMgr::UpdateScene() {
    scene_->Update();
    if (next_ != SceneId::None) transition_ = std::make_unique<SceneTransition>();
}

void SceneMgr::UpdateTransition() {
    const int counter = transition_->Advance();
    if (counter == SceneTransition::SwapFrame) {
        // The old scene goes before the new one loads, so the two never hold
        // their resources at the same time.
        scene_.reset();
        scene_ = factory_(next_, this);
    } else if (counter == SceneTransition::EndFrame) {
        next_ = SceneId::None;
        transition_.reset();
    }
}
