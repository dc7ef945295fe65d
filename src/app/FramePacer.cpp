#include "app/FramePacer.h"

#include "kit/Kit.h"

void FramePacer::StartFrame() {
    const int now = kit().NowMs();
    const int speed = CurrentAssist().speedPercent;
    if (BlockEnds(now, speed)) {
        speedPercent_ = speed;
        baseMs_ = now;
        frameIndex_ = 0;
    }
    ++frameIndex_;
}

void FramePacer::WaitForSlot() {
    const int wait = baseMs_ + SlotEndMs(frameIndex_) - kit().NowMs();
    if (wait > 0) kit().SleepMs(wait);
}

int FramePacer::SlotEndMs(int n) const {
    return (n * 1000 * Assist::FullSpeed) / (BlockFrames * speedPercent_);
}

// A block ends after its 60th frame, when the speed changes, and after a
// stall: this frame was due when the previous one's slot ended.
bool FramePacer::BlockEnds(int nowMs, int speedPercent) const {
    if (frameIndex_ == 0 || frameIndex_ == BlockFrames || speedPercent != speedPercent_) return true;
    const int lateMs = nowMs - (baseMs_ + SlotEndMs(frameIndex_));
    return lateMs > SlotEndMs(StallFrames);
}
