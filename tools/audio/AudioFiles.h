#pragma once

#include <string>

#include "Render.h"

// Writing rendered audio: effects as 16-bit PCM WAV, music as Ogg Vorbis.
namespace audio {

// Each returns an empty string on success, else what went wrong.
std::string WriteWav(const std::string& path, const Rendered& audio);
std::string WriteOgg(const std::string& path, const Rendered& audio, float quality);

}  // namespace audio
