/*
 * Centres on x 400 by starting half the measured width left of it: text 200 pixels wide starts at
 * 300.
 */
#include "scenes/CentredText.h"

namespace {

constexpr int ScreenCentreX = 400;

}  // namespace

int CentredTextLeft(const std::string& text) { return ScreenCentreX - kit().TextWidth(text) / 2; }

void DrawCentredText(int y, Color color, const std::string& text) {
    kit().DrawTextEdge(CentredTextLeft(text), y, color, 0, text);
}
