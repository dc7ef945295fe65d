#pragma once

#include <vorbis/vorbisfile.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

// Loop start in samples of a track at `rate` Hz, from milliseconds. 64-bit,
// since rate x ms passes 2^31 within a minute at 48 kHz.
std::int64_t LoopStartSample(int rate, int ms);

// An OGG Vorbis file decoded as it plays: 16-bit samples in the machine's
// byte order, channels interleaved. After the end, a looping read goes on at
// the loop start, exact to the sample.
class OggStream {
public:
    // Nothing when the file is missing or not Vorbis.
    static std::unique_ptr<OggStream> Open(const std::string& path);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    int rate() const { return rate_; }
    int channels() const { return channels_; }
    std::int64_t length() const { return length_; }
    std::int64_t loopStart() const { return loopStart_; }

    // A loop start at or past the end would leave nothing to repeat; the
    // track then repeats from its beginning.
    void SetLoopStartMs(int ms);
    void Rewind();
    // Fills up to `frames` frames and returns how many it wrote: fewer only at
    // the end of a pass that does not loop, or on a broken file.
    int Read(std::int16_t* out, int frames, bool loop);

private:
    OggStream() = default;

    OggVorbis_File file_{};
    bool opened_ = false;
    int rate_ = 0;
    int channels_ = 0;
    std::int64_t length_ = 0;
    std::atomic<std::int64_t> loopStart_ = 0;  // may be set while the audio thread reads
};
