#include "kit/sdl/MessageBox.h"

#include <algorithm>
#include <cstdio>

#include "kit/sdl/DialogPainter.h"
#include "kit/sdl/DisplayLoss.h"
#include "kit/sdl/Screen.h"
#include "kit/sdl/VisibleVideo.h"

namespace {

// Space between the lines of a box, on top of the font's own.
constexpr int Leading = 4;
// Lines keep their height when no font could be opened.
constexpr int MinLineSkip = 16;

DialogLayout LayOut(Text& text, const std::string& message, const std::string& caption,
                    MessageKind kind) {
    const int lineHeight = std::max(text.LineSkip(), MinLineSkip) + Leading;
    return LayOutDialog(message, caption, kind,
                        [&text](const std::string& line) { return text.Width(line); }, lineHeight);
}

}  // namespace

MessageAnswer AnswerUnseen(const std::string& message, MessageKind kind) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return DialogChoice(kind, MessageAnswer::No).Dismiss();
}

DialogEnd ShowInGameWindow(Screen& screen, Text& text, Pads& pads, const std::string& message,
                           const std::string& caption, MessageKind kind,
                           MessageAnswer preselected) {
    DialogLayout layout = LayOut(text, message, caption, kind);
    layout.CentreIn(Screen::Width, Screen::Height);
    DialogPainter painter(screen.renderer(), text);
    // The box is drawn on the canvas, over the last frame it still holds, and
    // shown scaled like any frame.
    DialogLoop loop(
        layout, DialogChoice(kind, preselected), &pads,
        [&](int chosen) {
            painter.Draw(layout, chosen);
            screen.Show();
        },
        [&screen](int x, int y) { return screen.ToPicture(x, y); });
    return loop.Run();
}

DialogEnd ShowInOwnWindow(const FontFile& font, int fontSize, const std::string& message,
                          const std::string& caption, MessageKind kind, MessageAnswer preselected) {
    const DialogChoice choice(kind, preselected);
    const DialogEnd unseen{AnswerUnseen(message, kind), false};
    if (!StartVisibleVideo(0)) return unseen;
    TTF_Init();
    DialogEnd end = unseen;
    {
        // Measured first: the window opens at the size of its box, which
        // SDL's software renderer needs to know from the start.
        Text measure(nullptr);
        measure.Open(font, fontSize, true);
        const DialogLayout layout = LayOut(measure, message, caption, kind);
        const WindowPtr window(SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                                SDL_WINDOWPOS_CENTERED, layout.box.w,
                                                layout.box.h, 0));
        const RendererPtr renderer(
            window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr);
        if (renderer) {
            LeaveOnDisplayLoss();
            SDL_RaiseWindow(window.get());
            Text text(renderer.get());
            text.Open(font, fontSize, true);
            DialogPainter painter(renderer.get(), text);
            DialogLoop loop(layout, choice, nullptr, [&](int chosen) {
                painter.Draw(layout, chosen);
                SDL_RenderPresent(renderer.get());
            });
            end = loop.Run();
        }
    }
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return end;
}
