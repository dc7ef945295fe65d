#pragma once

#include <functional>
#include <memory>

#include "app/BaseScene.h"
#include "app/ISceneChanger.h"
#include "app/SceneId.h"

// Builds a scene by its id; the scene manager changes scenes through one of these.
using SceneFactory = std::function<std::unique_ptr<BaseScene>(SceneId, ISceneChanger*)>;

// The game's own scenes.
std::unique_ptr<BaseScene> MakeScene(SceneId id, ISceneChanger* changer);
