// The headless kit refuses a damaged picture or sound exactly when the real
// one does, so what the headless sweeps find holds on screen too.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/headless/HeadlessKit.h"
#include "kit/sdl/SdlKitFixture.h"
#include "support/DataMirror.h"

namespace {

// Reads the file as raw bytes. A file that cannot be opened reads as an empty string.
std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before the next load.
void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class DamagedAssetTest : public SdlKitTest {
protected:
    // The file whole loads; damaged each way, both kits give the same verdict.
    template <typename Load>
    void ExpectSameVerdict(const std::string& path, Load load) {
        // The intact bytes are kept so every kind of damage starts from the same file and the file
        // can be restored afterwards.
        const std::string whole = Read(path);
        for (const DataMirror::Damage damage : DataMirror::AllDamages) {
            SCOPED_TRACE(path + " " + DamageName(damage));
            // Removed first, so the Missing case leaves no file at all while the other kinds
            // rewrite it.
            std::filesystem::remove(path);
            if (damage != DataMirror::Damage::Missing) Write(path, Damaged(whole, damage));
            // A fresh HeadlessKit for each kind of damage, so nothing loaded earlier carries over.
            HeadlessKit headless;
            // Only refusal (-1) is compared; the handles the two kits return may differ.
            EXPECT_EQ(load(headless) == -1, load(kit_) == -1);
        }
        // Restoring the file and loading it shows the verdicts above were not all refusals of a
        // file that was bad from the start.
        Write(path, whole);
        HeadlessKit headless;
        EXPECT_NE(load(headless), -1) << "the undamaged file loads";
    }
};

TEST_F(DamagedAssetTest, PicturesSoundsAndTracksFailOnBothKitsAlike) {
    std::vector<std::uint32_t> pixels(64 * 48);
    // Varied pixel values with the low byte always 0xFF.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) | 0xFF;
    WritePng("picture.png", 64, 48, pixels);
    ExpectSameVerdict("picture.png", [](Kit& kit) { return kit.LoadImage("picture.png"); });

    std::vector<std::int16_t> samples(4000);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i * 37) % 2000);
    WriteWav("effect.wav", 22050, samples);
    ExpectSameVerdict("effect.wav", [](Kit& kit) { return kit.LoadSound("effect.wav"); });

    std::vector<float> track(44100);
    for (std::size_t i = 0; i < track.size(); ++i) track[i] = 0.3f * static_cast<float>(std::sin(i * 0.05));
    WriteOgg("track.ogg", 22050, track);
    ExpectSameVerdict("track.ogg", [](Kit& kit) {
        // Streaming is on only for this load and off again afterwards, so later loads are not
        // streamed.
        kit.SetStreaming(true);
        const int sound = kit.LoadSound("track.ogg");
        kit.SetStreaming(false);
        return sound;
    });
}

}  // namespace
