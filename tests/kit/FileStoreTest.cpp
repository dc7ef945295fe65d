#include "kit/FileStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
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
    static mode_t Mode(const std::string& path) {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }
    static gid_t Group(const std::string& path) {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0 ? info.st_gid : 0;
    }
    static void Own(const std::string& path, NormalUser user, mode_t mode) {
        ASSERT_EQ(::lchown(path.c_str(), user.uid, user.gid), 0) << path;
        ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
    }
};

// The umask of the one running the game does not widen a file he keeps
// private: a new file is his alone, an old one keeps its permissions, and
// one he made read-only is not replaced.
TEST_F(FileStoreTest, KeepsTheModeOfTheFileItReplaces) {
    struct Case {
        std::optional<mode_t> before;  // nothing: no file yet
        bool written;
        mode_t after;
    };
    const mode_t umaskBefore = ::umask(022);
    for (const Case c : {Case{std::nullopt, true, 0600}, Case{0600, true, 0600},
                         Case{0644, true, 0644}, Case{0660, true, 0660}, Case{0444, false, 0444},
                         Case{0400, false, 0400}, Case{0200, true, 0200}}) {
        const std::string label = c.before ? std::to_string(*c.before) : "new";
        fs::remove("save.dat");
        if (c.before) {
            WriteFile("save.dat", "old");
            ::chmod("save.dat", *c.before);
        }
        EXPECT_EQ(Write("save.dat", "new"), c.written) << label;
        EXPECT_EQ(Mode("save.dat"), c.after) << label;
        ::chmod("save.dat", 0600);
        EXPECT_EQ(ReadFile("save.dat"), c.written ? "new" : "old") << label;
        EXPECT_EQ(Entries("."), std::vector<std::string>{"save.dat"}) << label;
    }
    ::umask(umaskBefore);
}

// A save shared with a group stays with that group; where the player is not
// in the old file's group, the new file is shut to every group instead of
// opening to his own.
TEST_F(FileStoreTest, KeepsTheGroupOfTheFileItReplacesOrShutsGroupsOut) {
    if (::getuid() != 0) GTEST_SKIP() << "only root gives a file to another user's group";
    fs::permissions(folder_, static_cast<fs::perms>(0777));
    WriteFile("ours.dat", "old");
    Own("ours.dat", {0, Nobody.gid}, 0640);
    ASSERT_TRUE(Write("ours.dat", "new"));
    EXPECT_EQ(Group("ours.dat"), Nobody.gid);
    EXPECT_EQ(Mode("ours.dat"), 0640u);

    WriteFile("theirs.dat", "old");
    Own("theirs.dat", {Nobody.uid, 0}, 0660);
    ASSERT_EQ(InChildAsNormalUser([] { return Write("theirs.dat", "new") ? 0 : 1; }), 0);
    EXPECT_EQ(ReadFile("theirs.dat"), "new");
    EXPECT_EQ(Group("theirs.dat"), Nobody.gid);
    EXPECT_EQ(Mode("theirs.dat"), 0600u);
}

// Hard links are let go rather than written in place: a crash in the middle
// of an in-place write tears the save, and a second name is most often a
// backup's copy (backup tools link files that did not change), which must
// keep the old bytes. A player keeping his save elsewhere uses a symbolic
// link, which is written through.
TEST_F(FileStoreTest, AHardLinkedFileIsReplacedWholeAndItsOtherNameKeepsTheOldBytes) {
    WriteFile("save.dat", "old");
    ::chmod("save.dat", 0600);
    fs::create_directory("backup");
    fs::create_hard_link("save.dat", "backup/save.dat");
    ASSERT_TRUE(Write("save.dat", "new"));
    EXPECT_EQ(ReadFile("save.dat"), "new");
    EXPECT_EQ(ReadFile("backup/save.dat"), "old");
    EXPECT_EQ(fs::hard_link_count("save.dat"), 1u);
    EXPECT_EQ(Mode("save.dat"), 0600u);
}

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

// A link someone else planted in a folder he shares with the player never
// turns the player's write on another file: such a link is replaced by the
// new file (or, where the folder keeps others' names, the write fails), and
// even the player's own links lead only to his own files.
TEST_F(FileStoreTest, LinksPlantedByAnotherUserAreNotFollowed) {
    if (::getuid() != 0) GTEST_SKIP() << "only root can act as two other users";
    struct Case {
        const char* name;
        mode_t sharedMode;  // the folder holding the link, owned by the planter
        NormalUser planter;
        const char* target;
        bool written;
        bool linkStays;
        const char* profile;  // the player's file, afterwards
    };
    const Case cases[] = {
        {"another's link in a sticky folder open to all", 01777, Nobody, "../home/.profile", false,
         true, "mine"},
        {"another's link in a folder open to all", 0777, Nobody, "../home/.profile", true, false,
         "mine"},
        {"another's link in the group's folder", 0770, Nobody, "../home/.profile", true, false,
         "mine"},
        {"the player's link in a sticky folder", 01777, SecondUser, "../home/.profile", true, true,
         "new"},
        {"the player's link to another's file", 01777, SecondUser, "../open/theirs", false, true,
         "mine"},
    };
    fs::permissions(folder_, static_cast<fs::perms>(0755));
    for (const Case& c : cases) {
        WriteFile("home/.profile", "mine");
        Own("home/.profile", SecondUser, 0644);
        Own("home", SecondUser, 0755);
        WriteFile("open/theirs", "theirs");
        Own("open/theirs", Nobody, 0666);
        Own("open", Nobody, 0777);
        fs::create_directory("shared");
        Own("shared", {Nobody.uid, SecondUser.gid}, c.sharedMode);

        const int planted = InChildAsNormalUser(
            [&] { return ::symlink(c.target, "shared/save.dat") == 0 ? 0 : 1; },
            c.planter);
        ASSERT_EQ(planted, 0) << c.name;
        const int written = InChildAsNormalUser(
            [] { return Write("shared/save.dat", "new") ? 1 : 0; }, SecondUser);
        ASSERT_NE(written, CouldNotChangeUser) << c.name;
        EXPECT_EQ(written == 1, c.written) << c.name;
        EXPECT_EQ(fs::is_symlink("shared/save.dat"), c.linkStays) << c.name;
        if (!c.linkStays) {
            EXPECT_EQ(ReadFile("shared/save.dat"), "new") << c.name;
        }
        EXPECT_EQ(ReadFile("home/.profile"), c.profile) << c.name;
        EXPECT_EQ(ReadFile("open/theirs"), "theirs") << c.name;
        for (const auto& entry : fs::recursive_directory_iterator(".")) {
            EXPECT_NE(entry.path().extension(), ".tmp") << c.name << ": " << entry.path();
        }
        for (const char* folder : {"home", "open", "shared"}) fs::remove_all(folder);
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
    EXPECT_EQ(ReadFileHead("folder", 4).status, FileHead::Status::Unreadable);
    EXPECT_EQ(ReadFileHead("five/inside", 4).status, FileHead::Status::Missing);

    // Root reads anything; a normal user meets a file he may not read.
    fs::permissions(folder_, static_cast<fs::perms>(0777));
    const int unreadable = InChildAsNormalUser([] {
        WriteFile("shut", "12345");
        fs::permissions("shut", fs::perms::none);
        return ReadFileHead("shut", 4).status == FileHead::Status::Unreadable ? 0 : 1;
    });
    EXPECT_EQ(unreadable, 0);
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
