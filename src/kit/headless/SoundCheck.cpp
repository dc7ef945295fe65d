#include "kit/headless/SoundCheck.h"

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "kit/LittleEndian.h"
#include "kit/FileBytes.h"

namespace {

bool OpensAsVorbis(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return false;
    const bool playable = ov_info(&file, -1) != nullptr && ov_pcm_total(&file, -1) > 0;
    ov_clear(&file);
    return playable;
}

std::string_view Tag(const std::vector<unsigned char>& bytes, std::size_t at) {
    return {reinterpret_cast<const char*>(bytes.data()) + at, 4};
}

// The format tags a WAVE decoder takes: PCM, ADPCM, float, A-law, mu-law,
// IMA ADPCM and the extensible header.
bool KnownWaveFormat(std::uint32_t tag) {
    return tag == 1 || tag == 2 || tag == 3 || tag == 6 || tag == 7 || tag == 0x11 || tag == 0xFFFE;
}

// The chunks after "RIFF....WAVE": a usable "fmt " before a "data" header.
// The data may be cut short; decoders play what there is.
bool WaveChunksUsable(const std::vector<unsigned char>& bytes) {
    constexpr std::size_t Header = 8;
    bool format = false;
    for (std::size_t at = 12; at + Header <= bytes.size();) {
        const std::string_view id = Tag(bytes, at);
        const std::uint64_t length = ReadLittleEndian(bytes.data() + at + 4, 4);
        if (id == "data") return format;
        if (id == "fmt ") {
            if (length < 16 || at + Header + 16 > bytes.size()) return false;
            const unsigned char* fields = bytes.data() + at + Header;
            format = KnownWaveFormat(static_cast<std::uint32_t>(ReadLittleEndian(fields, 2))) &&
                     ReadLittleEndian(fields + 2, 2) > 0 && ReadLittleEndian(fields + 4, 4) > 0;
            if (!format) return false;
        }
        at += Header + length + (length & 1);
    }
    return false;
}

}  // namespace

bool SoundDecodes(const std::string& path, bool streamed) {
    if (streamed) return OpensAsVorbis(path);
    const auto read = ReadFileBytes(path);
    if (!read) return false;
    const std::vector<unsigned char>& bytes = *read;
    if (bytes.size() >= 4 && Tag(bytes, 0) == "OggS") return OpensAsVorbis(path);
    return bytes.size() >= 12 && Tag(bytes, 0) == "RIFF" && Tag(bytes, 8) == "WAVE" && WaveChunksUsable(bytes);
}
