/*
 * Checks the Save singleton against real files in each test's scratch working folder. Write stores
 * five progress fields at Save::Path. Load(1) reads them back or reports a failure through the
 * headless kit's recorded messages. Load(0) resets the fields to a new game, and asks first when a
 * file exists. Current and Set move the singleton's fields as one comparable Fields value.
 * ExpectOneMessage checks the message record and then clears it, so each check sees only what
 * happened since the previous one. Tests tamper with the file between Write and Load, or put a
 * folder or an unreadable file at the path, to reach each failure path.
 */
#include "state/Save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GameTest.h"
#include "support/NormalUser.h"

namespace {

// The message expected for a damaged, short or empty save; ChangedBytesAreRejected compares only
// the last of its 160 messages with it.
constexpr const char* InvalidText = "セーブデータが正しくありません\nゲームを開始できません";

// The five fields the file carries, in one value with defaulted equality, so a whole round trip is
// checked by one EXPECT_EQ.
struct Fields {
    std::int32_t progress, stage, areaRow, areaColumn, blessingCount;
    bool operator==(const Fields&) const = default;
};

class SaveTest : public GameTest {
protected:
    Save& save() { return Save::GetInstance(); }

    Fields Current() {
        return {save().progress, save().stage, save().areaRow, save().areaColumn,
                save().blessingCount};
    }
    // Assigns the fields one by one; the other members of the singleton, such as difficulty, are
    // left as they were.
    void Set(const Fields& f) {
        save().progress = f.progress;
        save().stage = f.stage;
        save().areaRow = f.areaRow;
        save().areaColumn = f.areaColumn;
        save().blessingCount = f.blessingCount;
    }
    // The one message shown since the last check, as (text, caption, kind).
    void ExpectOneMessage(const std::string& text, const std::string& caption = "エラー",
                          MessageKind kind = MessageKind::Error) {
        // ASSERT returns from the helper when the count is wrong, so messages()[0] below is never
        // read from an empty record.
        ASSERT_EQ(headless().messages().size(), 1u) << text;
        EXPECT_EQ(headless().messages()[0].text, text);
        EXPECT_EQ(headless().messages()[0].caption, caption);
        EXPECT_EQ(headless().messages()[0].kind, kind);
        // Clearing lets the next ExpectOneMessage in the same test count only the messages that
        // come after it.
        headless().ClearRecords();
    }
};

// Field values for tests that only need a known good file; blessingCount 1000 does not fit in one
// byte.
const Fields Sample{3, 1, 4, 5, 1000};

TEST_F(SaveTest, FileBytesStayReadableByEveryRelease) {
    Set(Sample);
    save().Write();
    // The exact 16 bytes for Sample are pinned, so any change to how the fields are laid out or
    // encoded fails here.
    EXPECT_EQ(ReadFile(Save::Path),
              std::string("\xa4\x3d\x5a\xc4\x51\x7a\x37\x9e\x81\x60\x50\x17\x1e\xd3\x44\x82", 16));
}

TEST_F(SaveTest, WrittenFieldsComeBackExactlyAndDifficultyIsLeftAlone) {
    // Edge values: zeros, 255 in every one-byte field, and blessingCount past one byte, very large
    // and negative, so a narrower or unsigned store of it shows up.
    const std::vector<Fields> cases{
        {0, 0, 0, 2, 0},
        {8, 4, 9, 6, 255},
        {255, 255, 255, 255, 256},
        {1, 2, 3, 4, 123456789},
        {7, 3, 0, 1, -1},
    };
    for (const Fields& fields : cases) {
        Set(fields);
        save().Write();
        // The fields are overwritten before loading, so a Load that changed nothing cannot pass as
        // a round trip.
        Set({9, 9, 9, 9, 9});
        // difficulty is set to a known value and checked after Load, which must leave it as it
        // was.
        save().difficulty = 0;
        ASSERT_TRUE(save().Load(1)) << fields.blessingCount;
        EXPECT_EQ(Current(), fields);
        EXPECT_EQ(save().difficulty, 0);
    }
    EXPECT_TRUE(headless().messages().empty());
}

TEST_F(SaveTest, OneByteFieldsOutsideAByteComeBackAsTheirLowByte) {
    // 300 keeps its low byte 44 (300 - 256), -1 comes back as 255 and 256 as 0, while
    // blessingCount 5 is unchanged: the three one-byte fields are stored modulo 256 and read back
    // unsigned.
    Set({300, -1, 256, 2, 5});
    save().Write();
    ASSERT_TRUE(save().Load(1));
    EXPECT_EQ(Current(), (Fields{44, 255, 0, 2, 5}));
}

TEST_F(SaveTest, ChangedBytesAreRejected) {
    Set(Sample);
    save().Write();
    const std::string good = ReadFile(Save::Path);
    for (std::size_t offset = 0; offset < good.size(); ++offset) {
        // Every byte position gets each of the eight single-bit flips plus 0x5A and 0xFF, and
        // every one of these loads must fail.
        for (const int flip : {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x5A, 0xFF}) {
            std::string bad = good;
            bad[offset] = static_cast<char>(bad[offset] ^ flip);
            WriteFile(Save::Path, bad);
            ASSERT_FALSE(save().Load(1)) << "offset " << offset << " xor " << flip;
        }
    }
    // One message per rejected load: 16 offsets times 10 masks.
    ASSERT_EQ(headless().messages().size(), 16u * 10u);
    EXPECT_EQ(headless().messages().back().text, InvalidText);
}

TEST_F(SaveTest, ContinueRejectsBadFilesWithTheirMessage) {
    Set(Sample);
    save().Write();
    const std::string good = ReadFile(Save::Path);

    // Fifteen bytes, one short of a full save.
    WriteFile(Save::Path, good.substr(0, 15));
    EXPECT_FALSE(save().Load(1));
    ExpectOneMessage(InvalidText);

    WriteFile(Save::Path, "");
    EXPECT_FALSE(save().Load(1));
    ExpectOneMessage(InvalidText);

    std::filesystem::remove(Save::Path);
    // A folder at the save path reaches the read-error message, which differs from the
    // invalid-data one.
    std::filesystem::create_directory(Save::Path);
    EXPECT_FALSE(save().Load(1));
    ExpectOneMessage("セーブデータ読み取り時にエラーが発生しました");

    // With nothing at the path, the no-save message is shown instead.
    std::filesystem::remove(Save::Path);
    EXPECT_FALSE(save().Load(1));
    ExpectOneMessage("セーブデータはありません");
    // None of the four failed loads changed the fields set from Sample.
    EXPECT_EQ(Current(), Sample);
}

TEST_F(SaveTest, ExtraBytesAfterTheSaveAreIgnored) {
    Set(Sample);
    save().Write();
    // One byte is appended after a valid save; Load still accepts the file.
    WriteFile(Save::Path, ReadFile(Save::Path) + "x");
    // Set({}) zeroes the fields, so the check below proves they came from the file.
    Set({});
    EXPECT_TRUE(save().Load(1));
    EXPECT_EQ(Current(), Sample);
}

TEST_F(SaveTest, NewGameAsksOnlyWhenAFileExists) {
    // The fields a new game starts from, the same values as the first round-trip case.
    const Fields newGame{0, 0, 0, 2, 0};
    struct Case {
        bool fileExists;
        MessageAnswer answer;
        bool loads;
    };
    // Without a file, Load(0) starts at once and asks nothing. With a file, Yes replaces the
    // fields with newGame. No keeps Sample and makes Load(0) return false.
    for (const Case c : {Case{false, MessageAnswer::Ok, true}, Case{true, MessageAnswer::Yes, true},
                         Case{true, MessageAnswer::No, false}}) {
        std::filesystem::remove(Save::Path);
        headless().ClearRecords();
        if (c.fileExists) {
            // Content that Load(1) would reject still counts as an existing save for the question.
            WriteFile(Save::Path, "old");
            headless().QueueAnswer(c.answer);
        }
        Set(Sample);
        save().difficulty = 0;

        EXPECT_EQ(save().Load(0), c.loads);
        EXPECT_EQ(Current(), c.loads ? newGame : Sample);
        EXPECT_EQ(save().difficulty, 0);
        // Load(0) neither creates nor deletes the file, whatever the answer.
        EXPECT_EQ(std::filesystem::exists(Save::Path), c.fileExists);
        if (c.fileExists) {
            // The question opens with No preselected.
            EXPECT_EQ(headless().messages().at(0).preselected, MessageAnswer::No);
            ExpectOneMessage("以前のセーブデータがある場合は消えてしまいます\nよろしいですか?", "確認",
                             MessageKind::YesNo);
        } else {
            EXPECT_TRUE(headless().messages().empty());
        }
    }
}

// A save the player cannot read is still his save: Continue says it could
// not be read, and New Game asks before it replaces it. Root reads anything,
// so a normal user meets the file.
TEST_F(SaveTest, AnUnreadableSaveIsNoMissingSave) {
    // The child runs as another user, so the scratch folder must let any user enter it and write
    // in it.
    std::filesystem::permissions(folder_, std::filesystem::perms::all);
    // Results come back as bits of the child's exit code, because EXPECT failures inside a forked
    // child do not reach this process's test result.
    const int failures = InChildAsNormalUser([this] {
        WriteFile(Save::Path, "old");
        ::chmod(Save::Path, 0200);
        int failed = 0;
        // True when exactly one message with this text was shown; the record is cleared either
        // way.
        const auto shown = [this](const char* text) {
            const auto& messages = headless().messages();
            const bool one = messages.size() == 1 && messages[0].text == text;
            headless().ClearRecords();
            return one;
        };
        if (save().Load(1) || !shown("セーブデータ読み取り時にエラーが発生しました")) failed |= 1;
        headless().QueueAnswer(MessageAnswer::No);
        if (save().Load(0) || !shown("以前のセーブデータがある場合は消えてしまいます\nよろしいですか?")) {
            failed |= 2;
        }
        struct stat info {};
        // After both loads the file must still exist with mode 0200, write-only for its owner.
        if (::stat(Save::Path, &info) != 0 || (info.st_mode & 0777) != 0200) failed |= 4;
        return failed;
    });
    EXPECT_EQ(failures, 0) << "1: continue, 2: new game did not ask, 4: the file changed";
}

// Pressing on through the question keeps the save: it opens on No.
TEST_F(SaveTest, NewGameQuestionAnsweredAtOnceKeepsTheSave) {
    Set(Sample);
    save().Write();
    // No answer is queued, so the question takes its preselected No and Load(0) returns false.
    EXPECT_FALSE(save().Load(0));
    EXPECT_EQ(Current(), Sample);
    EXPECT_TRUE(std::filesystem::exists(Save::Path));
}

TEST_F(SaveTest, FailedWriteIsReportedAndOldFileStays) {
    // A folder at the save path makes the write fail; the failure must be reported and the folder
    // left in place.
    std::filesystem::create_directory(Save::Path);
    save().Write();
    ExpectOneMessage("savedata.datの作成に失敗しました");
    EXPECT_TRUE(std::filesystem::is_directory(Save::Path));

    // The player made his save read-only: it is kept, as he asked.
    std::filesystem::remove(Save::Path);
    WriteFile(Save::Path, "old");
    // The owner may only read the file, so Write cannot open it for writing.
    std::filesystem::permissions(Save::Path, std::filesystem::perms::owner_read);
    save().Write();
    ExpectOneMessage("savedata.datの作成に失敗しました");
    EXPECT_EQ(ReadFile(Save::Path), "old");
}

TEST_F(SaveTest, SaveTimeIsZeroWithoutAFile) {
    const LocalTime none = save().ReadSaveTime();
    // Summing the six parts checks all of them in one expectation.
    EXPECT_EQ(none.year + none.month + none.day + none.hour + none.minute + none.second, 0);
    save().Write();
    // After a Write the time comes from a real file, so the year must be a plausible one.
    EXPECT_GE(save().ReadSaveTime().year, 2000);
}

}  // namespace
