#include "AreaShot.h"

#include "app/ISceneChanger.h"
#include "kit/Kit.h"
#include "stage/AreaView.h"
#include "stage/SharedTables.h"
#include "stage/Stage.h"
#include "state/Save.h"

namespace {

// Past every gate's needed progress, so every gate of the area shows.
constexpr int EveryGateOpen = 99;
// Long enough for plants to lean, gates to swirl and characters to blink.
constexpr int AnimationFrames = 40;

class NoSceneChange : public ISceneChanger {
public:
    void ChangeScene(SceneId) override {}
};

// The stage's animations without its play: nothing moves from its place.
void Animate(Stage& stage) {
    for (int frame = 0; frame < AnimationFrames; ++frame) {
        ++stage.frameCounter;
        ++shared::CharaFrame;
        area_view::AdvancePlants();
        for (Architecture& gate : stage.gates) gate.Update();
        stage.player->Tick();
    }
}

}  // namespace

bool DrawArea(const AreaId& area) {
    Save& save = Save::GetInstance();
    save.Reset();
    save.difficulty = area.difficulty;
    save.stage = area.stage;
    save.areaRow = area.row;
    save.areaColumn = area.column;
    save.progress = EveryGateOpen;
    shared::PlantFrame = 0;
    shared::CharaFrame = 0;

    NoSceneChange changer;
    Stage stage(&changer);
    if (stage.stage != area.stage || stage.areaRow != area.row || stage.areaColumn != area.column) {
        return false;
    }
    Animate(stage);
    kit().ClearScreen();
    stage.Draw();
    return true;
}
