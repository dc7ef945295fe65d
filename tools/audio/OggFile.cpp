/*
 * Writes rendered audio as an Ogg Vorbis file. WriteOgg opens the file and hands it to a one-use
 * VorbisEncoder, which sets up libvorbis, emits the three header packets on their own pages, feeds
 * frames in chunks and drains each finished packet into pages. For looping music it feeds frames
 * from the loop start after the end, then clamps the last kept packet's granule position so
 * decoders stop at the true end.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "AudioFiles.h"

namespace audio {
namespace {

// The most loop-start frames fed after the end; fewer when the loop is shorter.
constexpr std::int64_t LookAhead = 8192;

// libvorbis keeps its state in C structs that must be cleared in reverse order.
class VorbisEncoder {
public:
    VorbisEncoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    // The analysis and stream state are cleared only once Encode has set them up; info and comment
    // are always initialised.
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
        // Returning here leaves started false, so the destructor clears only info and comment.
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

        // A loop's end is coded with its continuation (the loop's start) after it,
        // then cut off by the last packet's position: the codec then sees no edge
        // there, and the frames before the loop point come round cleanly.
        endFrame = audio.Frames();
        // E.g. loopStart 100000 and 300000 frames gives 8192; a sound without a loop (loopStart
        // -1) gets none.
        const std::int64_t lookAhead = audio.loopStart >= 0 ? std::min<std::int64_t>(LookAhead, endFrame - audio.loopStart) : 0;
        auto frameAt = [&](std::int64_t at) {
            // Frames past the end map back into the loop: endFrame + 5 reads loopStart + 5.
            return at < endFrame ? at : audio.loopStart + (at - endFrame);
        };
        constexpr std::int64_t Chunk = 4096;
        const std::int64_t fed = endFrame + lookAhead;
        for (std::int64_t at = 0; at < fed; at += Chunk) {
            const auto count = static_cast<int>(std::min(Chunk, fed - at));
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int i = 0; i < count; ++i) {
                const std::int64_t frame = frameAt(at + i);
                for (int c = 0; c < audio.channels; ++c) buffer[c][i] = audio.samples[frame * audio.channels + c];
            }
            vorbis_analysis_wrote(&dsp, count);
            Drain(file);
        }
        // Writing zero frames marks the end of input so the encoder releases its last blocks.
        vorbis_analysis_wrote(&dsp, 0);
        Drain(file);
        // The stream's state is checked once after all writes, so a failure at any point is
        // reported here.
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
                if (ended) continue;
                // The first packet reaching endFrame is cut there and marked end of stream; later
                // packets, which carry only look-ahead, are still pulled from the encoder but
                // dropped.
                if (packet.granulepos >= endFrame) {
                    packet.granulepos = endFrame;
                    packet.e_o_s = 1;
                    ended = true;
                }
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) Write(page, file);
            }
        }
    }

    // A page is its header bytes followed by its body bytes.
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
    std::int64_t endFrame = 0;
    bool ended = false;
};

}  // namespace

std::string WriteOgg(const std::string& path, const Rendered& audio, float quality) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return "cannot create the file";
    VorbisEncoder encoder;
    const std::string error = encoder.Encode(audio, quality, file);
    // Closing flushes buffered bytes, so the stream is checked again afterwards.
    file.close();
    if (!error.empty()) return error;
    return file ? std::string() : "cannot write the file";
}

}  // namespace audio
