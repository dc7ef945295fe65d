#include "app/GameLoop.h"

#include "app/FramePacer.h"
#include "app/SceneMgr.h"
#include "input/KeyPadIn.h"
#include "kit/Kit.h"
#include "kit/Places.h"
#include "state/Settings.h"
#include "text/Texts.h"

namespace {

// False when the kit cannot start: another copy of the game holds the folder.
bool StartKit(std::optional<DisplayMode> display, std::optional<Language> language) {
    Settings settings = LoadSettings();
    if (display) settings.display = *display;
    SetLanguage(StartingLanguage(language, settings.language, ThisProcessLocale()));
    ApplySettings(settings);
    kit().SetCaption("Verdelune  Ver 2.0");
    kit().SetIcon(DataPath("img/icon.png"));
    kit().SetClearColor(255, 255, 255);
    // Before Start, so that a refusal to start is written in the game's font.
    kit().SetFont("Meiryo", 16, true);
    if (kit().Start() != 0) {
        kit().ShowMessage(Text(TextId::SecondCopyRefused), "Verdelune", MessageKind::Plain);
        return false;
    }
    return true;
}

// F11 and Alt+Enter switch the display inside the kit; the choice is kept
// for the next start as the options screen keeps it.
void RememberDisplayMode(DisplayMode& known) {
    const DisplayMode now = kit().GetDisplayMode();
    if (now == known) return;
    known = now;
    Settings settings = LoadSettings();
    settings.display = now;
    SaveSettings(settings);
}

bool RunFrame(SceneMgr& scenes, FramePacer& pacer, DisplayMode& knownDisplay) {
    if (kit().Flip() != 0 || kit().ProcessMessages() != 0 || kit().ClearScreen() != 0) {
        return false;
    }
    RememberDisplayMode(knownDisplay);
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
    DisplayMode knownDisplay = kit().GetDisplayMode();
    while (RunFrame(scenes, pacer, knownDisplay)) {
    }
}

int RunGame(const SceneFactory& factory, std::optional<DisplayMode> display,
            std::optional<Language> language) {
    if (!StartKit(display, language)) return 0;
    {
        // Scenes release their images and sounds while the kit still runs.
        SceneMgr scenes(factory);
        RunFrames(scenes);
    }
    kit().End();
    return 0;
}
