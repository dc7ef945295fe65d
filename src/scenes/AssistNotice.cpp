#include "scenes/AssistNotice.h"

#include "state/Assist.h"
#include "text/Texts.h"

void DrawAssistNotice(int y, Color color) {
    if (!CurrentAssist().AnyOn()) return;
    const std::string text = Text(TextId::PauseAssistOn);
    kit().DrawTextEdge(400 - kit().TextWidth(text) / 2, y, color, 0, text);
}
