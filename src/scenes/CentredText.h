#pragma once

#include <string>

#include "kit/Kit.h"

// Text in the game's font, centred across the 800-pixel screen.
int CentredTextLeft(const std::string& text);
void DrawCentredText(int y, Color color, const std::string& text);
