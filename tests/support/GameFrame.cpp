/*
 * Runs one Scene_Game frame in the frame loop's order: read input, update, clear the screen, then
 * draw.
 */
#include "support/GameFrame.h"

#include "app/Scene_Game.h"
#include "input/KeyPadIn.h"
#include "kit/Kit.h"

void GameFrame(Scene_Game& scene) {
    KeyPadIn::GetInstance().UpdateInput();
    scene.Update();
    kit().ClearScreen();
    scene.Draw();
}
