/*
 * Checks the LoopStartSample arithmetic and OggStream reading a generated Ogg Vorbis track. One
 * pass ends exactly at the track's length, and looped reads go on from the loop start sample by
 * sample. Loop starts outside the track fall back to 0, and Open refuses missing or non-Vorbis
 * files.
 */
#include <cmath>
#include <fstream>
#include <vector>

#include "SdlKitFixture.h"
#include "kit/sdl/OggStream.h"

namespace {

TEST(LoopStartSample, IsRateTimesMillisecondsInSixtyFourBits) {
    struct Case {
        int rate;
        int ms;
        std::int64_t expected;
    };
    // The result is truncated: 44100 × 6935 / 1000 is 305833.5, giving 305833. The products 2.4e9
    // and 4.41e9 pass 2^31 and 2^32, so 32-bit arithmetic would overflow.
    const Case cases[] = {
        {44100, 6935, 305833},     // the ending track
        {44100, 3192, 140767},
        {48000, 50000, 2400000},   // rate x ms passes 2^31
        {44100, 100000, 4410000},  // ... and 2^32
        {22050, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoopStartSample(c.rate, c.ms), c.expected) << c.rate << " Hz, " << c.ms << " ms";
    }
}

class OggStreamTest : public ::testing::Test {
protected:
    static constexpr int Rate = 22050;

    void SetUp() override {
        // Half a second of mono audio. The sweep rises from 200 Hz, so nearby frames differ and a
        // loop seam in the wrong place shows up.
        std::vector<float> samples(Rate / 2);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double t = static_cast<double>(i) / Rate;
            samples[i] = static_cast<float>(0.5 * std::sin(2 * 3.14159265 * (200 + 800 * t) * t));
        }
        WriteOgg("track.ogg", Rate, samples);
        // The path is relative; folder_ is entered, so the file lands in the scratch folder.
        stream_ = OggStream::Open("track.ogg");
        ASSERT_TRUE(stream_);
        ASSERT_EQ(stream_->rate(), Rate);
        ASSERT_EQ(stream_->channels(), 1);
    }

    // `frames` frames read in uneven pieces, so the seams fall inside reads.
    std::vector<std::int16_t> ReadFrames(std::size_t frames, bool loop) {
        std::vector<std::int16_t> out(frames);
        std::size_t done = 0;
        while (done < frames) {
            // Pieces of 777 frames, except the last. A short read means the end was reached
            // without looping, and the loop stops there.
            const int want = static_cast<int>(std::min<std::size_t>(777, frames - done));
            const int got = stream_->Read(out.data() + done, want, loop);
            done += static_cast<std::size_t>(got);
            if (got < want) break;
        }
        out.resize(done);
        return out;
    }

    // Declared before stream_, so it is destroyed after it and the track is closed before the
    // scratch folder goes.
    ScratchFolder folder_{ScratchFolder::Entered};
    std::unique_ptr<OggStream> stream_;
};

TEST_F(OggStreamTest, APassWithoutLoopEndsAtTheLength) {
    // Asking for 1000 frames beyond the end must still yield exactly length frames.
    const auto all = ReadFrames(static_cast<std::size_t>(stream_->length()) + 1000, false);
    EXPECT_EQ(static_cast<std::int64_t>(all.size()), stream_->length());
    std::int16_t more[16];
    EXPECT_EQ(stream_->Read(more, 16, false), 0);
}

TEST_F(OggStreamTest, AfterTheEndTheLoopGoesOnAtTheLoopStartExactly) {
    const std::size_t length = static_cast<std::size_t>(stream_->length());
    const std::vector<std::int16_t> once = ReadFrames(length, false);
    ASSERT_EQ(once.size(), length);

    stream_->SetLoopStartMs(200);
    const auto loopStart = static_cast<std::size_t>(stream_->loopStart());
    // 22050 × 200 / 1000 = 4410.
    ASSERT_EQ(loopStart, 4410u);
    // The stream is at its end after the single pass, so it is rewound before the looped read.
    stream_->Rewind();
    const std::size_t repeat = length - loopStart;
    // Two full repeats plus 100 frames cross the loop seam three times, each at a different offset
    // within a read.
    const std::vector<std::int16_t> looped = ReadFrames(length + 2 * repeat + 100, true);
    ASSERT_EQ(looped.size(), length + 2 * repeat + 100);

    for (std::size_t i = 0; i < looped.size(); ++i) {
        // Past the end, frame i comes from loopStart + (i - length) mod repeat; for example, i =
        // length + repeat + 3 maps to loopStart + 3.
        const std::size_t source = i < length ? i : loopStart + (i - length) % repeat;
        ASSERT_EQ(looped[i], once[source]) << "frame " << i;
    }
}

TEST_F(OggStreamTest, ALoopStartOutsideTheTrackRepeatsFromTheBeginning) {
    // -5 is negative, 500 ms is the end of the half-second track, and 600000 lies far beyond it;
    // all must give 0.
    for (int ms : {-5, 500, 600000}) {
        stream_->SetLoopStartMs(ms);
        EXPECT_EQ(stream_->loopStart(), 0) << ms;
    }
    stream_->SetLoopStartMs(499);
    EXPECT_EQ(stream_->loopStart(), LoopStartSample(Rate, 499));
}

TEST(OggStreamOpen, RefusesWhatIsNotVorbis) {
    ScratchFolder folder(ScratchFolder::Entered);
    // Both a missing file and a text file must give a null stream rather than an error.
    EXPECT_FALSE(OggStream::Open("missing.ogg"));
    std::ofstream("noise.ogg") << "not an ogg file at all";
    EXPECT_FALSE(OggStream::Open("noise.ogg"));
}

}  // namespace
