/*
 * Tests that Music plays each track by streaming its file and looping from a loop point set for
 * that track. It drives the singleton and reads back the sound calls that headless() records.
 * Switching tracks releases the old sound before loading the new one, and asking again for the
 * playing track does nothing. Stop silences and releases the track, and out-of-range numbers mean
 * silence. A missing file plays silently and is remembered as the current track.
 */
#include "state/Music.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "kit/Places.h"
#include "support/GameTest.h"

namespace {

using Op = SoundRecord::Op;

class MusicTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Every track path gets the same file, so the loop points checked later differ only
        // because Music sets them per track, not because of file contents.
        for (const char* name : music().trackFiles) CopyBuiltTrack("title.ogg", DataPath(name));
    }
    Music& music() { return Music::GetInstance(); }

    // Reduces the recorded sound calls to their kinds, so whole call sequences compare in one
    // check.
    std::vector<Op> Ops() {
        std::vector<Op> ops;
        for (const SoundRecord& record : headless().sounds()) ops.push_back(record.op);
        return ops;
    }
    void ExpectSilent() {
        EXPECT_EQ(music().currentTrack, Music::None);
        EXPECT_EQ(headless().LiveSoundCount(), 0);
    }
};

// The three calls a fresh track makes, in order.
const std::vector<Op> Start{Op::Load, Op::SetLoopStart, Op::Play};

TEST_F(MusicTest, EachTrackStreamsItsFileLoopingFromItsLoopPoint) {
    // Indexed by track number; the second value is the loop start in milliseconds.
    const std::vector<std::pair<std::string, int>> tracks{
        {"data/bgm/title.ogg", 3192},  {"data/bgm/stage0.ogg", 6085}, {"data/bgm/stage1.ogg", 7352},
        {"data/bgm/stage2.ogg", 4873}, {"data/bgm/stage3.ogg", 6088}, {"data/bgm/stage4.ogg", 4449},
        {"data/bgm/ending.ogg", 6935}};
    for (int track = 0; track < Music::TrackCount; ++track) {
        music().Stop();
        headless().ClearRecords();
        music().Play(track);
        ASSERT_EQ(Ops(), Start) << track;
        const auto& sounds = headless().sounds();
        EXPECT_EQ(sounds[0].path, tracks[track].first);
        EXPECT_TRUE(sounds[0].streamed);
        EXPECT_EQ(sounds[1].loopStartMs, tracks[track].second);
        EXPECT_TRUE(sounds[2].loop);
        EXPECT_EQ(music().currentTrack, track);
        EXPECT_TRUE(headless().IsPlaying(music().soundHandle));
        EXPECT_FALSE(headless().streaming());
    }
}

TEST_F(MusicTest, AskingForThePlayingTrackLeavesItPlaying) {
    music().Play(0);
    const int handle = music().soundHandle;
    headless().ClearRecords();
    music().Play(0);
    EXPECT_TRUE(headless().sounds().empty());
    EXPECT_EQ(music().soundHandle, handle);
    EXPECT_TRUE(headless().IsPlaying(handle));
}

TEST_F(MusicTest, NextTrackIsLoadedOnlyAfterThePreviousIsReleased) {
    music().Play(1);
    const int first = music().soundHandle;
    headless().ClearRecords();
    music().Play(2);
    // The old handle is deleted before the new load, leaving exactly one live sound.
    EXPECT_EQ(Ops(), (std::vector<Op>{Op::Delete, Op::Load, Op::SetLoopStart, Op::Play}));
    EXPECT_EQ(headless().sounds()[0].sound, first);
    EXPECT_EQ(headless().LiveSoundCount(), 1);
}

TEST_F(MusicTest, StopReleasesTheTrackAndPlayStartsItAfresh) {
    music().Play(1);
    music().Stop();
    ExpectSilent();
    headless().ClearRecords();
    // Stopping when already silent records no call.
    music().Stop();
    EXPECT_TRUE(headless().sounds().empty());
    music().Play(1);
    EXPECT_EQ(Ops(), Start);
    EXPECT_EQ(music().currentTrack, 1);
}

TEST_F(MusicTest, AnyOtherTrackNumberMeansSilence) {
    // None, -1 and 99 each stop the playing track and leave no live sound.
    for (const int track : {Music::None, -1, 99}) {
        music().Play(1);
        music().Play(track);
        ExpectSilent();
    }
}

TEST_F(MusicTest, MissingTrackPlaysSilentlyAndIsNotRetried) {
    // currentTrack is still set to 3, so asking for 3 again counts as the playing track and
    // records nothing, while another track loads normally.
    std::filesystem::remove(DataPath(music().trackFiles[3]));
    music().Play(3);
    EXPECT_EQ(music().currentTrack, 3);
    EXPECT_EQ(headless().LiveSoundCount(), 0);
    EXPECT_FALSE(headless().streaming());
    EXPECT_TRUE(headless().messages().empty());
    headless().ClearRecords();
    music().Play(3);
    EXPECT_TRUE(headless().sounds().empty());
    music().Play(0);
    EXPECT_EQ(Ops(), Start);
}

// After a streamed music load, a sound effect load still records streamed as false.
TEST_F(MusicTest, SoundEffectLoadedAfterPlayIsDecodedIntoMemory) {
    WriteFile("data/se/jump.wav", "wav");
    music().Play(0);
    headless().ClearRecords();
    headless().LoadSound("data/se/jump.wav");
    ASSERT_EQ(headless().sounds().size(), 1u);
    EXPECT_FALSE(headless().sounds()[0].streamed);
}

}  // namespace
