#include "scenes/TitleOptions.h"

#include <algorithm>
#include <array>

#include "app/GameFont.h"
#include "input/KeyPadIn.h"
#include "input/MenuButtons.h"
#include "scenes/MenuCursor.h"
#include "text/Texts.h"

namespace {

// The screen's layout, all in one place. Everything stays left of the title
// picture, which starts at x = 430 (x = 474 from y = 450 down).
constexpr int MarkerX = 40;
constexpr int LabelX = 60;
constexpr int ValueX = 310;
constexpr int FirstRowY = 270;
constexpr int RowStep = 30;
constexpr int HelpX = 50;
constexpr int FirstHelpY = 510;
constexpr int HelpStep = 20;

constexpr std::array<TextId, TitleOptions::RowCount> RowLabels = {
    TextId::OptionDisplay,       TextId::OptionScaling,          TextId::OptionMusicVolume,
    TextId::OptionEffectsVolume, TextId::OptionPauseOnFocusLoss, TextId::OptionLanguage,
    TextId::OptionAssist,        TextId::OptionBack,
};
constexpr std::array<TextId, 3> HelpLines = {
    TextId::OptionsChooseHelp,
    TextId::OptionsBackHelp,
    TextId::OptionsFullscreenHelp,
};
constexpr std::array<TextId, TitleOptions::AssistRowCount> AssistLabels = {
    TextId::AssistSpeed,
    TextId::AssistNoDeaths,
    TextId::AssistUnlimitedUses,
    TextId::OptionBack,
};
constexpr std::array<TextId, 3> AssistHelpLines = {
    TextId::OptionsChooseHelp,
    TextId::OptionsBackHelp,
    TextId::AssistEndingHelp,
};

// Moves `value` by `step` within low..high; false when it stays.
bool Step(int& value, int step, int low, int high) {
    const int moved = std::clamp(value + step, low, high);
    if (moved == value) return false;
    value = moved;
    return true;
}

// Left chooses the first of two values, Right the second.
bool Choose(bool& second, int step) {
    const bool chosen = step > 0;
    if (chosen == second) return false;
    second = chosen;
    return true;
}

}  // namespace

TitleOptions::TitleOptions(int selectSound, Color textColor)
    : selectSound_(selectSound),
      textColor_(textColor),
      settings_(LoadSettings()),
      shown_(kit().GetDisplayMode()) {}

bool TitleOptions::Update() {
    // F11 and Alt+Enter change the display behind the screen's back.
    ShowDisplay(kit().GetDisplayMode());
    if (assistOpen_) {
        UpdateAssist();
        return true;
    }
    const KeyPadIn& keys = KeyPadIn::GetInstance();
    if (MoveMenuCursor(cursor_, RowCount)) kit().PlaySound(selectSound_, false);
    if (keys.Pressed(ButtonId::Left)) {
        Change(-1);
    } else if (keys.Pressed(ButtonId::Right)) {
        Change(1);
    }
    if (CancelPressed() || (cursor_ == BackRow && DecidePressed())) {
        Leave();
        return false;
    }
    if (cursor_ == AssistRow && DecidePressed()) OpenAssist();
    return true;
}

void TitleOptions::Leave() { SaveSettings(settings_); }

void TitleOptions::OpenAssist() {
    assistOpen_ = true;
    assistCursor_ = SpeedRow;
    kit().PlaySound(selectSound_, false);
}

// Leaving the page saves, as leaving the screen does, and returns to its row.
void TitleOptions::UpdateAssist() {
    const KeyPadIn& keys = KeyPadIn::GetInstance();
    if (MoveMenuCursor(assistCursor_, AssistRowCount)) kit().PlaySound(selectSound_, false);
    const int step = keys.Pressed(ButtonId::Left) ? -1 : keys.Pressed(ButtonId::Right) ? 1 : 0;
    if (step != 0 && ChangeAssist(step)) {
        SetAssist(settings_.assist);
        kit().PlaySound(selectSound_, false);
    }
    if (CancelPressed() || (assistCursor_ == AssistBackRow && DecidePressed())) {
        Leave();
        assistOpen_ = false;
        kit().PlaySound(selectSound_, false);
    }
}

// Right makes the game faster, up to full speed, as it makes a volume louder.
bool TitleOptions::ChangeAssist(int step) {
    Assist& assist = settings_.assist;
    switch (assistCursor_) {
        case SpeedRow: {
            const auto& speeds = Assist::SpeedPercents;
            const int last = static_cast<int>(speeds.size()) - 1;
            int slower = static_cast<int>(std::find(speeds.begin(), speeds.end(), assist.speedPercent) -
                                          speeds.begin());
            if (!Step(slower, -step, 0, last)) return false;
            assist.speedPercent = speeds[static_cast<std::size_t>(slower)];
            return true;
        }
        case NoDeathsRow: return Choose(assist.noDeaths, step);
        case UnlimitedUsesRow: return Choose(assist.unlimitedUses, step);
        default: return false;
    }
}

// Every change is heard and seen at once; the select sound plays after it, so
// it sounds at the new effects volume.
void TitleOptions::Change(int step) {
    bool changed = false;
    switch (cursor_) {
        case DisplayRow:
            changed = ChangeDisplay(step);
            break;
        case ScalingRow:
            changed = Choose(settings_.smooth, step);
            kit().SetSmoothScaling(settings_.smooth);
            break;
        case MusicRow:
            changed = Step(settings_.musicVolume, step, 0, MaxVolume);
            break;
        case EffectsRow:
            changed = Step(settings_.effectsVolume, step, 0, MaxVolume);
            break;
        case FocusPauseRow: {
            bool off = !settings_.pauseOnFocusLoss;
            changed = Choose(off, step);
            settings_.pauseOnFocusLoss = !off;
            break;
        }
        case LanguageRow:
            changed = ChangeLanguage(step);
            break;
        default:
            break;
    }
    if (!changed) return;
    kit().SetVolumes(settings_.musicVolume, settings_.effectsVolume);
    kit().PlaySound(selectSound_, false);
}

// settings_ keeps the display the file holds, with the parts the player
// changes here; the row shows the one in force, which may be this run's only.
void TitleOptions::ShowDisplay(DisplayMode now) {
    settings_.display = ChangedDisplay(settings_.display, shown_, now);
    shown_ = now;
}

// The choices run ウィンドウ x1, x2 ... (those that fit the desktop), then
// フルスクリーン. Fullscreen keeps the window scale to return to.
bool TitleOptions::ChangeDisplay(int step) {
    const int largest = kit().LargestWindowScale();
    DisplayMode display = shown_;
    int choice = display.fullscreen ? largest : std::min(display.windowScale, largest) - 1;
    if (!Step(choice, step, 0, largest)) return false;
    if (choice == largest) {
        display.fullscreen = true;
    } else {
        display = {choice + 1, false};
    }
    kit().SetDisplayMode(display);
    ShowDisplay(kit().GetDisplayMode());
    return true;
}

// The language changes the menus at once and the story from its next talk.
// Only a change made here is kept in settings.ini; one given on the command
// line holds for its run.
bool TitleOptions::ChangeLanguage(int step) {
    const auto current = std::find(AllLanguages.begin(), AllLanguages.end(), CurrentLanguage());
    int choice = static_cast<int>(current - AllLanguages.begin());
    if (!Step(choice, step, 0, static_cast<int>(AllLanguages.size()) - 1)) return false;
    settings_.language = AllLanguages[static_cast<std::size_t>(choice)];
    SetLanguage(*settings_.language);
    UseFontOf(*settings_.language);
    return true;
}

std::string TitleOptions::ValueText(int row) const {
    switch (row) {
        case DisplayRow:
            return shown_.fullscreen ? Text(TextId::DisplayFullscreen)
                                     : FormattedText(TextId::DisplayWindowFormat, shown_.windowScale);
        case ScalingRow:
            return Text(settings_.smooth ? TextId::ScalingSmooth : TextId::ScalingSharp);
        case MusicRow: return std::to_string(settings_.musicVolume);
        case EffectsRow: return std::to_string(settings_.effectsVolume);
        case FocusPauseRow:
            return Text(settings_.pauseOnFocusLoss ? TextId::SwitchOn : TextId::SwitchOff);
        case LanguageRow: return LanguageName(CurrentLanguage());
        case AssistRow:
            return Text(settings_.assist.AnyOn() ? TextId::SwitchOn : TextId::SwitchOff);
        default: return "";
    }
}

void TitleOptions::Draw() const {
    if (assistOpen_) {
        DrawAssist();
        return;
    }
    std::vector<std::string> values;
    for (int row = 0; row < RowCount; ++row) values.push_back(ValueText(row));
    DrawPage(RowLabels, values, cursor_, HelpLines);
}

std::string TitleOptions::AssistValueText(int row) const {
    const Assist& assist = settings_.assist;
    switch (row) {
        case SpeedRow: return FormattedText(TextId::AssistSpeedFormat, assist.speedPercent);
        case NoDeathsRow: return Text(assist.noDeaths ? TextId::SwitchOn : TextId::SwitchOff);
        case UnlimitedUsesRow: return Text(assist.unlimitedUses ? TextId::SwitchOn : TextId::SwitchOff);
        default: return "";
    }
}

void TitleOptions::DrawAssist() const {
    std::vector<std::string> values;
    for (int row = 0; row < AssistRowCount; ++row) values.push_back(AssistValueText(row));
    DrawPage(AssistLabels, values, assistCursor_, AssistHelpLines);
}

void TitleOptions::DrawPage(std::span<const TextId> labels, const std::vector<std::string>& values,
                            int cursor, std::span<const TextId> help) const {
    for (std::size_t row = 0; row < labels.size(); ++row) {
        const int y = FirstRowY + RowStep * static_cast<int>(row);
        if (static_cast<int>(row) == cursor) kit().DrawText(MarkerX, y, textColor_, "▶");
        kit().DrawText(LabelX, y, textColor_, Text(labels[row]));
        if (!values[row].empty()) kit().DrawText(ValueX, y, textColor_, values[row]);
    }
    for (std::size_t line = 0; line < help.size(); ++line) {
        kit().DrawText(HelpX, FirstHelpY + HelpStep * static_cast<int>(line), textColor_,
                       Text(help[line]));
    }
}
