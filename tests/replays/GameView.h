#pragma once

#include <optional>
#include <string>

class BaseScene;

// What a replay can see of the running game after a frame.
namespace replay {

struct GameView {
    int scene = -1;  // 0 title, 1 game, 2 ending
    int title = -1;  // the title scene's state (intro, menu, key configuration, difficulty)
    int paused = 0;
    int stage = -1;
    int row = -1;
    int column = -1;
    double x = 0.0;
    double y = 0.0;
    int mode = -1;
    int state = -1;  // the stage's play state
    int progress = 0;
    int charges = 0;
    int deaths = 0;
    int difficulty = 0;
    int endings = 0;  // times the game asked for the ending scene
    int shards = 0;   // moon shards found in the whole world

    // Reads the current scene, the save record and the finds.
    static GameView Of(BaseScene* scene, int endings);

    // The variable a condition names ("x", "mode"); nothing for a name that
    // is not one of the fields above.
    std::optional<double> Get(const std::string& variable) const;
    // One line: scene, stage and area, position, mode, play state, progress, shards.
    std::string Describe() const;
};

}  // namespace replay
