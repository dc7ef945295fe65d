#include "app/GameLoop.h"

#include <cstdio>

#include "app/FramePacer.h"
#include "app/GameFont.h"
#include "app/SceneMgr.h"
#include "input/KeyPadIn.h"
#include "kit/Kit.h"
#include "kit/Places.h"
#include "state/Settings.h"
#include "text/Texts.h"

namespace {

// The kit's start result: StartOk, or why the game cannot run.
int StartKit(std::optional<DisplayMode> display, std::optional<Language> language) {
    Settings settings = LoadSettings();
    if (display) settings.display = *display;
    SetLanguage(StartingLanguage(language, settings.language, ThisProcessLocale()));
    ApplySettings(settings);
    kit().SetCaption("Verdelune  Ver 2.0");
    kit().SetIcon(DataPath("img/icon.png"));
    kit().SetClearColor(255, 255, 255);
    // Before Start, so that a refusal to start is written in the game's font.
    UseFontOf(CurrentLanguage());
    const int started = kit().Start();
    if (started == StartAnotherCopy) {
        kit().ShowMessage(Text(TextId::SecondCopyRefused), "Verdelune", MessageKind::Plain);
    } else if (started == StartNoDisplay) {
        // No window can show a message: the terminal or the launcher's log is all there is.
        std::fputs("verdelune: no display to open the game's window on (is DISPLAY set?)\n",
                   stderr);
    }
    return started;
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
    switch (StartKit(display, language)) {
        case StartOk: break;
        case StartNoDisplay: return 1;
        default: return 0;
    }
    {
        // Scenes release their images and sounds while the kit still runs.
        SceneMgr scenes(factory);
        RunFrames(scenes);
    }
    kit().End();
    return 0;
}
