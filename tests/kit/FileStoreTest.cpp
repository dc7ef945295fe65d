#include "kit/FileStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameTest.h"

namespace fs = std::filesystem;

namespace {

class FileStoreTest : public GameTest {
protected:
    static bool Write(const std::string& path, const std::string& bytes) {
        return WriteWholeFile(path, bytes.data(), bytes.size());
    }
    // Nothing but the expected entries is left in a folder.
    static std::vector<std::string> Entries(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FileStoreTest, WritesNewFileAndReplacesOldOneWholeWithNoTempLeft) {
    ASSERT_TRUE(Write("save.dat", std::string("\0\1\2", 3)));
    EXPECT_EQ(ReadFile("save.dat"), std::string("\0\1\2", 3));
    ASSERT_TRUE(Write("save.dat", "x"));
    EXPECT_EQ(ReadFile("save.dat"), "x");
    ASSERT_TRUE(Write("save.dat", ""));
    EXPECT_EQ(fs::file_size("save.dat"), 0u);
    EXPECT_EQ(Entries("."), std::vector<std::string>{"save.dat"});
}

TEST_F(FileStoreTest, TemporaryLeftByACrashIsReplacedAndNeverFollowed) {
    WriteFile("save.dat.tmp", "torn");
    ASSERT_TRUE(Write("save.dat", "new"));
    EXPECT_EQ(ReadFile("save.dat"), "new");
    EXPECT_EQ(Entries("."), std::vector<std::string>{"save.dat"});

    WriteFile("elsewhere", "keep");
    fs::create_symlink("elsewhere", "save.dat.tmp");
    ASSERT_TRUE(Write("save.dat", "newer"));
    EXPECT_EQ(ReadFile("save.dat"), "newer");
    EXPECT_EQ(ReadFile("elsewhere"), "keep");
    EXPECT_FALSE(fs::is_symlink("save.dat"));
}

TEST_F(FileStoreTest, FailedRenameKeepsTargetAndRemovesTemp) {
    fs::create_directory("save.dat");
    WriteFile("save.dat/inside", "keep");
    EXPECT_FALSE(Write("save.dat", "new"));
    EXPECT_TRUE(fs::is_directory("save.dat"));
    EXPECT_EQ(ReadFile("save.dat/inside"), "keep");
    EXPECT_EQ(Entries("."), std::vector<std::string>{"save.dat"});
    EXPECT_FALSE(Write("missing/save.dat", "new"));
}

TEST_F(FileStoreTest, ReadOnlyFolderKeepsOldFile) {
    fs::create_directory("locked");
    WriteFile("locked/save.dat", "old");
    fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
    const bool writable = std::ofstream("locked/probe").good();
    if (writable) {
        fs::remove("locked/probe");
        fs::permissions("locked", fs::perms::owner_all);
        GTEST_SKIP() << "this user can write into read-only folders";
    }
    EXPECT_FALSE(Write("locked/save.dat", "new"));
    EXPECT_EQ(ReadFile("locked/save.dat"), "old");
    EXPECT_EQ(Entries("locked"), std::vector<std::string>{"save.dat"});
    fs::permissions("locked", fs::perms::owner_all);
}

TEST_F(FileStoreTest, ReadFileHeadTellsMissingShortAndUnreadableApart) {
    WriteFile("five", "12345");
    fs::create_directory("folder");
    const FileHead missing = ReadFileHead("none", 4);
    EXPECT_EQ(missing.status, FileHead::Status::Missing);
    const FileHead longer = ReadFileHead("five", 4);
    EXPECT_EQ(longer.status, FileHead::Status::Read);
    EXPECT_EQ(std::string(longer.bytes.begin(), longer.bytes.end()), "1234");
    const FileHead shorter = ReadFileHead("five", 8);
    EXPECT_EQ(shorter.status, FileHead::Status::Read);
    EXPECT_EQ(shorter.bytes.size(), 5u);
    EXPECT_EQ(ReadFileHead("folder", 4).status, FileHead::Status::DeviceError);
}

TEST_F(FileStoreTest, ModifiedTimeIsLocalTimeOfLastWrite) {
    EXPECT_FALSE(FileModifiedTime("none").has_value());

    WriteFile("save.dat", "x");
    const std::time_t when = 1700000000;  // fixed instant; its local form depends on TZ
    fs::last_write_time("save.dat", std::chrono::file_clock::from_sys(
                                        std::chrono::system_clock::from_time_t(when)));
    const std::tm expected = *std::localtime(&when);
    const auto got = FileModifiedTime("save.dat");
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->year, expected.tm_year + 1900);
    EXPECT_EQ(got->month, expected.tm_mon + 1);
    EXPECT_EQ(got->day, expected.tm_mday);
    EXPECT_EQ(got->hour, expected.tm_hour);
    EXPECT_EQ(got->minute, expected.tm_min);
    EXPECT_EQ(got->second, expected.tm_sec);
}

}  // namespace
