#include "kit/sdl/AudioDevice.h"

namespace {
constexpr int Rate = 44100;
constexpr int Channels = 2;
constexpr int ChunkFrames = 1024;
// Enough mixing channels for every effect of a busy scene sounding at once.
constexpr int MixChannels = 32;
}  // namespace

AudioDevice::AudioDevice() {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystem_) return;
    Mix_Init(MIX_INIT_OGG);
    // No allowed changes: SDL converts to whatever the hardware wants.
    if (Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, Channels, ChunkFrames, nullptr, 0) != 0) return;
    open_ = true;
    Mix_AllocateChannels(MixChannels);
    Uint16 format = 0;
    Mix_QuerySpec(&format_.rate, &format, &format_.channels);
    format_.format = format;
}

AudioDevice::~AudioDevice() {
    if (open_) Mix_CloseAudio();
    if (!subsystem_) return;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
