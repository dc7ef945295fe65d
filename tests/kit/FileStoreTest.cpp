#include "kit/FileStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/GameTest.h"
#include "support/NormalUser.h"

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
}

// The user's save folder does not exist before the first write; it is made
// then, with its missing parents, each private to the player.
TEST_F(FileStoreTest, MakesMissingFoldersPrivateAtTheFirstWrite) {
    ASSERT_TRUE(Write("share/verdelune/save.dat", "new"));
    EXPECT_EQ(ReadFile("share/verdelune/save.dat"), "new");
    for (const char* folder : {"share", "share/verdelune"}) {
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    }
    WriteFile("plain", "file");
    EXPECT_FALSE(Write("plain/verdelune/save.dat", "new"));
    EXPECT_EQ(ReadFile("plain"), "file");
}

// A folder the player cannot write keeps its old file and gains nothing, and
// a save folder that cannot be made there fails the write.
TEST_F(FileStoreTest, ReadOnlyFolderKeepsOldFile) {
    fs::permissions(folder_, static_cast<fs::perms>(0755));
    fs::create_directory("locked");
    WriteFile("locked/save.dat", "old");
    fs::permissions("locked", static_cast<fs::perms>(0555));
    const int failures = InChildAsNormalUser([] {
        return (Write("locked/save.dat", "new") ? 1 : 0) |
               (Write("locked/verdelune/save.dat", "new") ? 2 : 0);
    });
    EXPECT_EQ(failures, 0) << "1: replaced the file, 2: made a folder";
    EXPECT_EQ(ReadFile("locked/save.dat"), "old");
    EXPECT_EQ(Entries("locked"), std::vector<std::string>{"save.dat"});
    fs::permissions("locked", fs::perms::owner_all);
}

// A save kept elsewhere through a symbolic link: the write lands on the
// link's final target, the links stay links and no temporary is left.
struct LinkCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it names
    const char* lands;  // the file that gets the bytes; nullptr when the write fails
};

TEST_F(FileStoreTest, WritesThroughSymbolicLinks) {
    const std::string synced = (folder_ / "case" / "synced").string();
    const LinkCase cases[] = {
        {"beside it", {{"save.dat", "mine.dat"}}, "mine.dat"},
        {"into another folder", {{"save.dat", "synced/save.dat"}}, "synced/save.dat"},
        {"absolute", {{"save.dat", synced + "/save.dat"}}, "synced/save.dat"},
        {"chain relative to each link", {{"save.dat", "synced/hop"}, {"synced/hop", "save.dat"}},
         "synced/save.dat"},
        {"chain up and across", {{"save.dat", "sub/hop"}, {"sub/hop", "../synced/save.dat"}},
         "synced/save.dat"},
        {"dangling in a folder that exists", {{"save.dat", "synced/new.dat"}}, "synced/new.dat"},
        {"dangling in a missing folder", {{"save.dat", "gone/new.dat"}}, nullptr},
        {"loop", {{"save.dat", "hop"}, {"hop", "save.dat"}}, nullptr},
        {"to a folder", {{"save.dat", "synced"}}, nullptr},
    };
    for (const LinkCase& c : cases) {
        fs::create_directory("case");
        fs::current_path("case");
        WriteFile("mine.dat", "old");
        WriteFile("synced/save.dat", "old");
        fs::create_directory("sub");
        for (const auto& [link, target] : c.links) fs::create_symlink(target, link);

        const bool written = Write("save.dat", "new");
        EXPECT_EQ(written, c.lands != nullptr) << c.name;
        if (c.lands != nullptr) {
            EXPECT_EQ(ReadFile("save.dat"), "new") << c.name;
            EXPECT_EQ(ReadFile(c.lands), "new") << c.name;
        }
        for (const char* untouched : {"mine.dat", "synced/save.dat"}) {
            if (c.lands == nullptr || std::string(c.lands) != untouched) {
                EXPECT_EQ(ReadFile(untouched), "old") << c.name << ": " << untouched;
            }
        }
        for (const auto& [link, target] : c.links) EXPECT_TRUE(fs::is_symlink(link)) << c.name;
        EXPECT_FALSE(fs::exists("gone")) << c.name;
        for (const auto& entry : fs::recursive_directory_iterator(".")) {
            EXPECT_NE(entry.path().extension(), ".tmp") << c.name << ": " << entry.path();
        }
        fs::current_path("..");
        fs::remove_all("case");
    }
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
