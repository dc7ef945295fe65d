#pragma once

#include <string>

#include "kit/Kit.h"

enum class PauseResult { Resume = 0, ToTitle = 1, Quit = 2, Stay = 3 };

// The overlay of a paused game: difficulty, time of the last save, and the
// choice to resume, save and go to the title, or save and quit.
class PauseMenu {
public:
    PauseMenu();
    ~PauseMenu();
    PauseMenu(const PauseMenu&) = delete;
    PauseMenu& operator=(const PauseMenu&) = delete;

    PauseResult Update();
    void Draw() const;

private:
    PauseResult Decide() const;
    void DrawCentred(int y, Color color, const std::string& text) const;

    int cursor_ = 0;
    std::string saveTimeText_;  // the save file's time when the menu opened
    int image_;
    int panel_;
    Color black_;
    Color white_;
    Color grey_;
    int selectSound_;
};
