#include "state/Music.h"

#include "kit/Kit.h"
#include "kit/Places.h"

void Music::Play(int track) {
    if (track == currentTrack) return;
    // Only 0..6 name a file; anything else asks for silence.
    if (track < 0 || track >= TrackCount) {
        Stop();
        return;
    }
    kit().DeleteSound(soundHandle);
    // Music is streamed from its file; every sound effect is decoded into
    // memory, so the mode is switched for this one load only.
    kit().SetStreaming(true);
    soundHandle = kit().LoadSound(DataPath(trackFiles[track]));
    kit().SetLoopStartMs(soundHandle, loopPoints[track]);
    kit().PlaySound(soundHandle, true);
    // Set even when the load failed, so asking again does not retry it.
    currentTrack = track;
    kit().SetStreaming(false);
}

void Music::Stop() {
    if (currentTrack == None) return;
    kit().DeleteSound(soundHandle);
    soundHandle = -1;
    currentTrack = None;
}

Music::~Music() {
    if (currentTrack != None) kit().DeleteSound(soundHandle);
}
