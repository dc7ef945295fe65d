#include "stage/Stage.h"

#include <string>

#include "kit/Kit.h"
#include "kit/Places.h"
#include "stage/Chain.h"
#include "stage/SharedTables.h"
#include "state/Music.h"
#include "state/Save.h"

namespace {

constexpr int SilentFromRow = 9;  // areas this deep play without music

std::string StagePath(const std::string& prefix, int stage, const char* suffix) {
    return prefix + std::to_string(stage) + suffix;
}

}  // namespace

Stage::Stage(ISceneChanger* changer) : changer(changer) {
    const Save& save = Save::GetInstance();
    difficulty = save.difficulty;
    stage = save.stage;
    areaRow = save.areaRow;
    areaColumn = save.areaColumn;

    player = std::make_unique<Player>();
    cells = area_view::MakeCellGrid();
    PlayAreaMusic();
    conversation = std::make_unique<Conversation>();
    secrets = std::make_unique<Secrets>();

    LoadGateImages();
    if (!LoadStageResources()) StartInNewGameArea();

    waterImage = kit().LoadImage(DataPath("img/waterblock.png"));
    speakIcon = kit().LoadImage(DataPath("img/speak.png"));
    gateIcon = kit().LoadImage(DataPath("img/exclamation.png"));
    deadSound = kit().LoadSound(DataPath("se/dead.wav"), 3);
    moveSound = kit().LoadSound(DataPath("se/move.wav"), 3);
}

Stage::~Stage() {
    ReleaseStageResources();
    player.reset();
    // The conversation frees its box and voice, and closes the script of a
    // talk cut short (back to the title from the pause menu during a talk).
    conversation.reset();
    ClearChain(charas);
    ClearChain(objects);
    frontPlants.clear();
    backPlants.clear();
    gates.clear();
    ReleaseGateImages();
    deathEffect.reset();
    secrets.reset();
    kit().DeleteImage(waterImage);
    kit().DeleteImage(speakIcon);
    kit().DeleteImage(gateIcon);
    kit().DeleteSound(deadSound);
    kit().DeleteSound(moveSound);
}

bool Stage::LoadStageResources() {
    backgroundImage = kit().LoadImage(StagePath(DataPath("img/back"), stage, ".png"));
    kit().LoadSplitImage(StagePath(DataPath("img/obj"), stage, ".png"), 4, 4, 1, 60, 60,
                         shared::ObjectImages.data());
    shared::ObjectSound = kit().LoadSound(StagePath(DataPath("se/obj"), stage, ".wav"), 3);
    kit().LoadSplitImage(StagePath(DataPath("img/plant"), stage, ".png"), 3, 3, 1, 60, 60,
                         shared::PlantImages.data());
    kit().LoadSplitImage(StagePath(DataPath("img/mapchip"), stage, ".png"), 44, 44, 1, 60, 60,
                         shared::TileImages.data());
    const bool loaded = LoadArea();
    playerX = startX;
    playerY = startY;
    Save::GetInstance().Write();
    return loaded;
}

// A save naming an area the world lacks (copied from another machine, or
// from later maps) would strand the player on an empty grid on every
// Continue; the game goes on where a new game begins instead.
void Stage::StartInNewGameArea() {
    Save& save = Save::GetInstance();
    save.MoveToNewGameArea();
    if (save.stage == stage && save.areaRow == areaRow && save.areaColumn == areaColumn) return;
    ReleaseStageResources();
    stage = save.stage;
    areaRow = save.areaRow;
    areaColumn = save.areaColumn;
    PlayAreaMusic();
    LoadStageResources();
}

void Stage::ReleaseStageResources() {
    kit().DeleteImage(backgroundImage);
    backgroundImage = -1;
    kit().DeleteSplitImage(shared::TileImages[0]);
    shared::TileImages.fill(-1);
    kit().DeleteSplitImage(shared::ObjectImages[0]);
    shared::ObjectImages.fill(-1);
    kit().DeleteSound(shared::ObjectSound);
    shared::ObjectSound = -1;
    kit().DeleteSplitImage(shared::PlantImages[0]);
    shared::PlantImages.fill(-1);
}

void Stage::PlayAreaMusic() {
    if (areaRow >= SilentFromRow) {
        Music::GetInstance().Stop();
    } else if (stage >= 0 && stage <= 4) {
        Music::GetInstance().Play(stage + 1);
    }
}
