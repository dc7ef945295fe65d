/*
 * Draws one frame of the conversation runner. While a script effect runs, only that effect is
 * drawn. Otherwise it draws the box, the text revealed so far and, while waiting for a key, the
 * prompt. All of it hangs from one `top` value worked out from the player's screen y. DrawText
 * reads `revealed`, `framesPerChar` and `waitCounter`, which Update advances, so Draw only paints
 * the state Update leaves.
 */
#include "kit/Sjis.h"
#include "talk/Conversation.h"
#include "talk/Reveal.h"

namespace {

constexpr int BoxX = 238;
constexpr int TextX = 250;
constexpr int LineHeight = 25;
constexpr int PromptX = 532;
// While the player's sprite is in the upper half the box stays here; lower,
// it rides above the sprite.
constexpr int HighestTop = 150;

}  // namespace

void Conversation::Draw(double x, double y) {
    // The effect is centred 30 px right of and below the sprite's top-left corner, the point
    // EventEffect::Draw treats as its centre.
    if (state == ConversationState::RunEffect && effect) {
        effect->Draw(x + 30, y + 30);
        return;
    }
    // A sprite at y = 400 puts the box top at 250, riding 150 px above it. Any y of 300 or less
    // keeps the top at 150.
    const int top = y > 300 ? static_cast<int>(y) - 150 : HighestTop;
    if (showBox) kit().DrawImage(BoxX, top - 47, boxImage, true);
    DrawText(top);
    if (state == ConversationState::WaitKey && showPrompt) kit().DrawText(PromptX, top + 17, textColour, "▼");
}

void Conversation::DrawText(int top) const {
    const bool fading = state == ConversationState::FadeOut && fadeOutPages;
    // Alpha falls as waitCounter climbs. With waitCounter 30 it is (60 - 30) * 255 / 60 = 127. The
    // blend is put back at the end so later drawing is opaque.
    if (fading) kit().SetBlend(BlendMode::Alpha, (FadeFrames - waitCounter) * 255 / FadeFrames);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Shown caps the bytes at an even count for the frames passed. WholeCharacters then drops
        // a trailing lead byte, and only the result is turned into UTF-8 for drawing.
        const auto shown = reveal::WholeCharacters(reveal::Shown(lines[i], revealed[i], framesPerChar));
        if (shown.empty()) continue;
        // The three lines sit at top - 35, top - 10 and top + 15.
        kit().DrawText(TextX, top - 35 + LineHeight * static_cast<int>(i), textColour, SjisToUtf8(shown));
    }
    if (fading) kit().SetBlend(BlendMode::None, 0);
}
