// A save or key configuration that cannot be written (disk full, no inode
// left, read-only folder) is told to the player with the game's message and
// leaves the old file exactly as it was.

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "input/KeyPadIn.h"
#include "kit/Places.h"
#include "state/Save.h"
#include "support/GameTest.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Disk = "disk";

// Fills the working folder's file system with data until no byte fits.
void FillWithData() {
    const int fd = open("filler", O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(fd, 0);
    const std::vector<char> block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    const int error = errno;
    close(fd);
    ASSERT_EQ(error, ENOSPC);
}

// Uses up the working folder's inodes with empty files.
void FillWithFiles() {
    for (int i = 0;; ++i) {
        const int fd = open(("filler" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT, 0666);
        if (fd < 0) {
            ASSERT_EQ(errno, ENOSPC);
            return;
        }
        close(fd);
    }
}

class DiskFaultTest : public GameTest {
protected:
    void TearDown() override {
        fs::current_path(folder_);
        if (mounted_) umount2(Disk, MNT_DETACH);
        GameTest::TearDown();
    }

    // A small tmpfs on ./disk, made the working folder. False when this user
    // may not mount.
    bool MountDisk(const char* options) {
        fs::create_directory(Disk);
        if (mount("tmpfs", Disk, "tmpfs", MS_NOSUID | MS_NODEV, options) != 0) return false;
        mounted_ = true;
        fs::current_path(Disk);
        return true;
    }

    static void WriteBoth(std::int32_t progress, std::int32_t jumpKey) {
        Save::GetInstance().progress = progress;
        Save::GetInstance().Write();
        KeyPadIn::GetInstance().keyCode[static_cast<int>(ButtonId::Jump)] = jumpKey;
        KeyPadIn::GetInstance().WriteConfig();
    }

    // Writes old files, turns the folder hostile, then shows that new writes
    // are refused with the game's messages and the old files stay whole.
    void ExpectWritesRefused(void (*makeHostile)()) {
        WriteBoth(3, 44);
        ASSERT_TRUE(headless().messages().empty());
        const std::string oldSave = ReadFile(Save::Path);
        const std::string oldKeys = ReadFile(KeyPadIn::ConfigPath);
        makeHostile();
        if (HasFatalFailure()) return;

        WriteBoth(5, 57);
        const auto& messages = headless().messages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].text, "savedata.datの作成に失敗しました");
        EXPECT_EQ(messages[1].text, "keyconfig.datの作成に失敗しました");
        for (const MessageRecord& message : messages) {
            EXPECT_EQ(message.caption, "エラー");
            EXPECT_EQ(message.kind, MessageKind::Error);
        }
        EXPECT_EQ(ReadFile(Save::Path), oldSave);
        EXPECT_EQ(ReadFile(KeyPadIn::ConfigPath), oldKeys);
        for (const auto& entry : fs::directory_iterator(".")) {
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        }

        headless().ClearRecords();
        EXPECT_TRUE(Save::GetInstance().Load(1));
        EXPECT_EQ(Save::GetInstance().progress, 3);
        KeyPadIn::GetInstance().Reset();
        EXPECT_EQ(KeyPadIn::GetInstance().keyCode[static_cast<int>(ButtonId::Jump)], 44);
        EXPECT_TRUE(headless().messages().empty());
    }

    bool mounted_ = false;
};

TEST_F(DiskFaultTest, FullDiskKeepsTheOldFiles) {
    if (!MountDisk("size=64k")) GTEST_SKIP() << "cannot mount a small tmpfs (needs root): full disk not tested";
    ExpectWritesRefused(FillWithData);
}

TEST_F(DiskFaultTest, NoInodeLeftKeepsTheOldFiles) {
    if (!MountDisk("size=1m,nr_inodes=16")) GTEST_SKIP() << "cannot mount a small tmpfs (needs root): inode exhaustion not tested";
    ExpectWritesRefused(FillWithFiles);
}

TEST_F(DiskFaultTest, ReadOnlyFolderKeepsTheOldFiles) {
    if (MountDisk("size=64k")) {
        ExpectWritesRefused([] {
            ASSERT_EQ(mount("tmpfs", ".", "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
        });
    } else if (geteuid() != 0) {
        // A folder without write permission stops any user but root.
        fs::create_directory(Disk);
        fs::current_path(Disk);
        ExpectWritesRefused([] { fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec); });
        fs::permissions(".", fs::perms::owner_all);
    } else {
        GTEST_SKIP() << "root that cannot mount: no way to make a folder read-only here";
    }
}

// A save folder that cannot be made (a file stands where it would go) lets the
// game run; each write tells the player with the game's message.
TEST_F(DiskFaultTest, SaveFolderThatCannotBeMadeShowsTheMessages) {
    WriteFile("plain", "file");
    SetPlaces("data", "plain/verdelune");
    WriteBoth(5, 57);
    const auto& messages = headless().messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "savedata.datの作成に失敗しました");
    EXPECT_EQ(messages[1].text, "keyconfig.datの作成に失敗しました");
    EXPECT_EQ(ReadFile("plain"), "file");
}

}  // namespace
