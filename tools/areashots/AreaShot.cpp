#include "AreaShot.h"

#include <memory>

#include "NoSceneChange.h"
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

// A stage with the scene changer it is given, which must outlive it.
struct ShotStage {
    NoSceneChange changer;
    Stage stage{&changer};
};

// The area loaded as on arrival and animated, or null when it does not load.
std::unique_ptr<ShotStage> LoadArea(const AreaId& area) {
    Save& save = Save::GetInstance();
    save.Reset();
    save.difficulty = area.difficulty;
    save.stage = area.stage;
    save.areaRow = area.row;
    save.areaColumn = area.column;
    save.progress = EveryGateOpen;
    shared::PlantFrame = 0;
    shared::CharaFrame = 0;

    auto shot = std::make_unique<ShotStage>();
    const Stage& stage = shot->stage;
    if (stage.stage != area.stage || stage.areaRow != area.row || stage.areaColumn != area.column) {
        return nullptr;
    }
    Animate(shot->stage);
    return shot;
}

}  // namespace

bool DrawArea(const AreaId& area) {
    const auto shot = LoadArea(area);
    if (!shot) return false;
    kit().ClearScreen();
    shot->stage.Draw();
    return true;
}

bool DrawWholeArea(const AreaId& area, const ScreenDrawn& screenDrawn) {
    const auto shot = LoadArea(area);
    if (!shot) return false;
    Stage& stage = shot->stage;
    // The camera follows the player's centre and stops at the area's borders:
    // a player far above or below the area turns it to the top or bottom
    // screens while his own sprite falls outside the picture.
    constexpr int LastX = AreaWidth - ScreenWidth;
    constexpr int LastY = AreaHeight - ScreenHeight;
    constexpr int CameraXs[] = {0, LastX / 2, LastX};
    constexpr int CameraYs[] = {0, LastY};
    for (const int cameraY : CameraYs) {
        for (const int cameraX : CameraXs) {
            stage.playerX = cameraX + ScreenWidth / 2;
            stage.playerY = cameraY == 0 ? -AreaHeight : 2 * AreaHeight;
            kit().ClearScreen();
            stage.Draw();
            screenDrawn(cameraX, cameraY);
        }
    }
    return true;
}
