#include "app/FramePacer.h"

#include "kit/Kit.h"

void FramePacer::StartFrame() {
    if (frameIndex_ == 0 || frameIndex_ == BlockFrames) {
        baseMs_ = kit().NowMs();
        frameIndex_ = 0;
    }
    ++frameIndex_;
}

void FramePacer::WaitForSlot() {
    const int wait = baseMs_ + (frameIndex_ * 1000) / BlockFrames - kit().NowMs();
    if (wait > 0) kit().SleepMs(wait);
}
