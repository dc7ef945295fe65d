/*
 * Paints a laid-out box with the renderer in a fixed order: panel, caption strip, outer frame,
 * caption, message lines, then each button's face, frame and label. Later parts cover earlier
 * ones. The chosen button gets the dark face, light ink and a thicker frame. Text goes through the
 * shared Text renderer's textures.
 */
#include "kit/sdl/DialogPainter.h"

#include "kit/sdl/SdlColor.h"
namespace {
constexpr Color Panel = 0xF4F4F0;
constexpr Color Ink = 0x101010;
constexpr Color Strip = 0x28306A;
constexpr Color StripInk = 0xFFFFFF;
constexpr Color ButtonFace = 0xDCDCD8;
constexpr Color ChosenFace = 0x28306A;
constexpr Color ChosenInk = 0xFFFFFF;
constexpr int FrameWidth = 2;
}  // namespace

void DialogPainter::Draw(const DialogLayout& layout, int chosen) {
    // The game may have left any blend state set; the box is drawn solid.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    Fill(layout.box, Panel);
    Fill(layout.captionStrip, Strip);
    Frame(layout.box, Ink, FrameWidth);
    Write(layout.caption, StripInk);
    for (const DialogLayout::Label& line : layout.lines) Write(line, Ink);
    for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
        const DialogLayout::Button& button = layout.buttons[i];
        const bool lit = static_cast<int>(i) == chosen;
        Fill(button.rect, lit ? ChosenFace : ButtonFace);
        // The chosen button's frame is two pixels thick, the others one.
        Frame(button.rect, Ink, lit ? FrameWidth : 1);
        Write(button.label, lit ? ChosenInk : Ink);
    }
}

void DialogPainter::Fill(const DialogRect& rect, Color color) {
    SetDrawColor(renderer_, color);
    const SDL_Rect area{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRect(renderer_, &area);
}

void DialogPainter::Frame(const DialogRect& rect, Color color, int thickness) {
    SetDrawColor(renderer_, color);
    for (int i = 0; i < thickness; ++i) {
        // Each pass draws one outline a pixel further in, so a thickness of 2 gives a border two
        // pixels wide inside the rectangle.
        const SDL_Rect edge{rect.x + i, rect.y + i, rect.w - 2 * i, rect.h - 2 * i};
        SDL_RenderDrawRect(renderer_, &edge);
    }
}

void DialogPainter::Write(const DialogLayout::Label& label, Color color) {
    SDL_Texture* texture = text_.Render(label.text, color, std::nullopt);
    // A label that cannot be rendered is left out, and the rest of the box still draws.
    if (!texture) return;
    // The game's blend state may have dimmed the shared text textures.
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    int w = 0;
    int h = 0;
    // The label is drawn at its texture's own size, with no scaling.
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Rect to{label.x, label.y, w, h};
    SDL_RenderCopy(renderer_, texture, nullptr, &to);
}
