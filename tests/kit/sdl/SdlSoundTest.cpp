/*
 * Exercises the kit's sound handles on top of SDL_mixer. SetUp writes a one-second 22050 Hz 16-bit
 * WAV effect and a quarter-second mono OGG track into the scratch folder. Effects load with a
 * buffer count and play on mixer channels, which Mix_Playing(-1) counts. Tracks load only while
 * streaming is on and play as music outside those channels. The tests cover the buffer limit,
 * one-shot and looping music, one stream at a time, and bad handles.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <vector>

#include "SdlKitFixture.h"

namespace {

class SdlSoundTest : public SdlKitTest {
protected:
    void SetUp() override {
        SdlKitTest::SetUp();
        std::vector<std::int16_t> effect(22050);  // one second
        // A sawtooth: i % 200 * 100 runs from 0 to 19900, which stays inside int16.
        for (std::size_t i = 0; i < effect.size(); ++i) effect[i] = static_cast<std::int16_t>(i % 200 * 100);
        WriteWav("effect.wav", 22050, effect);
        std::vector<float> track(22050 / 4);  // a quarter of a second
        for (std::size_t i = 0; i < track.size(); ++i) track[i] = static_cast<float>(0.3 * std::sin(i * 0.05));
        WriteOgg("track.ogg", 22050, track);
    }

    int LoadTrack() {
        // Streaming is turned back off right after the load, so loads that follow in a test stay
        // effects.
        kit_.SetStreaming(true);
        const int track = kit_.LoadSound("track.ogg");
        kit_.SetStreaming(false);
        return track;
    }

    // Waits, up to a generous bound, for the sound to stop.
    bool StopsWithin(int sound, int ms) {
        // Polls every 10 ms, so a bound of 5000 allows at most 500 polls.
        for (int waited = 0; waited < ms && kit_.IsPlaying(sound); waited += 10) SDL_Delay(10);
        return !kit_.IsPlaying(sound);
    }
};

TEST_F(SdlSoundTest, AnEffectSoundsAtMostItsBuffersAtOnce) {
    const int effect = kit_.LoadSound("effect.wav", 3);
    ASSERT_NE(effect, -1);
    EXPECT_FALSE(kit_.IsPlaying(effect));
    for (int i = 0; i < 4; ++i) kit_.PlaySound(effect, false);
    EXPECT_EQ(Mix_Playing(-1), 3) << "the fourth play restarts the oldest";
    EXPECT_TRUE(kit_.IsPlaying(effect));

    kit_.DeleteSound(effect);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(kit_.IsPlaying(effect));
}

TEST_F(SdlSoundTest, StreamedMusicPlaysThroughTheHookOnce) {
    const int track = LoadTrack();
    ASSERT_NE(track, -1);
    // A loop start of 100 ms is set even though this play does not loop; a single play of the
    // quarter-second track must still end.
    kit_.SetLoopStartMs(track, 100);
    kit_.PlaySound(track, false);
    EXPECT_TRUE(kit_.IsPlaying(track));
    EXPECT_EQ(Mix_Playing(-1), 0) << "music takes no effect channel";
    EXPECT_TRUE(StopsWithin(track, 5000));
}

TEST_F(SdlSoundTest, LoopingMusicGoesOnUntilReleased) {
    const int track = LoadTrack();
    kit_.SetLoopStartMs(track, 100);
    kit_.PlaySound(track, true);
    SDL_Delay(600);  // more than two passes of the track
    EXPECT_TRUE(kit_.IsPlaying(track));
    kit_.DeleteSound(track);
    EXPECT_FALSE(kit_.IsPlaying(track));
}

TEST_F(SdlSoundTest, OneStreamPlaysAtATime) {
    const int first = LoadTrack();
    const int second = LoadTrack();
    kit_.PlaySound(first, true);
    kit_.PlaySound(second, true);
    // Starting the second stream stops the first. Deleting the stopped first track then leaves the
    // second one playing.
    EXPECT_FALSE(kit_.IsPlaying(first));
    EXPECT_TRUE(kit_.IsPlaying(second));
    kit_.DeleteSound(first);
    EXPECT_TRUE(kit_.IsPlaying(second));
}

TEST_F(SdlSoundTest, FailedLoadsAndInvalidHandlesDoNothing) {
    EXPECT_EQ(kit_.LoadSound("missing.wav"), -1);
    kit_.SetStreaming(true);
    EXPECT_EQ(kit_.LoadSound("effect.wav"), -1) << "not an OGG";
    kit_.SetStreaming(false);
    // None of these handles came from a load in this test; each call on them must leave nothing
    // playing.
    for (int invalid : {-1, 0, 9999}) {
        kit_.PlaySound(invalid, true);
        kit_.SetLoopStartMs(invalid, 100);
        EXPECT_FALSE(kit_.IsPlaying(invalid));
        kit_.DeleteSound(invalid);
    }
}

}  // namespace
