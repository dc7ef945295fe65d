/*
 * Feeds one OggStream through SDL_mixer's music hook, converting its 16-bit samples to the device
 * format with an SDL audio stream. Play and Stop swap the stream and converter under mutex_ on the
 * caller's thread. Hook runs on the audio thread, and Fill takes the same mutex to decode, convert
 * and copy, so a switch never lands partway through a buffer. drained_ marks decoding as done and
 * finished_ marks all converted data as delivered. Volume is applied afterwards by Attenuate,
 * outside the lock.
 */
#include "kit/sdl/MusicPlayer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// Frames decoded per read; samples_ is sized to hold this many frames across all channels.
constexpr int DecodeFrames = 2048;
}

MusicPlayer::MusicPlayer(DeviceFormat device) : device_(device) {
    Mix_HookMusic(&MusicPlayer::Hook, this);
}

MusicPlayer::~MusicPlayer() {
    // Mix_HookMusic takes the audio lock: once it returns the hook is not running.
    Mix_HookMusic(nullptr, nullptr);
}

void MusicPlayer::Play(std::shared_ptr<OggStream> stream, bool loop) {
    // The converter is built before the lock is taken, so if it fails the music already playing is
    // left untouched.
    AudioStreamPtr converter(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(stream->channels()),
                                                stream->rate(), device_.format,
                                                static_cast<Uint8>(device_.channels), device_.rate));
    if (!converter) return;
    const std::lock_guard lock(mutex_);
    stream->Rewind();
    samples_.resize(static_cast<std::size_t>(DecodeFrames) * stream->channels());
    stream_ = std::move(stream);
    converter_ = std::move(converter);
    loop_ = loop;
    drained_ = false;
    finished_ = false;
}

void MusicPlayer::Stop(const OggStream* stream) {
    // These are declared before the lock guard and so are destroyed after it is released: the
    // stream and converter are freed without making the audio thread wait.
    std::shared_ptr<OggStream> stopped;  // freed outside the lock
    AudioStreamPtr converter;
    const std::lock_guard lock(mutex_);
    // A pointer to a stream that Play has already replaced leaves the new stream playing.
    if (stream_.get() != stream) return;
    stopped = std::move(stream_);
    converter = std::move(converter_);
    finished_ = true;
}

bool MusicPlayer::IsPlaying(const OggStream* stream) {
    const std::lock_guard lock(mutex_);
    return stream_.get() == stream && !finished_;
}

void MusicPlayer::Hook(void* player, Uint8* out, int bytes) {
    static_cast<MusicPlayer*>(player)->Fill(out, bytes);
}

void MusicPlayer::Decode(int bytes) {
    // Keeps decoding until the converter holds at least `bytes` output bytes, so one Fill can
    // usually fill the whole device buffer; once drained_ is set, nothing more is decoded.
    while (!drained_ && SDL_AudioStreamAvailable(converter_.get()) < bytes) {
        const int frames = stream_->Read(samples_.data(), DecodeFrames, loop_);
        if (frames > 0) {
            SDL_AudioStreamPut(converter_.get(), samples_.data(),
                               frames * stream_->channels() * static_cast<int>(sizeof(std::int16_t)));
        }
        // A short read means a pass ended without looping; the flush makes the converter release
        // the samples it still buffers.
        if (frames < DecodeFrames) {
            SDL_AudioStreamFlush(converter_.get());
            drained_ = true;
        }
    }
}

void MusicPlayer::Fill(Uint8* out, int bytes) {
    int written = 0;
    {
        const std::lock_guard lock(mutex_);
        if (stream_ && !finished_) {
            Decode(bytes);
            written = std::max(0, SDL_AudioStreamGet(converter_.get(), out, bytes));
            // finished_ is set only after the flushed remainder has also been handed out, so
            // IsPlaying stays true until the last sample reaches the device.
            finished_ = drained_ && SDL_AudioStreamAvailable(converter_.get()) == 0;
        }
    }
    // The hook gives the mix its base: silence where the music has nothing.
    std::memset(out + written, 0, static_cast<std::size_t>(bytes - written));
    Attenuate(out, written);
}

void MusicPlayer::Attenuate(Uint8* out, int bytes) {
    const int volume = volume_;
    // At full volume, or when nothing was written, the samples pass through unchanged.
    if (volume >= MIX_MAX_VOLUME || bytes <= 0) return;
    attenuated_.assign(out, out + bytes);
    std::memset(out, 0, static_cast<std::size_t>(bytes));
    // The samples are copied aside and the buffer is zeroed; SDL_MixAudioFormat then adds them
    // back at `volume`, which scales them in the device's own format.
    SDL_MixAudioFormat(out, attenuated_.data(), device_.format, static_cast<Uint32>(bytes), volume);
}
