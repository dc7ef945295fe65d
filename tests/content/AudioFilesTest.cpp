#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AudioSeam.h"
#include "Render.h"
#include "state/Music.h"

// The rendered sound effects and music under the build's data/ folder.
namespace {

std::string DataDir() {
    const char* dir = std::getenv("VERDELUNE_DATA_DIR");
    EXPECT_NE(dir, nullptr) << "VERDELUNE_DATA_DIR should name the built data folder";
    return dir ? dir : "data";
}

std::uint32_t Little(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Wav {
    int channels = 0;
    std::uint32_t rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

// Reads the chunks of a RIFF WAVE file; an empty Wav when it is not one.
Wav ReadWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Wav wav;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wav;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = Little(bytes, at + 4, 4);
        if (at + 8 + size > bytes.size()) return Wav{};
        if (id == "fmt " && size >= 16 && Little(bytes, at + 8, 2) == 1) {
            wav.channels = static_cast<int>(Little(bytes, at + 10, 2));
            wav.rate = Little(bytes, at + 12, 4);
            wav.bits = static_cast<int>(Little(bytes, at + 22, 2));
        } else if (id == "data") {
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(Little(bytes, at + 8 + i, 2)));
            }
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

class SoundEffect : public ::testing::TestWithParam<const char*> {};

TEST_P(SoundEffect, IsShortCleanPcm) {
    const std::string path = DataDir() + "/se/" + GetParam() + ".wav";
    const Wav wav = ReadWav(path);
    ASSERT_GT(wav.channels, 0) << path << " is missing or not a PCM WAV file";
    EXPECT_LE(wav.channels, 2);
    EXPECT_EQ(wav.rate, 44100u);
    EXPECT_EQ(wav.bits, 16);
    const std::size_t frames = wav.samples.size() / wav.channels;
    EXPECT_GT(frames, 441u);
    EXPECT_LT(frames, 44100u * 3);

    int peak = 0;
    for (std::int16_t sample : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_GT(peak, 3000) << "too quiet to hear";
    EXPECT_LT(peak, 32767) << "clipped";
    // Faded in and out: no click when it starts, ends or is cut off by itself.
    for (int c = 0; c < wav.channels; ++c) {
        EXPECT_LT(std::abs(wav.samples[c]), 200);
        EXPECT_LT(std::abs(wav.samples[wav.samples.size() - wav.channels + c]), 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundEffect,
                         ::testing::Values("dead", "move", "obj0", "obj1", "obj2", "obj3", "obj4", "magic0",
                                           "magic1", "magic2", "magic3", "walk", "water", "cnv", "cnv2",
                                           "cnveffect1", "cnveffect2", "select", "yes", "no", "shard"),
                         [](const auto& info) { return std::string(info.param); });

struct Decoded {
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;
};

Decoded DecodeOgg(const std::string& path) {
    Decoded decoded;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return decoded;
    const vorbis_info* info = ov_info(&file, -1);
    decoded.channels = info->channels;
    decoded.rate = info->rate;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames <= 0) break;
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < decoded.channels; ++c) decoded.samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    return decoded;
}

// Every track in the game's own table, at the loop point the game gives it.
std::filesystem::path TrackFile(int track) { return Music::GetInstance().trackFiles[track]; }

// Tracks 1 to 5 play under stages 0 to 4, where a player stays for minutes: their loops
// must be long enough not to grow tiresome. Title and ending are heard briefly.
bool IsStageTrack(int track) { return track >= 1 && track <= 5; }
constexpr std::int64_t StageLoopFrames = 44100 * 60;
constexpr std::int64_t MinimumLoopFrames = 44100 * 5;
constexpr std::int64_t MaximumFrames = 44100 * 90;

// The first frame louder than -40 dBFS; the track's length when there is none.
std::int64_t FirstAudibleFrame(const std::vector<float>& samples, int channels) {
    const auto loud = [](float sample) { return std::abs(sample) > 0.01f; };
    const auto found = std::find_if(samples.begin(), samples.end(), loud);
    return (found - samples.begin()) / channels;
}

class MusicTrack : public ::testing::TestWithParam<int> {};

TEST_P(MusicTrack, LoopsWithoutASeam) {
    const std::string path = (DataDir() / TrackFile(GetParam())).string();
    const Decoded track = DecodeOgg(path);
    ASSERT_EQ(track.channels, 2) << path << " is missing or not stereo Ogg Vorbis";
    ASSERT_EQ(track.rate, 44100);
    // A track opens on sound: a silent gap before it is heard as a late start.
    EXPECT_LT(FirstAudibleFrame(track.samples, 2), 44100 / 50) << "silence at the start";
    const std::int64_t loopStart = audio::LoopPointFrame(Music::GetInstance().loopPoints[GetParam()]);
    const auto frames = static_cast<std::int64_t>(track.samples.size()) / 2;
    const std::int64_t loopFrames = IsStageTrack(GetParam()) ? StageLoopFrames : MinimumLoopFrames;
    ASSERT_GE(frames - loopStart, loopFrames) << "the loop should last a while";
    EXPECT_LT(frames, MaximumFrames) << "tracks are kept short";

    float peak = 0.0f;
    for (float sample : track.samples) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.1f) << "too quiet to hear";
    EXPECT_LT(peak, 1.0f) << "clipped";

    // Coming round, the last frame runs on into the loop point like any other step.
    for (const SeamSteps& steps : MeasureSeam(track.samples, 2, loopStart)) {
        EXPECT_LE(steps.seam, steps.ordinary) << "a click where the loop comes round";
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicTrack, ::testing::Range(0, Music::TrackCount),
                         [](const auto& info) { return TrackFile(info.param).stem().string(); });

}  // namespace
