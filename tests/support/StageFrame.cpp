/*
 * Runs one stage frame the way the game scene does: read input, advance the frame counter, clear
 * the speak and gate markers, run the current play state's update, then clear the screen and draw.
 */
#include "support/StageFrame.h"

#include "input/KeyPadIn.h"
#include "kit/Kit.h"
#include "stage/Stage.h"

void StageFrame(Stage& stage) {
    KeyPadIn::GetInstance().UpdateInput();
    ++stage.frameCounter;
    // The markers are cleared before the update, so only this frame's update can leave them set
    // for the draw.
    stage.speakMarker = false;
    stage.gateMarker = false;
    switch (stage.playState) {
        case PlayState::Play: stage.UpdatePlay(); break;
        case PlayState::Talk: stage.UpdateTalk(); break;
        case PlayState::Warp: stage.UpdateWarp(); break;
        case PlayState::Dead: stage.UpdateDead(); break;
    }
    kit().ClearScreen();
    stage.Draw();
}
