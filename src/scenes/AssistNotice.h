#pragma once

#include "kit/Kit.h"

// While any assist is on, the pause menu says so in one line, centred on the
// screen at y; otherwise nothing is drawn.
void DrawAssistNotice(int y, Color color);
