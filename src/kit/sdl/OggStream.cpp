/*
 * Decodes an OGG Vorbis file in pieces through libvorbisfile, with a loop point exact to the
 * sample. Open reads rate, channels and length once. Read pulls interleaved 16-bit frames and,
 * when looping, seeks back to loopStart_ on reaching the end.
 */
#include "kit/sdl/OggStream.h"

#include <bit>

std::int64_t LoopStartSample(int rate, int ms) {
    // At 44100 Hz and 90000 ms, 44100 * 90000 = 3969000000 overflows 32 bits, so the rate is
    // widened before the multiply; the result is 3969000 samples.
    return static_cast<std::int64_t>(rate) * ms / 1000;
}

std::unique_ptr<OggStream> OggStream::Open(const std::string& path) {
    std::unique_ptr<OggStream> stream(new OggStream());
    // Returning before opened_ is set means the destructor skips ov_clear on a file that ov_fopen
    // did not open.
    if (ov_fopen(path.c_str(), &stream->file_) != 0) return nullptr;
    stream->opened_ = true;
    const vorbis_info* info = ov_info(&stream->file_, -1);
    stream->length_ = ov_pcm_total(&stream->file_, -1);
    if (info == nullptr || stream->length_ <= 0) return nullptr;
    stream->rate_ = static_cast<int>(info->rate);
    stream->channels_ = info->channels;
    return stream;
}

OggStream::~OggStream() {
    if (opened_) ov_clear(&file_);
}

void OggStream::SetLoopStartMs(int ms) {
    const std::int64_t sample = LoopStartSample(rate_, ms);
    loopStart_ = sample >= 0 && sample < length_ ? sample : 0;
}

void OggStream::Rewind() { ov_pcm_seek(&file_, 0); }

int OggStream::Read(std::int16_t* out, int frames, bool loop) {
    constexpr int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    const int frameBytes = channels_ * static_cast<int>(sizeof(std::int16_t));
    int done = 0;
    bool restarted = false;  // at the loop start with nothing read since
    while (done < frames) {
        int section = 0;
        const long got = ov_read(&file_, reinterpret_cast<char*>(out + done * channels_),
                                 (frames - done) * frameBytes, bigEndian, 2, 1, &section);
        // A hole, a gap in the decoded data, is skipped and reading continues.
        if (got == OV_HOLE) continue;
        if (got > 0) {
            done += static_cast<int>(got / frameBytes);
            restarted = false;
            continue;
        }
        // Reading stops on an error, at the end of a pass that does not loop, or at a second end
        // right after a seek with nothing read in between, which keeps an empty loop from spinning
        // forever.
        if (got < 0 || !loop || restarted || ov_pcm_seek(&file_, loopStart_) != 0) break;
        restarted = true;
    }
    return done;
}
