/*
 * Works out a message box's geometry in box-local pixels. The message is wrapped to a fixed width
 * by measuring growing heads with the caller's font measure. The box is sized to the widest of
 * caption, lines, button row and a minimum, with the strip, text and buttons stacked in that
 * order. CentreIn then shifts every part by one offset, and ButtonAt hit-tests the button
 * rectangles in order.
 */
#include "kit/sdl/DialogLayout.h"

#include <algorithm>
#include <string_view>

#include "kit/sdl/DialogChoice.h"
#include "text/Texts.h"

namespace {

constexpr int MaxTextWidth = 480;
constexpr int MinBoxWidth = 280;
constexpr int Padding = 16;
constexpr int StripPadding = 4;
constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 28;
constexpr int ButtonGap = 16;

// Bytes of the UTF-8 character that starts with `lead` (1 for a stray byte).
std::size_t CharLength(unsigned char lead) {
    // Lead bytes F0 to F7 start four-byte sequences, E0 to EF three, C0 to DF two; F8 and above
    // and continuation bytes count as one.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Cuts one paragraph (no newline) into lines that fit.
void WrapParagraph(std::string_view paragraph, int width, const MeasureText& measure,
                   std::vector<std::string>& lines) {
    while (!paragraph.empty()) {
        std::size_t fits = 0;        // bytes of the longest head that fits
        std::size_t afterSpace = 0;  // bytes up to and with the last space in it
        // Each pass measures the whole head up to and including the next character, so a line
        // costs one measure per character it holds.
        for (std::size_t at = 0; at < paragraph.size();) {
            const std::size_t length = CharLength(static_cast<unsigned char>(paragraph[at]));
            const std::size_t next = std::min(paragraph.size(), at + length);
            // The first character always goes, however narrow the box.
            if (at > 0 && measure(std::string(paragraph.substr(0, next))) > width) break;
            if (paragraph[at] == ' ') afterSpace = next;
            fits = next;
            at = next;
        }
        // A break after the last space is taken only when the paragraph does not fit whole; with
        // no space in the head the cut falls between characters. Example: in "ab cd", if only "ab
        // c" fits, the cut falls after "ab " and "cd" goes to the next line.
        const std::size_t cut = fits < paragraph.size() && afterSpace > 0 ? afterSpace : fits;
        std::string_view line = paragraph.substr(0, cut);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        lines.emplace_back(line);
        paragraph.remove_prefix(cut);
    }
}

}  // namespace

int DialogLayout::ButtonAt(int x, int y) const {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].rect.Contains(x, y)) return static_cast<int>(i);
    }
    return -1;
}

void DialogLayout::CentreIn(int width, int height) {
    // The offset runs from the box's current place to the centred one, so centring an already
    // centred layout moves nothing.
    const int dx = (width - box.w) / 2 - box.x;
    const int dy = (height - box.h) / 2 - box.y;
    auto move = [dx, dy](auto& part) {
        part.x += dx;
        part.y += dy;
    };
    move(box);
    move(captionStrip);
    move(caption);
    for (Label& line : lines) move(line);
    for (Button& button : buttons) {
        move(button.rect);
        move(button.label);
    }
}

std::vector<std::string> WrapText(const std::string& text, int width, const MeasureText& measure) {
    std::vector<std::string> lines;
    std::string_view rest = text;
    while (true) {
        const std::size_t end = rest.find('\n');
        const std::string_view paragraph = rest.substr(0, end);
        // An empty paragraph is an empty line, as the message spaces it.
        if (paragraph.empty()) lines.emplace_back();
        WrapParagraph(paragraph, width, measure, lines);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

DialogLayout LayOutDialog(const std::string& text, const std::string& caption, MessageKind kind,
                          const MeasureText& measure, int lineHeight) {
    DialogLayout layout;
    const std::vector<std::string> lines = WrapText(text, MaxTextWidth, measure);
    const auto buttons = ButtonsOf(kind);
    const int buttonCount = static_cast<int>(buttons.size());
    // One OK button makes this 96; Yes and No make it 2 * 96 + 16 = 208.
    const int buttonsWidth = buttonCount * ButtonWidth + (buttonCount - 1) * ButtonGap;

    int textWidth = measure(caption);
    for (const std::string& line : lines) textWidth = std::max(textWidth, measure(line));
    // Example: a 100-pixel text with two buttons gives max(280, 132, 240) = 280.
    const int width = std::max({MinBoxWidth, textWidth + 2 * Padding, buttonsWidth + 2 * Padding});
    const int stripHeight = lineHeight + 2 * StripPadding;
    const int textTop = stripHeight + Padding;
    const int buttonsTop = textTop + static_cast<int>(lines.size()) * lineHeight + Padding;
    layout.box = {0, 0, width, buttonsTop + ButtonHeight + Padding};
    layout.captionStrip = {0, 0, width, stripHeight};
    layout.caption = {caption, Padding, StripPadding};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        layout.lines.push_back({lines[i], Padding, textTop + static_cast<int>(i) * lineHeight});
    }
    // Integer halving leaves the row one pixel left of centre when the spare width is odd.
    int x = (width - buttonsWidth) / 2;
    for (const DialogButton& button : buttons) {
        const DialogRect rect{x, buttonsTop, ButtonWidth, ButtonHeight};
        const std::string label = Text(button.label);
        const int labelX = x + (ButtonWidth - measure(label)) / 2;
        const int labelY = buttonsTop + (ButtonHeight - lineHeight) / 2;
        layout.buttons.push_back({{label, labelX, labelY}, rect});
        x += ButtonWidth + ButtonGap;
    }
    return layout;
}
