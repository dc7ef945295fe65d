/*
 * Builds a GameView snapshot from the running game. It exposes the snapshot's fields by name for
 * script conditions, and as one line of text for failure messages. Of reads progress, deaths and
 * difficulty from the Save singleton and shards from Finds on every call, but reads stage fields
 * only on the game scene.
 */
#include "GameView.h"

#include <cstdio>

#include "app/Scene_Game.h"
#include "scenes/Scene_Title.h"
#include "state/Finds.h"
#include "state/Save.h"

namespace replay {
namespace {

const char* SceneName(int scene) {
    switch (scene) {
        case 0: return "Title";
        case 1: return "Game";
        // Every scene number other than 0 and 1 is named Ending.
        default: return "Ending";
    }
}

const char* ModeName(int mode) {
    static const char* const names[] = {"Stand", "Walk", "Air", "HighJump", "Glide", "Dash", "Vanish", "Appear"};
    // Values out of range, including the default -1, print as a dash.
    return mode >= 0 && mode < 8 ? names[mode] : "-";
}

const char* StateName(int state) {
    static const char* const names[] = {"Play", "Talk", "Warp", "Dead"};
    return state >= 0 && state < 4 ? names[state] : "-";
}

}  // namespace

// The scene's type decides its number: game 1, title 0, anything else 2. Fields that belong to
// other scenes keep their defaults, such as stage -1 off the game scene.
GameView GameView::Of(BaseScene* scene, int endings) {
    GameView view;
    const Save& save = Save::GetInstance();
    view.progress = save.progress;
    view.deaths = save.blessingCount;
    view.difficulty = save.difficulty;
    view.endings = endings;
    view.shards = Finds::GetInstance().ShardsFound();
    if (auto* game = dynamic_cast<Scene_Game*>(scene)) {
        const Stage& stage = game->stage();
        view.scene = 1;
        view.paused = game->paused() ? 1 : 0;
        view.stage = stage.stage;
        view.row = stage.areaRow;
        view.column = stage.areaColumn;
        view.x = stage.playerX;
        view.y = stage.playerY;
        view.mode = static_cast<int>(stage.player->mode);
        // Stored as plain ints, so that conditions can compare them as numbers.
        view.state = static_cast<int>(stage.playState);
        view.charges = stage.player->charges;
    } else if (auto* title = dynamic_cast<Scene_Title*>(scene)) {
        view.scene = 0;
        view.title = title->state();
    } else {
        view.scene = 2;
    }
    return view;
}

// Every int field is widened to double, so all conditions compare the same way.
std::optional<double> GameView::Get(const std::string& variable) const {
    if (variable == "scene") return scene;
    if (variable == "title") return title;
    if (variable == "paused") return paused;
    if (variable == "stage") return stage;
    if (variable == "row") return row;
    if (variable == "column") return column;
    if (variable == "x") return x;
    if (variable == "y") return y;
    if (variable == "mode") return mode;
    if (variable == "state") return state;
    if (variable == "progress") return progress;
    if (variable == "charges") return charges;
    if (variable == "deaths") return deaths;
    if (variable == "difficulty") return difficulty;
    if (variable == "endings") return endings;
    if (variable == "shards") return shards;
    return std::nullopt;
}

std::string GameView::Describe() const {
    char line[200];
    if (scene == 1) {
        // snprintf cuts the text to fit the 200-byte buffer instead of writing past it.
        std::snprintf(line, sizeof line, "Game stage %d area (%d,%d) x %.1f y %.1f %s %s%s progress %d deaths %d shards %d",
                      stage, row, column, x, y, ModeName(mode), StateName(state), paused ? " paused" : "",
                      progress, deaths, shards);
    } else if (scene == 0) {
        std::snprintf(line, sizeof line, "Title state %d progress %d", title, progress);
    } else {
        std::snprintf(line, sizeof line, "%s progress %d deaths %d", SceneName(scene), progress, deaths);
    }
    return line;
}

}  // namespace replay
