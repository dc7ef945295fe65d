#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/Kit.h"

struct DialogRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Where a message box puts its parts: a caption strip, the message wrapped to
// the box, and the buttons in a row at the bottom, centred.
struct DialogLayout {
    struct Label {
        std::string text;
        int x = 0;
        int y = 0;
    };
    struct Button {
        Label label;
        DialogRect rect;
    };

    DialogRect box;
    DialogRect captionStrip;
    Label caption;
    std::vector<Label> lines;
    std::vector<Button> buttons;

    // The button under a point, or -1.
    int ButtonAt(int x, int y) const;
    // Moves every part so the box stands in the middle of a width x height area.
    void CentreIn(int width, int height);
};

// The width of a text in the font the box is drawn with.
using MeasureText = std::function<int(const std::string&)>;

// The message's lines, each one cut to at most `width` pixels. Japanese has
// no spaces, so a line breaks between any two characters; where a line holds a
// space it breaks after the last one that fits.
std::vector<std::string> WrapText(const std::string& text, int width, const MeasureText& measure);

// The box for a message at the top-left of its area; `lineHeight` is the
// font's line spacing.
DialogLayout LayOutDialog(const std::string& text, const std::string& caption, MessageKind kind,
                          const MeasureText& measure, int lineHeight);
