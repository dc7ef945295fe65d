/*
 * Checks how the KeyPadIn singleton loads and saves its key configuration file and counts how long
 * each button is held. The configuration file holds fifteen 32-bit little-endian values: key codes
 * 0 to 8, then pad masks 4 to 9. Each test sets up files or scripted keys and pad bits through the
 * headless backend. It then calls Reset to reload, or UpdateInput once per frame, and reads Hold.
 * Entries outside those fifteen stay fixed whatever the file says.
 */
#include "input/KeyPadIn.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "support/GameTest.h"

namespace {

constexpr int KeyZ = 44;
constexpr int KeyX = 45;
constexpr int KeyEscape = 1;
constexpr int KeyEnter = 28;

using Values = std::vector<std::int32_t>;

// The fifteen values of a file holding the defaults.
const Values DefaultValues{200, 208, 203, 205, 44, 45, 30, 31, 32, 16, 32, 0, 0, 0, 8192};

// Splits each value into four bytes, lowest first. For example, 200 becomes C8 00 00 00, so
// fifteen values make the sixty bytes of a full file.
std::string Encode(const Values& values) {
    std::string bytes;
    for (const std::int32_t value : values) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(bits >> shift));
    }
    return bytes;
}

class KeyPadInTest : public GameTest {
protected:
    KeyPadIn& input() { return KeyPadIn::GetInstance(); }

    // The fifteen configurable values in file order.
    Values Configured() {
        // Key codes 0 to 8 come first, then pad masks 4 to 9, matching the order of values in the
        // file.
        Values values(input().keyCode.begin(), input().keyCode.begin() + 9);
        values.insert(values.end(), input().padMask.begin() + 4, input().padMask.begin() + 10);
        return values;
    }

    // These entries never come from the file, so each test that loads one checks that they
    // survived.
    void ExpectFixedEntries() {
        EXPECT_EQ(input().keyCode[9], KeyEscape);
        EXPECT_EQ(input().keyCode[10], KeyEnter);
        EXPECT_EQ(input().padMask[0], PadUp);
        EXPECT_EQ(input().padMask[1], PadDown);
        EXPECT_EQ(input().padMask[2], PadLeft);
        EXPECT_EQ(input().padMask[3], PadRight);
        EXPECT_EQ(input().padMask[10], 0);
    }

    // Advances one frame and returns the hold count, so consecutive calls show how the counter
    // grows.
    int Frame(ButtonId button) {
        input().UpdateInput();
        return input().Hold(button);
    }
};

TEST_F(KeyPadInTest, NoFileGivesDefaultsSilentlyAndCreatesNoFile) {
    EXPECT_EQ(Configured(), DefaultValues);
    ExpectFixedEntries();
    // A missing file also leaves every hold counter at zero.
    for (const int hold : input().holdFrames) EXPECT_EQ(hold, 0);
    EXPECT_TRUE(headless().messages().empty());
    EXPECT_FALSE(std::filesystem::exists(KeyPadIn::ConfigPath));
}

// Sixty-four bytes are written. Only the first sixty are used, and the four extra bytes are
// neither read nor trimmed away.
TEST_F(KeyPadInTest, ReadsTheFirstSixtyBytesAsTheyAre) {
    // Negative and very large values are taken without any range check.
    const Values custom{17, -5, 2000000000, 0, 57, 44, 44, 1, 28, 0x40, -1, 0x80, 0, 7, 0};
    const std::string tail = "\xff\xff\xff\xff";
    WriteFile(KeyPadIn::ConfigPath, Encode(custom) + tail);
    input().Reset();
    EXPECT_EQ(Configured(), custom);
    ExpectFixedEntries();
    EXPECT_TRUE(headless().messages().empty());
    EXPECT_EQ(ReadFile(KeyPadIn::ConfigPath), Encode(custom) + tail);
}

TEST_F(KeyPadInTest, ShortFileIsReportedOnceAndRewrittenWithDefaults) {
    const Values custom{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // Sizes 59, 4 and 0 all fall short of sixty bytes. Even an existing empty file counts as
    // broken, unlike a missing one.
    for (const std::size_t size : {59u, 4u, 0u}) {
        // Clearing the records before each size lets the single-message check apply to that size
        // alone.
        headless().ClearRecords();
        WriteFile(KeyPadIn::ConfigPath, Encode(custom).substr(0, size));
        input().Reset();
        EXPECT_EQ(Configured(), DefaultValues) << size;
        ASSERT_EQ(headless().messages().size(), 1u) << size;
        const MessageRecord& message = headless().messages()[0];
        EXPECT_EQ(message.text, "keyconfig.datが正しくありません\nデフォルト値に設定します");
        EXPECT_EQ(message.caption, "エラー");
        EXPECT_EQ(message.kind, MessageKind::Error);
        // The broken file is replaced by exactly the sixty default bytes.
        EXPECT_EQ(ReadFile(KeyPadIn::ConfigPath), Encode(DefaultValues)) << size;
    }
}

TEST_F(KeyPadInTest, WrittenConfigLoadsBack) {
    input().keyCode[4] = KeyX;
    input().padMask[9] = PadButton(3);
    input().WriteConfig();
    // Restoring the defaults before Reset proves that the values come back from the file and not
    // from memory.
    input().SetDefaults();
    input().Reset();
    EXPECT_EQ(input().keyCode[4], KeyX);
    EXPECT_EQ(input().padMask[9], PadButton(3));
}

TEST_F(KeyPadInTest, UnwritableConfigIsReportedAndMappingKept) {
    // A directory at the config path can be neither read nor replaced.
    std::filesystem::create_directory(KeyPadIn::ConfigPath);
    input().Reset();  // an unreadable file is passed over silently
    EXPECT_TRUE(headless().messages().empty());
    input().keyCode[4] = KeyX;
    input().WriteConfig();
    ASSERT_EQ(headless().messages().size(), 1u);
    EXPECT_EQ(headless().messages()[0].text, "keyconfig.datの作成に失敗しました");
    EXPECT_EQ(headless().messages()[0].caption, "エラー");
    EXPECT_EQ(headless().messages()[0].kind, MessageKind::Error);
    // A failed save keeps the mapping in memory unchanged.
    EXPECT_EQ(input().keyCode[4], KeyX);
    EXPECT_TRUE(std::filesystem::is_directory(KeyPadIn::ConfigPath));
}

TEST_F(KeyPadInTest, HoldCounterCountsFramesAndResetsOnRelease) {
    // Before any UpdateInput, nothing counts as pressed.
    EXPECT_FALSE(input().Pressed(ButtonId::Jump));
    headless().SetKey(KeyZ, true);
    EXPECT_EQ(Frame(ButtonId::Jump), 1);
    EXPECT_EQ(Frame(ButtonId::Jump), 2);
    EXPECT_EQ(Frame(ButtonId::Jump), 3);
    headless().SetKey(KeyZ, false);
    // Release drops the counter straight to zero, and the next press starts again at one.
    EXPECT_EQ(Frame(ButtonId::Jump), 0);
    headless().SetKey(KeyZ, true);
    EXPECT_EQ(Frame(ButtonId::Jump), 1);
}

// The pad bit and the key both map to Jump, so switching from one to the other keeps the count
// going instead of restarting it.
TEST_F(KeyPadInTest, KeyAndPadTogetherCountAsOneHold) {
    headless().SetPad(PadButton(1));
    EXPECT_EQ(Frame(ButtonId::Jump), 1);
    headless().SetKey(KeyZ, true);
    EXPECT_EQ(Frame(ButtonId::Jump), 2);
    headless().SetPad(0);
    EXPECT_EQ(Frame(ButtonId::Jump), 3);
}

TEST_F(KeyPadInTest, ButtonsSharingAnInputBothCount) {
    // One key may drive two buttons, and each keeps its own counter.
    input().keyCode[6] = KeyZ;  // ShortcutDown on the jump key
    headless().SetKey(KeyZ, true);
    input().UpdateInput();
    EXPECT_EQ(input().Hold(ButtonId::Jump), 1);
    EXPECT_EQ(input().Hold(ButtonId::ShortcutDown), 1);
    EXPECT_EQ(input().Hold(ButtonId::Ability), 0);
}

TEST_F(KeyPadInTest, EnterIgnoresPadAndPauseAlwaysTakesEscape) {
    Values noPause = DefaultValues;
    // Zeroes the last value, pad mask 9, so no pad bit maps to Pause.
    noPause.back() = 0;
    WriteFile(KeyPadIn::ConfigPath, Encode(noPause));
    input().Reset();

    // Even with every pad bit set, Enter stays at zero because its pad mask is the fixed zero
    // entry.
    headless().SetPad(-1);  // every pad bit
    input().UpdateInput();
    EXPECT_EQ(input().Hold(ButtonId::Enter), 0);
    EXPECT_EQ(input().Hold(ButtonId::Pause), 0);
    EXPECT_EQ(input().Hold(ButtonId::Up), 1);

    headless().SetPad(0);
    headless().SetKey(KeyEscape, true);
    headless().SetKey(KeyEnter, true);
    input().UpdateInput();
    EXPECT_EQ(input().Hold(ButtonId::Pause), 1);
    EXPECT_EQ(input().Hold(ButtonId::Enter), 1);
}

TEST_F(KeyPadInTest, HoldCounterStopsAtItsTopInsteadOfWrapping) {
    // Index 4 is Jump's counter. Starting it at the top shows that it saturates instead of
    // wrapping.
    input().holdFrames[4] = std::numeric_limits<std::int32_t>::max();
    headless().SetKey(KeyZ, true);
    EXPECT_EQ(Frame(ButtonId::Jump), std::numeric_limits<std::int32_t>::max());
}

TEST_F(KeyPadInTest, ResetClearsHoldCounters) {
    headless().SetKey(KeyZ, true);
    input().UpdateInput();
    // Reset zeroes the counters while the key is still down, and Hold reads the counter without
    // advancing it.
    input().Reset();
    EXPECT_EQ(input().Hold(ButtonId::Jump), 0);
}

}  // namespace
