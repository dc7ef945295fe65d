#include "kit/sdl/InstanceLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/NormalUser.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t Nobody = 65534;

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Acquire in a forked child, as another copy of the game would: 0 when the
// child got the lock, 1 when it was refused.
int AcquireInChild(const std::string& folder) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(InstanceLock().Acquire(folder) ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InstanceLockTest, OneHolderPerFolderWhicheverWayItIsReached) {
    ScratchFolder scratch(ScratchFolder::Aside);
    const fs::path saves = scratch.path() / "saves";
    fs::create_directory(saves);
    fs::create_directory_symlink(saves, scratch.path() / "linked");

    auto first = std::make_unique<InstanceLock>();
    ASSERT_TRUE(first->Acquire(saves.string()));
    EXPECT_TRUE(first->Acquire(saves.string())) << "a holder asking again keeps its lock";
    EXPECT_FALSE(InstanceLock().Acquire(saves.string())) << "a second object in this process";
    EXPECT_FALSE(InstanceLock().Acquire((scratch.path() / "linked").string()))
        << "the same folder through a link";
    EXPECT_EQ(AcquireInChild(saves.string()), 1) << "another process";
    EXPECT_EQ(AcquireInChild(scratch.path().string()), 0) << "another folder is another game";
    first.reset();
    EXPECT_EQ(AcquireInChild(saves.string()), 0) << "the lock goes with its holder";
    EXPECT_EQ(Entries(saves), std::vector<std::string>{}) << "nothing is left behind";
}

// A program the game starts must not keep the folder locked after the game.
TEST(InstanceLockTest, StartedProgramsDoNotInheritTheLock) {
    ScratchFolder saves(ScratchFolder::Aside);
    auto lock = std::make_unique<InstanceLock>();
    ASSERT_TRUE(lock->Acquire(saves.path().string()));
    pid_t sleeper = 0;
    char* const argv[] = {const_cast<char*>("sleep"), const_cast<char*>("30"), nullptr};
    ASSERT_EQ(::posix_spawn(&sleeper, "/bin/sleep", nullptr, nullptr, argv, environ), 0);
    lock.reset();
    EXPECT_TRUE(InstanceLock().Acquire(saves.path().string()));
    ::kill(sleeper, SIGKILL);
    ::waitpid(sleeper, nullptr, 0);
}

// A lock file from an older copy, a crashed one or another user, even a link
// planted under that name, is no running copy: the start goes on, and the
// file and what the link names stay as they were.
TEST(InstanceLockTest, LeftoverLockFilesNeverRefuse) {
    ScratchFolder saves(ScratchFolder::Aside);
    const fs::path stale = saves.path() / "verdelune.lock";
    std::ofstream(stale) << "stale";
    fs::permissions(stale, fs::perms::none);
    if (::getuid() == 0) {
        ASSERT_EQ(::chown(stale.c_str(), Nobody, Nobody), 0);
    }
    EXPECT_TRUE(InstanceLock().Acquire(saves.path().string()));

    ScratchFolder linked(ScratchFolder::Aside);
    std::ofstream(linked.path() / "precious") << "keep";
    fs::create_symlink(linked.path() / "precious", linked.path() / "verdelune.lock");
    EXPECT_TRUE(InstanceLock().Acquire(linked.path().string()));
    EXPECT_EQ(fs::file_size(linked.path() / "precious"), 4u);
    EXPECT_EQ(Entries(linked.path()), (std::vector<std::string>{"precious", "verdelune.lock"}));
}

// The lock needs no write permission: a read-only save folder still keeps a
// second copy out, and one that cannot be made lets the game run.
TEST(InstanceLockTest, ReadOnlyFoldersAreLockedAndUnmakeableOnesLetTheGameRun) {
    ScratchFolder scratch(ScratchFolder::Aside);
    const fs::path readOnly = scratch.path() / "read-only";
    fs::create_directory(readOnly);
    fs::permissions(scratch.path(), static_cast<fs::perms>(0755));
    fs::permissions(readOnly, static_cast<fs::perms>(0555));
    const int failures = InChildAsNormalUser([&] {
        InstanceLock first;
        const bool locked = first.Acquire(readOnly.string());
        const bool secondRefused = !InstanceLock().Acquire(readOnly.string());
        const bool unmakeableRuns = InstanceLock().Acquire((readOnly / "verdelune").string());
        return (locked ? 0 : 1) | (secondRefused ? 0 : 2) | (unmakeableRuns ? 0 : 4);
    });
    EXPECT_EQ(failures, 0) << "1: not locked, 2: second holder let in, 4: refused to run";
    EXPECT_EQ(Entries(readOnly), std::vector<std::string>{});
}

TEST(InstanceLockTest, MakesAMissingSaveFolderPrivate) {
    ScratchFolder scratch(ScratchFolder::Aside);
    const fs::path saves = scratch.path() / "share" / "verdelune";
    InstanceLock lock;
    ASSERT_TRUE(lock.Acquire(saves.string()));
    EXPECT_EQ(fs::status(saves).permissions(), fs::perms::owner_all);
    EXPECT_EQ(AcquireInChild(saves.string()), 1);
}

}  // namespace
