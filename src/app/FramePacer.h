#pragma once

// Holds the loop at 60 frames a second on a schedule that restarts every 60
// frames: frame n of a block ends no earlier than base + 1000 n / 60 ms. A slow
// frame is made up by the frames after it within its block, never beyond.
class FramePacer {
public:
    static constexpr int BlockFrames = 60;

    // At the start of a frame's work: reads a new base when a block begins.
    void StartFrame();
    // At the end of the frame: sleeps until the frame's slot has passed.
    void WaitForSlot();

private:
    int frameIndex_ = 0;  // this frame within the block, 1 to 60, after StartFrame
    int baseMs_ = 0;
};
