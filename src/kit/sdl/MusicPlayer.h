#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "kit/sdl/OggStream.h"
#include "kit/sdl/SdlPtr.h"

// Plays one OggStream at a time through SDL_mixer's music hook, converted to
// the device's format. The hook runs on the audio thread, so every switch of
// the stream happens under the lock the hook holds while it decodes.
class MusicPlayer {
public:
    struct DeviceFormat {
        int rate = 0;
        SDL_AudioFormat format = AUDIO_S16SYS;
        int channels = 0;
    };

    explicit MusicPlayer(DeviceFormat device);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Plays `stream` from its beginning, replacing whatever played.
    void Play(std::shared_ptr<OggStream> stream, bool loop);
    // Stops `stream` if it is the one playing.
    void Stop(const OggStream* stream);
    bool IsPlaying(const OggStream* stream);
    // 0 to MIX_MAX_VOLUME; the mixer's own music volume does not reach a hook.
    void SetVolume(int volume) { volume_ = volume; }

private:
    static void Hook(void* player, Uint8* out, int bytes);
    void Fill(Uint8* out, int bytes);
    // Decodes until `bytes` converted bytes are ready or the stream has ended.
    void Decode(int bytes);
    void Attenuate(Uint8* out, int bytes);

    DeviceFormat device_;
    std::mutex mutex_;
    std::shared_ptr<OggStream> stream_;
    AudioStreamPtr converter_;
    std::vector<std::int16_t> samples_;  // decoded, before conversion
    bool loop_ = false;
    bool drained_ = false;   // the stream has given its last sample
    bool finished_ = true;   // ... and the device has had it
    std::atomic<int> volume_ = MIX_MAX_VOLUME;
    std::vector<Uint8> attenuated_;  // the hook's own scratch
};
