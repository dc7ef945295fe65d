/*
 * Parses small scores and renders some of them. The parse tests check that notes land on the beats
 * and pitches their patterns and parts give, and that each bad score fails with a message naming
 * its line. The render tests check that rendered music joins at its loop point and that an effect
 * starts and ends silent. ParseScore returns a ParseResult holding either a score or error text;
 * Render turns a Score into interleaved samples with a loop start, which MeasureSeam compares
 * across the join.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AudioSeam.h"
#include "Render.h"
#include "ScoreParser.h"

namespace {

using audio::ParseScore;

// Reports a failed parse with its message but returns an empty Score, so the test goes on to its
// own checks.
audio::Score Parse(const std::string& text) {
    const audio::ParseResult result = ParseScore(text);
    EXPECT_TRUE(result.score) << result.error;
    return result.score.value_or(audio::Score{});
}

// One intro bar and two loop bars of 4 beats make 12 beats. Lead is instrument 0 and drum is
// instrument 1, the index each note carries. The intro's 500 ms becomes the loop point.
const std::string MusicHeader =
    "meter 4\n"
    "intro 1 bars 500 ms\n"
    "loop 2 bars\n"
    "instrument lead fm index=1 release=0.3 reverb=0.5 delay=0.4\n"
    "instrument drum noise pitch=40 release=0.05\n";

TEST(AudioScore, PatternsPlaceNotesWhereThePartPutsThem) {
    const audio::Score score = Parse(MusicHeader +
                                     "pattern a\n"
                                     "  c4:2 e4,g4:1 _ |\n"
                                     "end\n"
                                     "pattern hit\n"
                                     "  v0.5 x:4\n"
                                     "end\n"
                                     "part lead - a+2\n"
                                     "part drum hit*2\n");
    EXPECT_EQ(score.loopPointMs, 500);
    EXPECT_EQ(score.TotalBeats(), 12);
    ASSERT_EQ(score.notes.size(), 5u);

    // The chord is two notes, held over the '_' for two beats in all.
    const audio::Note& first = score.notes[0];
    // The part opens with '-', and pattern a starts at beat 4. The +2 raises c4 (MIDI 60) to 62,
    // and e4 and g4 go from 64 and 67 to 66 and 69.
    EXPECT_DOUBLE_EQ(first.beat, 4.0);
    EXPECT_DOUBLE_EQ(first.midi, 62.0);
    EXPECT_DOUBLE_EQ(first.beats, 2.0);
    for (int i : {1, 2}) {
        EXPECT_DOUBLE_EQ(score.notes[i].beat, 6.0);
        EXPECT_DOUBLE_EQ(score.notes[i].beats, 2.0);
    }
    EXPECT_DOUBLE_EQ(score.notes[1].midi, 66.0);
    EXPECT_DOUBLE_EQ(score.notes[2].midi, 69.0);

    // A hit plays the instrument's own pitch, softer after v0.5, once per repeat.
    EXPECT_DOUBLE_EQ(score.notes[3].midi, 40.0);
    EXPECT_DOUBLE_EQ(score.notes[3].velocity, 0.5);
    // With hit*2 the one-bar pattern plays twice, so the second hit falls on beat 4.
    EXPECT_DOUBLE_EQ(score.notes[4].beat, 4.0);
    EXPECT_EQ(score.notes[4].instrument, 1);
}

TEST(AudioScore, CommentsCarriageReturnsAndSharpsReadAsWritten) {
    const audio::Score score = Parse("tempo 120 # quick\r\n"
                                     "instrument bell additive partials=1,0.5 ratios=1,2.76\r\n"
                                     "pattern p\r\n c#4:1/3 bb3 # a flat\r\nend\r\n"
                                     "part bell p\r\n");
    // Carriage returns, text after '#' and the flat bb3 are all read. c#4 is 61, b3 lowered a
    // semitone is 58, and c#4:1/3 lasts a third of a beat, so bb3 starts at 1/3. With a tempo and
    // no intro the score is not music.
    ASSERT_EQ(score.notes.size(), 2u);
    EXPECT_DOUBLE_EQ(score.notes[0].midi, 61.0);
    EXPECT_DOUBLE_EQ(score.notes[1].midi, 58.0);
    EXPECT_NEAR(score.notes[1].beat, 1.0 / 3.0, 1e-12);
    EXPECT_FALSE(score.IsMusic());
}

struct BadScore {
    const char* what;
    std::string text;
    const char* error;  // expected at the start of the message
};

void PrintTo(const BadScore& bad, std::ostream* out) { *out << bad.what; }

class AudioScoreErrors : public ::testing::TestWithParam<BadScore> {};

TEST_P(AudioScoreErrors, NameTheLineAndTheProblem) {
    const audio::ParseResult result = ParseScore(GetParam().text);
    EXPECT_FALSE(result.score);
    // rfind from position 0 matches only at the start, so only a prefix of the message is checked.
    EXPECT_EQ(result.error.rfind(GetParam().error, 0), 0u) << result.error;
}

const std::string Lead = "tempo 100\ninstrument lead fm\n";  // lines 1 and 2

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioScoreErrors,
    ::testing::Values(
        BadScore{"UnknownWord", "tempo 100\nvolume 3\n", "line 2: unknown word 'volume'"},
        BadScore{"BadNote", Lead + "pattern p\n  c4 h4\nend\n", "line 4: a note is a to g"},
        BadScore{"NoOctave", Lead + "pattern p\n  c#\nend\n", "line 4: the note 'c#' has no octave"},
        BadScore{"ShortBar", Lead + "pattern p\n  c4 d4 e4 |\nend\n", "line 4: bar 1 has 3 beats, but the meter has 4"},
        BadScore{"MusicPatternNotWholeBars", MusicHeader + "pattern p\n  c4:2\nend\n",
                 "line 8: bar 1 has 2 beats"},
        BadScore{"ZeroLength", Lead + "pattern p\n  c4:1/0\nend\n", "line 4: a note length cannot divide by zero"},
        BadScore{"HoldAfterRest", Lead + "pattern p\n  r _\nend\n", "line 4: '_' holds a note"},
        BadScore{"UnknownInstrument", Lead + "pattern p\n  c4\nend\npart harp p\n",
                 "line 6: no instrument called 'harp'"},
        BadScore{"UnknownPattern", Lead + "part lead chorus\n", "line 3: no pattern called 'chorus'"},
        BadScore{"PatternNeverEnds", Lead + "pattern p\n  c4\n", "line 3: pattern 'p' has no 'end'"},
        BadScore{"EndAlone", Lead + "end\n", "line 3: 'end' without a pattern"},
        BadScore{"TempoInMusic", "intro 1 bars 500 ms\ntempo 90\n", "line 2: music takes its tempo from the intro"},
        BadScore{"IntroWords", "intro 1 500\n", "line 1: expected intro BARS bars MILLISECONDS ms"},
        BadScore{"NotANumber", "tempo 100\ninstrument lead fm gain=loud\n", "line 2: 'gain' must be a number"},
        BadScore{"OutOfRange", "tempo 100\ninstrument lead fm pan=3\n", "line 2: 'pan' must be from -1"},
        BadScore{"UnknownSetting", "tempo 100\ninstrument lead fm colour=red\n",
                 "line 2: an instrument has no setting 'colour'"},
        BadScore{"UnknownKind", "tempo 100\ninstrument lead saw\n", "line 2: an instrument is fm, additive"},
        BadScore{"RatiosDoNotMatch", "tempo 100\ninstrument bell additive partials=1,1 ratios=1\n",
                 "line 2: 'ratios' needs one value"},
        BadScore{"TwiceTheSameName", Lead + "instrument lead pluck\n", "line 3: there is already an instrument"},
        BadScore{"PartTooLong", MusicHeader + "pattern p\n  c4:4\nend\npart lead p*4\n",
                 "line 9: the part lasts 4 bars, but intro and loop have 3"},
        BadScore{"TransposedOutOfRange", Lead + "pattern p\n  c9\nend\npart lead p+12\n",
                 "line 6: 'p+12' goes out of the pitch range"},
        BadScore{"MusicWithoutLoop", "intro 1 bars 500 ms\ninstrument lead fm\n", "music needs 'loop N bars'"},
        BadScore{"Empty", "", "the score plays no notes"},
        BadScore{"EffectTooLong", Lead + "pattern p\n  c4:200\nend\npart lead p*9\n",
                 "a sound effect may last at most 30 seconds"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(AudioRender, IntroEndsAtTheLoopPointAndTheLoopJoinsItsStart) {
    // A note that rings past the end of the loop, through reverb and echoes.
    const audio::Score score = Parse(MusicHeader +
                                     "pattern intro\n  e4:4\nend\n"
                                     "pattern loop\n  c4:2 g4:2 | r:3 c5:1\nend\n"
                                     "part lead intro loop\n");
    const audio::Rendered rendered = audio::Render(score);
    ASSERT_EQ(rendered.channels, 2);
    // 500 ms at 44100 frames a second is 22050. Four beats in 500 ms set the tempo, so the 8-beat
    // loop lasts one second, or 44100 frames.
    EXPECT_EQ(rendered.loopStart, 22050);
    EXPECT_EQ(rendered.Frames(), 22050 + 44100);

    // For each channel, the jump from the last frame to loopStart must be above zero, since the
    // loop's last note still rings. It must also be no larger than the biggest step within 256
    // frames on either side.
    for (const SeamSteps& steps : MeasureSeam(rendered.samples, 2, rendered.loopStart)) {
        EXPECT_GT(steps.seam, 0.0);  // the last note's tail really is there to join
        EXPECT_LE(steps.seam, steps.ordinary);
    }
    // The measure itself notices a seam in the wrong place.
    bool jumps = false;
    // Measured 300 frames past the real loop start, at least one channel must jump by more than
    // twice its ordinary step, so the measure can fail.
    for (const SeamSteps& steps : MeasureSeam(rendered.samples, 2, rendered.loopStart + 300)) {
        jumps = jumps || steps.seam > 2.0 * steps.ordinary;
    }
    EXPECT_TRUE(jumps);
}

TEST(AudioRender, LoopPointFrameTruncatesAsTheGameDoes) {
    // Milliseconds times 44.1 are cut off, not rounded: 3192 gives 140767.2 and 4873 gives
    // 214899.3.
    EXPECT_EQ(audio::LoopPointFrame(3192), 140767);
    EXPECT_EQ(audio::LoopPointFrame(4873), 214899);
}

TEST(AudioRender, EffectStartsAndEndsInSilenceAtItsPeak) {
    const audio::Score score = Parse("tempo 240\nchannels 1\npeak -6\n"
                                     "instrument blip fm index=3 attack=0 release=0\n"
                                     "pattern p\n  a5 e6\nend\npart blip p\n");
    const audio::Rendered rendered = audio::Render(score);
    ASSERT_EQ(rendered.channels, 1);
    ASSERT_GT(rendered.Frames(), 100);
    EXPECT_FLOAT_EQ(rendered.samples.front(), 0.0f);
    EXPECT_NEAR(rendered.samples.back(), 0.0f, 1e-4);
    float peak = 0.0f;
    for (float sample : rendered.samples) peak = std::max(peak, std::abs(sample));
    // A peak of -6 dBFS is 10^(-6/20), about 0.501. The first sample must be exactly zero and the
    // last within 1e-4.
    EXPECT_NEAR(peak, std::pow(10.0f, -6.0f / 20.0f), 1e-4);
}

}  // namespace
