#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "kit/sdl/AudioDevice.h"
#include "kit/sdl/MusicPlayer.h"
#include "kit/sdl/OggStream.h"

// Sound handles: effects decoded into memory, and music streamed from its file.
class SoundBank {
public:
    SoundBank();

    // An effect may sound `buffers` times at once; a stream is played by the
    // music player, one at a time.
    int Load(const std::string& path, int buffers, bool streaming);
    void Play(int sound, bool loop);
    bool IsPlaying(int sound);
    void SetLoopStartMs(int sound, int ms);
    void Delete(int sound);
    // 0 to MIX_MAX_VOLUME each.
    void SetVolumes(int music, int effects);

private:
    struct Effect {
        ChunkPtr chunk;
        int buffers = 1;
        std::deque<int> channels;  // the mixing channels it sounds on, oldest first
    };
    using Stream = std::shared_ptr<OggStream>;
    using Sound = std::variant<Effect, Stream>;

    void PlayEffect(Effect& effect, bool loop);
    static void DropFinished(Effect& effect);

    AudioDevice device_;
    std::optional<MusicPlayer> music_;
    std::unordered_map<int, Sound> sounds_;
    int next_ = 1;
};
