/*
 * Draws the PauseAssistOn text centred at y, only when CurrentAssist reports any assist on.
 */
#include "scenes/AssistNotice.h"

#include "scenes/CentredText.h"
#include "state/Assist.h"
#include "text/Texts.h"

void DrawAssistNotice(int y, Color color) {
    if (!CurrentAssist().AnyOn()) return;
    DrawCentredText(y, color, Text(TextId::PauseAssistOn));
}
