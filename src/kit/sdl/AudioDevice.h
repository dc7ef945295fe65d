#pragma once

#include "kit/sdl/MusicPlayer.h"

// The sound device, opened in one fixed format for the whole run: the music
// hook writes raw samples and must never see the format change under it.
// Without a device the game runs silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open() const { return open_; }
    MusicPlayer::DeviceFormat format() const { return format_; }

private:
    bool subsystem_ = false;
    bool open_ = false;
    MusicPlayer::DeviceFormat format_;
};
