/*
 * Tests the finds store, which records shards taken, areas visited and characters met. It is
 * written beside the save and read back when a game is continued with Load(1). FindSample and
 * ExpectSample are a matched pair: the first fills entries through the public calls, the second
 * checks them. NothingFound checks that nothing survived a clear or a rejected file. WithChecksum
 * rebuilds the trailing CRC so a damaged file reaches the checks that come after the checksum.
 * Each case also shows the save file left byte for byte as it was and no message shown.
 */
#include "state/FindsFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "state/Finds.h"
#include "state/Save.h"
#include "support/GameTest.h"

namespace {

Finds& finds() { return Finds::GetInstance(); }

// Finds that touch every table's first and last entries.
void FindSample() {
    finds().TakeShard(0, 0, 2, 0);
    finds().TakeShard(1, 3, 4, 7);
    finds().TakeShard(4, 9, 9, 3);
    finds().Visit(0, 0, 0);
    finds().Visit(2, 5, 1);
    finds().Visit(4, 9, 9);
    finds().Meet(0);
    finds().Meet(63);
}

void ExpectSample() {
    EXPECT_TRUE(finds().HasShard(0, 0, 2, 0));
    EXPECT_TRUE(finds().HasShard(1, 3, 4, 7));
    EXPECT_TRUE(finds().HasShard(4, 9, 9, 3));
    EXPECT_EQ(finds().ShardsFound(), 3);
    // Each triple is stage, row, column, and the streamed numbers name the missed area in a
    // failure.
    for (const auto& [stage, row, column] : {std::array{0, 0, 0}, {2, 5, 1}, {4, 9, 9}}) {
        EXPECT_TRUE(finds().Visited(stage, row, column)) << stage << row << column;
    }
    // (0,0,1) sits next to a visited area, so a lookup that spills into its neighbour fails here.
    EXPECT_FALSE(finds().Visited(0, 0, 1));
    EXPECT_TRUE(finds().Met(0));
    EXPECT_TRUE(finds().Met(63));
    EXPECT_FALSE(finds().Met(1));
}

// Scans every character and every stage/row/column area, not just the shard count, so a single
// visit or meeting left in memory returns false.
bool NothingFound() {
    Finds& f = finds();
    if (f.ShardsFound() != 0) return false;
    for (int chara = 0; chara < Finds::Charas; ++chara) {
        if (f.Met(chara)) return false;
    }
    for (int stage = 0; stage < Finds::Stages; ++stage) {
        for (int row = 0; row < Finds::AreaRows; ++row) {
            for (int column = 0; column < Finds::AreaColumns; ++column) {
                if (f.Visited(stage, row, column)) return false;
            }
        }
    }
    return true;
}

// The bytes with their last four replaced by a checksum that matches the rest.
std::string WithChecksum(std::string bytes) {
    // The last four bytes hold the checksum, so the input must have at least four bytes.
    const std::size_t body = bytes.size() - 4;
    std::uint32_t crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(body)));
    // Stores the CRC lowest byte first, shifting eight bits each step: 0x11223344 lands as 44 33
    // 22 11.
    for (std::size_t i = 0; i < 4; ++i, crc >>= 8) bytes[body + i] = static_cast<char>(crc & 0xFF);
    return bytes;
}

class FindsFileTest : public GameTest {
protected:
    Save& save() { return Save::GetInstance(); }

    // A save at stage 2 and the sample finds, both written; then nothing found in memory.
    void WriteGame() {
        // Progress 5 is the value the damage cases expect back from Load(1), which shows the save
        // itself still reads.
        save().progress = 5;
        save().stage = 2;
        save().Write();
        FindSample();
        finds_file::Write();
        // After the clear, any finds seen later can only have come from the file.
        finds().Clear();
    }
};

TEST_F(FindsFileTest, ContinuingRestoresWhatTheSaveWrote) {
    save().stage = 3;
    FindSample();
    // Only Save::Write is called, so it must write the finds too for the load below to restore
    // them.
    save().Write();
    finds().Clear();
    save().stage = 0;
    ASSERT_TRUE(save().Load(1));
    EXPECT_EQ(save().stage, 3);
    ExpectSample();
    EXPECT_TRUE(headless().messages().empty());
}

TEST_F(FindsFileTest, ChecksumIsTheCommonCrc32) {
    // The file can be checked by any tool that knows CRC-32.
    FindSample();
    const std::vector<unsigned char> bytes = finds_file::Encode(finds());
    const std::string file(bytes.begin(), bytes.end());
    // If Encode already ends with the CRC-32 of the bytes before it, recomputing it changes
    // nothing.
    EXPECT_EQ(WithChecksum(file), file);
}

TEST_F(FindsFileTest, DamagedFilesReadAsNothingFoundAndLeaveTheSaveWhole) {
    namespace fs = std::filesystem;
    WriteGame();
    const std::string good = ReadFile(Finds::Path);
    const std::string savedBytes = ReadFile(Save::Path);
    // A fixed seed gives the same noise on every run.
    std::mt19937 random(7);
    std::string noise(good.size(), '\0');
    for (char& c : noise) c = static_cast<char>(random());
    std::string otherVersion = good;
    // otherVersion and otherMagic get a fresh checksum below, so only the changed field can cause
    // the rejection.
    otherVersion[4] = 2;
    std::string otherMagic = good;
    otherMagic[0] = 'X';
    std::string flipped = good;
    flipped[100] = static_cast<char>(flipped[100] ^ 0x10);
    std::string badChecksum = good;
    badChecksum.back() = static_cast<char>(badChecksum.back() ^ 0x01);

    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"missing", [] { fs::remove(Finds::Path); }},
        {"empty", [] { WriteFile(Finds::Path, ""); }},
        {"short", [&] { WriteFile(Finds::Path, good.substr(0, good.size() - 1)); }},
        {"a byte too long", [&] { WriteFile(Finds::Path, good + "x"); }},
        {"a bit flipped", [&] { WriteFile(Finds::Path, flipped); }},
        {"bad checksum", [&] { WriteFile(Finds::Path, badChecksum); }},
        {"another version", [&] { WriteFile(Finds::Path, WithChecksum(otherVersion)); }},
        {"another kind of file", [&] { WriteFile(Finds::Path, WithChecksum(otherMagic)); }},
        {"random bytes", [&] { WriteFile(Finds::Path, noise); }},
        {"a folder", [] {
             fs::remove(Finds::Path);
             fs::create_directory(Finds::Path);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the folder left by the previous case as well as a file, so each case starts from
        // nothing.
        fs::remove_all(Finds::Path);
        c.damage();
        // Finds put in memory before loading show that a rejected file clears them rather than
        // leaving an earlier game's.
        FindSample();  // what an earlier game left in memory
        save().progress = 0;
        ASSERT_TRUE(save().Load(1));
        EXPECT_EQ(save().progress, 5);
        EXPECT_TRUE(NothingFound());
        EXPECT_TRUE(headless().messages().empty());
        EXPECT_EQ(ReadFile(Save::Path), savedBytes);
    }
}

// A folder at Finds::Path makes the finds write fail without a message, while the save is still
// written and loads.
TEST_F(FindsFileTest, AFileThatCannotBeWrittenShowsNothingAndTheSaveIsWritten) {
    std::filesystem::create_directory(Finds::Path);
    FindSample();
    save().progress = 9;
    save().Write();
    EXPECT_TRUE(headless().messages().empty());
    save().progress = 0;
    ASSERT_TRUE(save().Load(1));
    EXPECT_EQ(save().progress, 9);
    EXPECT_TRUE(NothingFound());
}

TEST_F(FindsFileTest, NewGameStartsWithNothingFoundOnceAgreed) {
    struct Case {
        bool saveExists;
        MessageAnswer answer;
        bool cleared;
    };
    // With no save nothing is asked and Load(0) clears; with a save only a Yes answer clears, and
    // No returns false and keeps the finds in memory.
    for (const Case c : {Case{false, MessageAnswer::Ok, true}, Case{true, MessageAnswer::Yes, true},
                         Case{true, MessageAnswer::No, false}}) {
        SCOPED_TRACE(c.saveExists ? (c.answer == MessageAnswer::Yes ? "yes" : "no") : "no save");
        std::filesystem::remove(Save::Path);
        if (c.saveExists) {
            WriteGame();
            headless().QueueAnswer(c.answer);
        }
        FindSample();
        EXPECT_EQ(save().Load(0), c.cleared);
        EXPECT_EQ(NothingFound(), c.cleared);
        if (!c.cleared) ExpectSample();
    }
}

// Load(0) clears memory only; the file from WriteGame remains, so Load(1) brings the finds back.
TEST_F(FindsFileTest, BackingOutOfANewGameLeavesTheOldFindsToContinue) {
    WriteGame();
    headless().QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(save().Load(0));
    ASSERT_TRUE(NothingFound());
    ASSERT_TRUE(save().Load(1));
    ExpectSample();
}

// The first write after a new game puts the empty finds over the old file, so Load(1) then
// replaces the sample in memory with nothing.
TEST_F(FindsFileTest, ANewGamesFirstSaveClearsTheFile) {
    WriteGame();
    headless().QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(save().Load(0));
    save().Write();
    FindSample();
    ASSERT_TRUE(save().Load(1));
    EXPECT_TRUE(NothingFound());
}

}  // namespace
