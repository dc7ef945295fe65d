#include "EndingShot.h"

#include "NoSceneChange.h"
#include "kit/Kit.h"
#include "scenes/Scene_Ending.h"
#include "stage/SharedTables.h"
#include "state/Save.h"

namespace {

// Enough for the first lines of the closing words to be typed out.
constexpr int TypingFrames = 150;
// The story's end: every gate of the village is open by then.
constexpr int StoryEnd = 99;

}  // namespace

bool DrawEndingTableau() {
    Save& save = Save::GetInstance();
    save.Reset();
    save.progress = StoryEnd;
    shared::PlantFrame = 0;
    shared::CharaFrame = 0;

    NoSceneChange changer;
    Scene_Ending ending(&changer);
    for (int frame = 0; frame < TypingFrames; ++frame) ending.Update();
    if (ending.phase != Scene_Ending::EndingPhase::Tableau) return false;
    kit().ClearScreen();
    ending.Draw();
    return true;
}
