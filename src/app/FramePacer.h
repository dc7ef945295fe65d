#pragma once

#include "state/Assist.h"

// Holds the loop at its frame rate on a schedule that restarts every 60
// frames: frame n of a block ends no earlier than base + n frame lengths. At
// full speed a frame is 1000 / 60 ms; the assist's slower speeds stretch it to
// 1000 x 100 / (60 x share) ms, so every rule per frame stays as it is. A
// slow frame is made up by the frames after it within its block, never beyond;
// after a stall (a message box, a slow disk) a new block starts instead, so
// the game never runs a burst of frames to catch up.
class FramePacer {
public:
    static constexpr int BlockFrames = 60;
    // A frame that starts more than this many frames behind its slot follows a stall.
    static constexpr int StallFrames = 5;

    // At the start of a frame's work: reads a new base when a block begins.
    void StartFrame();
    // At the end of the frame: sleeps until the frame's slot has passed.
    void WaitForSlot();

private:
    // Milliseconds from the base to the end of frame n of the block.
    int SlotEndMs(int n) const;
    bool BlockEnds(int nowMs, int speedPercent) const;

    int frameIndex_ = 0;  // this frame within the block, 1 to 60, after StartFrame
    int baseMs_ = 0;
    int speedPercent_ = Assist::FullSpeed;
};
