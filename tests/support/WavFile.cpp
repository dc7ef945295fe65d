/*
 * Builds a mono 16-bit PCM WAVE file in memory, header first and then the samples, all
 * little-endian, and writes it in one go, creating parent folders.
 */
#include "support/WavFile.h"

#include <filesystem>
#include <fstream>

namespace {

// Writes the lowest `bytes` bytes of value, least significant first: 0x1234 with bytes 2 gives
// 0x34 then 0x12.
void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes = 4) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteWav(const std::string& path, int rate, const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string wav = "RIFF";
    // The RIFF size counts everything after its own 8 bytes, which is 36 header bytes plus the
    // data: 16 samples give 36 + 32 = 68.
    AppendLittleEndian(wav, 36 + dataBytes);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16);
    AppendLittleEndian(wav, 1, 2);  // PCM
    AppendLittleEndian(wav, 1, 2);  // mono
    AppendLittleEndian(wav, static_cast<std::uint32_t>(rate));
    // The byte rate is rate × 2 for one channel of 2-byte samples; next come the block size 2 and
    // 16 bits per sample.
    AppendLittleEndian(wav, static_cast<std::uint32_t>(rate * 2));
    AppendLittleEndian(wav, 2, 2);
    AppendLittleEndian(wav, 16, 2);
    wav += "data";
    AppendLittleEndian(wav, dataBytes);
    // The cast writes negative samples in two's complement: -1 becomes 0xFF 0xFF.
    for (const std::int16_t sample : samples) AppendLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << wav;
}
