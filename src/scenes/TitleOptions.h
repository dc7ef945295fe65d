#pragma once

#include <string>

#include "kit/Kit.h"
#include "state/Settings.h"

// The options screen of the title: display, scaling, the two volumes,
// pausing on focus loss and the language. Up and Down choose a row, Left and Right change its
// value at once; the settings are saved when the screen is left.
class TitleOptions {
public:
    enum Row {
        DisplayRow,
        ScalingRow,
        MusicRow,
        EffectsRow,
        FocusPauseRow,
        LanguageRow,
        BackRow,
        RowCount
    };
    // The title's select sound marks every move and every change.
    TitleOptions(int selectSound, Color textColor);

    // False once the player has left the screen.
    bool Update();
    void Draw() const;

    int cursor() const { return cursor_; }
    const Settings& settings() const { return settings_; }

private:
    void Leave();
    void Change(int step);
    void ShowDisplay(DisplayMode now);
    bool ChangeDisplay(int step);
    bool ChangeLanguage(int step);
    std::string ValueText(int row) const;

    int selectSound_;
    Color textColor_;
    Settings settings_;
    DisplayMode shown_;
    int cursor_ = DisplayRow;
};
