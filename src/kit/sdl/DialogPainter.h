#pragma once

#include "kit/sdl/DialogLayout.h"
#include "kit/sdl/Text.h"

// Draws a message box in the game's own font: a framed panel, the caption on
// a dark strip, the message, and the buttons with the chosen one lit.
class DialogPainter {
public:
    DialogPainter(SDL_Renderer* renderer, Text& text) : renderer_(renderer), text_(text) {}

    void Draw(const DialogLayout& layout, int chosen);

private:
    void Fill(const DialogRect& rect, Color color);
    void Frame(const DialogRect& rect, Color color, int thickness);
    void Write(const DialogLayout::Label& label, Color color);

    SDL_Renderer* renderer_;
    Text& text_;
};
