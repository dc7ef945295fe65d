#include "app/GameLoop.h"

#include "app/FramePacer.h"
#include "app/SceneMgr.h"
#include "input/KeyPadIn.h"
#include "kit/Kit.h"
#include "kit/Places.h"

namespace {

// False when the kit cannot start: another copy of the game holds the folder.
bool StartKit() {
    kit().SetCaption("Verdelune  Ver 2.0");
    kit().SetIcon(DataPath("img/icon.png"));
    kit().SetClearColor(255, 255, 255);
    // Before Start, so that a refusal to start is written in the game's font.
    kit().SetFont("Meiryo", 16, true);
    if (kit().Start() != 0) {
        kit().ShowMessage("二重起動はできません", "Verdelune", MessageKind::Plain);
        return false;
    }
    return true;
}

bool RunFrame(SceneMgr& scenes, FramePacer& pacer) {
    if (kit().Flip() != 0 || kit().ProcessMessages() != 0 || kit().ClearScreen() != 0) {
        return false;
    }
    KeyPadIn::GetInstance().UpdateInput();
    pacer.StartFrame();
    scenes.Update();
    scenes.Draw();
    pacer.WaitForSlot();
    return true;
}

}  // namespace

void RunFrames(SceneMgr& scenes) {
    FramePacer pacer;
    while (RunFrame(scenes, pacer)) {
    }
}

int RunGame(const SceneFactory& factory) {
    if (!StartKit()) return 0;
    {
        // Scenes release their images and sounds while the kit still runs.
        SceneMgr scenes(factory);
        RunFrames(scenes);
    }
    kit().End();
    return 0;
}
