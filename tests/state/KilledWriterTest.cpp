// The player's files survive the game being killed at any moment while it
// writes them: each holds exactly the old or the new bytes, and whatever the
// kill leaves beside them is harmless and gone after the next write.

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "input/KeyPadIn.h"
#include "state/Finds.h"
#include "state/Save.h"
#include "support/GameTest.h"

namespace fs = std::filesystem;

namespace {

struct Contents {
    std::int32_t progress, stage, areaRow, areaColumn, blessingCount;
    std::int32_t jumpKey;
};

constexpr Contents Old{1, 0, 0, 2, 5, 44};
constexpr Contents New{6, 3, 2, 4, 300, 57};
constexpr int JumpIndex = 4;

class KilledWriterTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The child counts its finished writes where the parent can read them.
        void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        writes_ = static_cast<int*>(shared);
    }
    void TearDown() override {
        munmap(writes_, sizeof(int));
        GameTest::TearDown();
    }

    std::atomic_ref<int> Writes() { return std::atomic_ref<int>(*writes_); }

    static void WriteBoth(const Contents& c) {
        Save& save = Save::GetInstance();
        save.progress = c.progress;
        save.stage = c.stage;
        save.areaRow = c.areaRow;
        save.areaColumn = c.areaColumn;
        save.blessingCount = c.blessingCount;
        // A shard where the player stands, so old and new finds differ too.
        Finds::GetInstance().Clear();
        Finds::GetInstance().TakeShard(c.stage, c.areaRow, c.areaColumn, 0);
        save.Write();
        KeyPadIn::GetInstance().keyCode[JumpIndex] = c.jumpKey;
        KeyPadIn::GetInstance().WriteConfig();
    }

    // Runs in the child: new and old contents in turn until the parent kills
    // it. Exits on its own only when a write failed.
    [[noreturn]] void WriteUntilKilled(int ready) {
        const char go = 'g';
        if (write(ready, &go, 1) != 1) _exit(2);
        for (int i = 0;; ++i) {
            WriteBoth(i % 2 == 0 ? New : Old);
            if (!headless().messages().empty()) _exit(3);
            Writes().fetch_add(1);
        }
    }

    // Starts a writer, kills it after `delayUs` microseconds of writing (counted
    // from its first finished write when `afterAWrite`), and returns how many
    // writes of both files it finished.
    int KillWriterAfter(int delayUs, bool afterAWrite) {
        Writes().store(0);
        int ready[2];
        if (pipe(ready) != 0) return -1;
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            WriteUntilKilled(ready[1]);
        }
        close(ready[1]);
        char go = 0;
        const bool started = read(ready[0], &go, 1) == 1;
        close(ready[0]);
        // A loaded machine may keep a fresh child from finishing any write
        // within the delay; waiting for one makes sure some kills land later.
        for (int waited = 0; started && afterAWrite && Writes().load() == 0 && waited < 5000; ++waited) {
            usleep(1000);
        }
        if (started) usleep(static_cast<useconds_t>(delayUs));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself: a write failed";
        return Writes().load();
    }

    static std::vector<std::string> Entries() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    int* writes_ = nullptr;
};

TEST_F(KilledWriterTest, EachFileHoldsTheOldOrTheNewBytesWhereverTheKillLands) {
    WriteBoth(New);
    const std::string newSave = ReadFile(Save::Path);
    const std::string newKeys = ReadFile(KeyPadIn::ConfigPath);
    const std::string newFinds = ReadFile(Finds::Path);
    WriteBoth(Old);
    const std::string oldSave = ReadFile(Save::Path);
    const std::string oldKeys = ReadFile(KeyPadIn::ConfigPath);
    const std::string oldFinds = ReadFile(Finds::Path);
    ASSERT_NE(oldSave, newSave);
    ASSERT_NE(oldKeys, newKeys);
    ASSERT_NE(oldFinds, newFinds);

    // One round of writes as this disk takes it: the kills spread over two.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) WriteBoth(i % 2 == 0 ? New : Old);
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - start) / 4;

    constexpr int Kills = 100;
    int finished = 0;
    int leftovers = 0;
    for (int k = 0; k < Kills; ++k) {
        // Spread unevenly, so kills fall at every step of a write (most in the
        // slow one, the flush to disk).
        finished += KillWriterAfter(static_cast<int>(2 * round.count() * ((k * 37) % Kills) / Kills), k % 10 == 9);

        const std::string save = ReadFile(Save::Path);
        const std::string keys = ReadFile(KeyPadIn::ConfigPath);
        ASSERT_TRUE(save == oldSave || save == newSave) << "torn savedata.dat after kill " << k;
        ASSERT_TRUE(keys == oldKeys || keys == newKeys) << "torn keyconfig.dat after kill " << k;
        const std::string finds = ReadFile(Finds::Path);
        ASSERT_TRUE(finds == oldFinds || finds == newFinds) << "torn finds.dat after kill " << k;
        const std::vector<std::string> entries = Entries();
        leftovers += static_cast<int>(entries.size()) - 3;

        // Whatever was left beside the files trips neither reader.
        headless().ClearRecords();
        EXPECT_TRUE(Save::GetInstance().Load(1)) << "after kill " << k;
        KeyPadIn::GetInstance().Reset();
        EXPECT_TRUE(headless().messages().empty()) << "after kill " << k;
    }
    // The kills fell among real writes, not only before the first one.
    EXPECT_GT(finished, 0);
    RecordProperty("writes_finished", finished);
    RecordProperty("temporaries_left", leftovers);

    WriteBoth(New);
    EXPECT_EQ(Entries(), (std::vector<std::string>{Finds::Path, KeyPadIn::ConfigPath, Save::Path}))
        << "the next write clears what the kills left";
    EXPECT_EQ(ReadFile(Save::Path), newSave);
    EXPECT_EQ(ReadFile(KeyPadIn::ConfigPath), newKeys);
    EXPECT_EQ(ReadFile(Finds::Path), newFinds);
}

}  // namespace
