#include "app/GameLoop.h"

#include <cstdio>
#include <string>

#include "app/FramePacer.h"
#include "app/GameFont.h"
#include "app/SceneMgr.h"
#include "input/KeyPadIn.h"
#include "kit/Kit.h"
#include "kit/Places.h"
#include "state/Settings.h"
#include "text/Texts.h"

namespace {

// The Japanese game keeps its own caption, part of its look; in English the
// window is named as a Linux program is, by its name and version.
std::string WindowCaption(Language language) {
    return language == Language::Japanese ? "Verdelune  Ver 2.0" : "Verdelune " VERDELUNE_VERSION;
}

// The kit's start result: StartOk, or why the game cannot run.
int StartKit(DisplayChoice display, std::optional<Language> language) {
    Settings settings = LoadSettings();
    settings.display = display.Over(settings.display);
    SetLanguage(StartingLanguage(language, settings.language, ThisProcessLocale()));
    ApplySettings(settings);
    kit().SetCaption(WindowCaption(CurrentLanguage()));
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

// What the loop follows from one frame to the next.
struct Watched {
    DisplayMode display;
    Language language;
};

// F11 and Alt+Enter switch the display inside the kit; the part switched is
// kept for the next start as the options screen keeps it, and a part the
// command line chose for this run stays out of the file.
void RememberDisplayMode(DisplayMode& known) {
    const DisplayMode now = kit().GetDisplayMode();
    if (now == known) return;
    SaveDisplayChange(known, now);
    known = now;
}

// The options screen switches the language while the game runs.
void FollowLanguage(Language& known) {
    if (CurrentLanguage() == known) return;
    known = CurrentLanguage();
    kit().SetCaption(WindowCaption(known));
}

bool RunFrame(SceneMgr& scenes, FramePacer& pacer, Watched& watched) {
    if (kit().Flip() != 0 || kit().ProcessMessages() != 0 || kit().ClearScreen() != 0) {
        return false;
    }
    RememberDisplayMode(watched.display);
    FollowLanguage(watched.language);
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
    Watched watched{kit().GetDisplayMode(), CurrentLanguage()};
    while (RunFrame(scenes, pacer, watched)) {
    }
}

int RunGame(const SceneFactory& factory, DisplayChoice display,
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
