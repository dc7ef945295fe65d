#pragma once

class Stage;

// One frame of the stage as the game scene runs it: input, the current play
// state's update, then the draw on a cleared screen.
void StageFrame(Stage& stage);
