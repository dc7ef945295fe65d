#pragma once

#include <span>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "state/Settings.h"
#include "text/TextId.h"

// The options screen of the title: display, scaling, the two volumes,
// pausing on focus loss, the language, and the assist page behind its row.
// Up and Down choose a row, Left and Right change its value at once; the
// settings are saved when the screen or the assist page is left.
class TitleOptions {
public:
    enum Row {
        DisplayRow,
        ScalingRow,
        MusicRow,
        EffectsRow,
        FocusPauseRow,
        LanguageRow,
        AssistRow,
        BackRow,
        RowCount
    };
    enum AssistPageRow { SpeedRow, NoDeathsRow, UnlimitedUsesRow, AssistBackRow, AssistRowCount };
    // The title's select sound marks every move and every change.
    TitleOptions(int selectSound, Color textColor);

    // False once the player has left the screen.
    bool Update();
    void Draw() const;

    int cursor() const { return cursor_; }
    bool assistOpen() const { return assistOpen_; }
    int assistCursor() const { return assistCursor_; }
    const Settings& settings() const { return settings_; }

private:
    void Leave();
    void Change(int step);
    void ShowDisplay(DisplayMode now);
    bool ChangeDisplay(int step);
    bool ChangeLanguage(int step);
    std::string ValueText(int row) const;
    void DrawPage(std::span<const TextId> labels, const std::vector<std::string>& values, int cursor,
                  std::span<const TextId> help) const;

    // The assist page: game speed, no deaths, unlimited ability uses.
    void OpenAssist();
    void UpdateAssist();
    bool ChangeAssist(int step);
    std::string AssistValueText(int row) const;
    void DrawAssist() const;

    int selectSound_;
    Color textColor_;
    Settings settings_;
    DisplayMode shown_;
    int cursor_ = DisplayRow;
    bool assistOpen_ = false;
    int assistCursor_ = SpeedRow;
};
