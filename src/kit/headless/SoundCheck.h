#pragma once

#include <string>

// Whether a sound would load on a real device: a streamed track must open as
// Ogg Vorbis with some length; an effect decoded whole must be a RIFF WAVE with
// a format and a data chunk, or an Ogg Vorbis file. Only what a decoder surely
// refuses is refused: sample data itself is not judged.
bool SoundDecodes(const std::string& path, bool streamed);
