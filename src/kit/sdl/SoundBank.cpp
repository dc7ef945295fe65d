/*
 * Keeps loaded sounds under integer handles. Each is either an effect decoded into a mixer chunk
 * or an Ogg stream handed to the music player. An effect tracks the mixing channels it sounds on
 * and prunes finished ones before each play or query, so at most `buffers` copies overlap. A call
 * on an unknown handle does nothing.
 */
#include "kit/sdl/SoundBank.h"

#include <algorithm>

SoundBank::SoundBank() {
    // The music player needs the device's format, so it exists only once the device has opened.
    // Load refuses every sound otherwise, so no stream handle ever reaches an empty music_.
    if (device_.open()) music_.emplace(device_.format());
}

int SoundBank::Load(const std::string& path, int buffers, bool streaming) {
    if (!device_.open()) return -1;
    Sound sound;
    if (streaming) {
        Stream stream = OggStream::Open(path);
        if (!stream) return -1;
        sound = std::move(stream);
    } else {
        ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
        if (!chunk) return -1;
        sound = Effect{std::move(chunk), std::max(buffers, 1), {}};
    }
    // Handles start at 1 and only count up, so the -1 of a failed load never names a sound.
    const int handle = next_++;
    sounds_.emplace(handle, std::move(sound));
    return handle;
}

void SoundBank::DropFinished(Effect& effect) {
    std::erase_if(effect.channels, [&](int channel) {
        // A channel also counts as finished when it now plays another chunk, since another effect
        // may have taken it over.
        return Mix_Playing(channel) == 0 || Mix_GetChunk(channel) != effect.chunk.get();
    });
}

void SoundBank::PlayEffect(Effect& effect, bool loop) {
    DropFinished(effect);
    int channel = -1;  // any free one
    if (static_cast<int>(effect.channels.size()) >= effect.buffers) {
        channel = effect.channels.front();  // every buffer busy: the oldest starts over
        effect.channels.pop_front();
    }
    channel = Mix_PlayChannel(channel, effect.chunk.get(), loop ? -1 : 0);
    if (channel >= 0) effect.channels.push_back(channel);
}

void SoundBank::Play(int sound, bool loop) {
    const auto found = sounds_.find(sound);
    if (found == sounds_.end()) return;
    if (auto* effect = std::get_if<Effect>(&found->second)) {
        PlayEffect(*effect, loop);
    } else {
        music_->Play(std::get<Stream>(found->second), loop);
    }
}

bool SoundBank::IsPlaying(int sound) {
    const auto found = sounds_.find(sound);
    if (found == sounds_.end()) return false;
    if (auto* effect = std::get_if<Effect>(&found->second)) {
        DropFinished(*effect);
        return !effect->channels.empty();
    }
    return music_->IsPlaying(std::get<Stream>(found->second).get());
}

void SoundBank::SetLoopStartMs(int sound, int ms) {
    const auto found = sounds_.find(sound);
    if (found == sounds_.end()) return;
    // Only streamed music repeats from a loop point; an effect loops whole.
    if (auto* stream = std::get_if<Stream>(&found->second)) (*stream)->SetLoopStartMs(ms);
}

void SoundBank::Delete(int sound) {
    const auto found = sounds_.find(sound);
    if (found == sounds_.end()) return;
    if (auto* stream = std::get_if<Stream>(&found->second)) music_->Stop(stream->get());
    // Freeing a chunk halts the channels that play it.
    sounds_.erase(found);
}

void SoundBank::SetVolumes(int music, int effects) {
    if (!device_.open()) return;
    music_->SetVolume(music);
    Mix_Volume(-1, effects);
}
