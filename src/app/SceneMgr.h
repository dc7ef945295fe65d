#pragma once

#include <memory>

#include "app/BaseScene.h"
#include "app/ISceneChanger.h"
#include "app/SceneFactory.h"
#include "app/SceneId.h"
#include "app/SceneTransition.h"
#include "app/Task.h"

// Holds the one current scene and swaps it for the requested one under the
// cover of a transition. No scene is updated while the transition runs.
class SceneMgr : public Task, public ISceneChanger {
public:
    // Starts on the title scene.
    explicit SceneMgr(SceneFactory factory = MakeScene);
    ~SceneMgr() override;
    SceneMgr(const SceneMgr&) = delete;
    SceneMgr& operator=(const SceneMgr&) = delete;

    void Update() override;
    // The current scene, then the transition over it.
    void Draw() override;
    void ChangeScene(SceneId next) override;

private:
    void UpdateScene();
    void UpdateTransition();

    SceneFactory factory_;
    std::unique_ptr<BaseScene> scene_;
    SceneId next_ = SceneId::None;
    std::unique_ptr<SceneTransition> transition_;
};
