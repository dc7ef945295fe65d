#pragma once

#include <SDL_events.h>

#include <functional>
#include <optional>

#include "kit/sdl/DialogChoice.h"
#include "kit/sdl/DialogLayout.h"
#include "kit/sdl/FreshPresses.h"

class Pads;

struct DialogEnd {
    MessageAnswer answer;
    bool quit;  // the window was closed or the game told to end (SIGTERM, SIGINT)
};

// Waits for the answer to an open box. Left/Right or Up/Down move the choice;
// Z, Enter or pad button 1 answers with it; Escape answers No (OK); a click
// answers with the button clicked. Only fresh presses count, and no key held
// with Alt (nor F11) ever answers.
class DialogLoop {
public:
    using Redraw = std::function<void(int chosen)>;
    // A mouse event's window point in the box's own pixels; none when they agree.
    using ToPicture = std::function<SDL_Point(int x, int y)>;

    // `pads` (may be null) keeps its list of pads while the box is open and
    // gives pad 1's buttons.
    DialogLoop(const DialogLayout& layout, const DialogChoice& choice, Pads* pads, Redraw redraw,
               ToPicture toPicture = {});

    DialogEnd Run();

private:
    std::optional<DialogEnd> Handle(const SDL_Event& event);
    std::optional<DialogEnd> KeyDown(const SDL_KeyboardEvent& key);
    std::optional<DialogEnd> MouseUp(const SDL_MouseButtonEvent& button);
    std::optional<DialogEnd> PadPresses();
    void Move(int step);
    void Choose(int button);
    int ButtonAt(int windowX, int windowY) const;

    const DialogLayout& layout_;
    DialogChoice choice_;
    Pads* pads_;
    Redraw redraw_;
    ToPicture toPicture_;
    FreshPresses fresh_;
    int mouseDownOn_ = -1;  // the button the left mouse button went down on
    bool dirty_ = true;
};
