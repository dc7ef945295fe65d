/*
 * Writes rendered audio as a 16-bit PCM WAV. The 44-byte header and every sample are built in a
 * string, low byte first, and written in one go. An empty returned string means success.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "AudioFiles.h"

namespace audio {
namespace {

void PutLittle(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string WriteWav(const std::string& path, const Rendered& audio) {
    const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(audio.channels);
    std::string bytes = "RIFF";
    // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data.
    PutLittle(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittle(bytes, 16, 4);
    PutLittle(bytes, 1, 2);  // PCM
    PutLittle(bytes, channels, 2);
    PutLittle(bytes, SampleRate, 4);
    // Bytes per second, then per frame; stereo gives 44100 × 2 × 2 = 176400 and 4.
    PutLittle(bytes, SampleRate * channels * 2, 4);
    PutLittle(bytes, channels * 2, 2);
    PutLittle(bytes, 16, 2);
    bytes += "data";
    PutLittle(bytes, dataBytes, 4);
    for (float sample : audio.samples) {
        // The sample is clamped before scaling so it cannot wrap round; 1.0 becomes 32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        PutLittle(bytes, static_cast<std::uint16_t>(value), 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return file ? std::string() : "cannot write the file";
}

}  // namespace audio
