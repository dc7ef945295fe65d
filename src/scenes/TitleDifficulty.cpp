#include "input/MenuButtons.h"
#include "scenes/MenuCursor.h"
#include "scenes/Scene_Title.h"
#include "state/Save.h"
#include "state/Settings.h"
#include "text/Texts.h"

namespace {

// Offered first the next time, so a player who presses on does not change
// his game's difficulty unawares.
void RememberDifficulty(int difficulty) {
    Settings settings = LoadSettings();
    settings.difficulty = difficulty;
    SaveSettings(settings);
}

}  // namespace

void Scene_Title::UpdateDifficulty() {
    if (MoveMenuCursor(difficultyCursor_, 2)) kit().PlaySound(selectSound_, false);
    if (DecidePressed()) {
        Save::GetInstance().difficulty = difficultyCursor_;
        RememberDifficulty(difficultyCursor_);
        changer_->ChangeScene(SceneId::Game);
        kit().PlaySound(yesSound_, false);
    } else if (CancelPressed()) {
        state_ = Menu;
        kit().PlaySound(noSound_, false);
    }
}

void Scene_Title::DrawDifficulty() {
    kit().DrawImage(40, 200, menuCells_[2 * menuCursor_], true);
    kit().DrawImage(60, 280, difficultyCells_[difficultyCursor_ == 0 ? 0 : 1], true);
    kit().DrawImage(60, 330, difficultyCells_[difficultyCursor_ == 1 ? 2 : 3], true);
    kit().DrawText(50, 400, textColor_, Text(TextId::ChooseDifficulty));
    kit().DrawText(50, 430, textColor_, Text(TextId::DifficultyChangesAnyTime));
    kit().DrawText(50, 460, textColor_, Text(TextId::DifficultyHowToChange));
    kit().DrawText(50, 480, textColor_, Text(TextId::DifficultyHowToChangeEnd));
    // Below the title picture's frame, where the line has the screen's width.
    kit().DrawText(50, 520, textColor_, Text(TextId::DifficultyHardChanges));
}
