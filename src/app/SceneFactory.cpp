/*
 * Builds a new scene for an id, passing on the changer the scene requests its next scene through.
 */
#include "app/SceneFactory.h"

#include "app/Scene_Game.h"
#include "scenes/Scene_Ending.h"
#include "scenes/Scene_Title.h"

std::unique_ptr<BaseScene> MakeScene(SceneId id, ISceneChanger* changer) {
    switch (id) {
        case SceneId::Game:
            return std::make_unique<Scene_Game>(changer);
        case SceneId::Ending:
            return std::make_unique<Scene_Ending>(changer);
        case SceneId::Title:
        case SceneId::None:
            break;
    }
    // Title, None and any value not listed above all end here, with the title scene.
    return std::make_unique<Scene_Title>(changer);
}
