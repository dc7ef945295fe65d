#pragma once

#include <memory>
#include <string>

#include "kit/Kit.h"
#include "scenes/MapScreen.h"

enum class PauseResult { Resume = 0, ToTitle = 1, Quit = 2, Stay = 3 };

// The overlay of a paused game: difficulty, time of the last save, the moon
// shards found, and the choice to resume, save and go to the title, save and
// quit, or look at the map, which then takes the menu's place until cancelled.
class PauseMenu {
public:
    PauseMenu();
    ~PauseMenu();
    PauseMenu(const PauseMenu&) = delete;
    PauseMenu& operator=(const PauseMenu&) = delete;

    PauseResult Update();
    void Draw() const;

private:
    PauseResult Decide();

    int cursor_ = 0;
    std::unique_ptr<MapScreen> map_;  // while the map is open
    std::string saveTimeText_;  // the save file's time when the menu opened
    std::string shardsText_;    // the shards found when the menu opened
    int image_;
    int panel_;
    Color black_;
    Color white_;
    Color grey_;
    int selectSound_;
};
