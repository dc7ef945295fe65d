#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

#include "AudioFiles.h"

namespace audio {
namespace {

// libvorbis keeps its state in C structs that must be cleared in reverse order.
class VorbisEncoder {
public:
    VorbisEncoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisEncoder() {
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    std::string Encode(const Rendered& audio, float quality, std::ofstream& file) {
        if (vorbis_encode_init_vbr(&info, audio.channels, SampleRate, quality) != 0) return "the encoder refused the format";
        vorbis_comment_add_tag(&comment, "ENCODER", "verdelune_synth");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 1);  // a fixed serial keeps rebuilds byte for byte the same
        started = true;

        ogg_packet header, headerComment, headerCode;
        vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &headerComment);
        ogg_stream_packetin(&stream, &headerCode);
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) Write(page, file);

        constexpr long Chunk = 4096;
        const long frames = static_cast<long>(audio.Frames());
        for (long at = 0; at < frames; at += Chunk) {
            const long count = std::min(Chunk, frames - at);
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (long i = 0; i < count; ++i) {
                for (int c = 0; c < audio.channels; ++c) buffer[c][i] = audio.samples[(at + i) * audio.channels + c];
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            Drain(file);
        }
        vorbis_analysis_wrote(&dsp, 0);
        Drain(file);
        return file ? std::string() : "write failed";
    }

private:
    void Drain(std::ofstream& file) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) Write(page, file);
            }
        }
    }

    static void Write(const ogg_page& page, std::ofstream& file) {
        file.write(reinterpret_cast<const char*>(page.header), page.header_len);
        file.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool started = false;
};

}  // namespace

std::string WriteOgg(const std::string& path, const Rendered& audio, float quality) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return "cannot create the file";
    VorbisEncoder encoder;
    const std::string error = encoder.Encode(audio, quality, file);
    file.close();
    if (!error.empty()) return error;
    return file ? std::string() : "cannot write the file";
}

}  // namespace audio
