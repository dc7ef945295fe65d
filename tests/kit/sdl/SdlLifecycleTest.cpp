#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "SdlKitFixture.h"
#include "kit/Places.h"

namespace {

// Runs `child` in a forked process and returns its exit status.
template <typename Child>
int InChild(Child child) {
    const pid_t pid = fork();
    if (pid == 0) _exit(child());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SdlKitStart, OnlyOneCopyRunsInAFolder) {
    UseHeadlessDrivers();
    ScratchFolder folder(ScratchFolder::Entered);
    // A copy that dies without ending its kit leaves the folder free.
    EXPECT_EQ(InChild([] { return SdlKit().Start() == 0 ? 0 : 1; }), 0);

    SdlKit kit;
    ASSERT_EQ(kit.Start(), 0);
    EXPECT_EQ(InChild([] { return SdlKit().Start() == 0 ? 0 : 1; }), 1);
    kit.End();
    EXPECT_EQ(InChild([] { return SdlKit().Start() == 0 ? 0 : 1; }), 1)
        << "the lock outlives End while the kit lives";
}

TEST(SdlKitStart, AnotherFolderIsAnotherGame) {
    UseHeadlessDrivers();
    ScratchFolder first(ScratchFolder::Entered);
    SdlKit kit;
    ASSERT_EQ(kit.Start(), 0);
    ScratchFolder second(ScratchFolder::Entered);
    EXPECT_EQ(InChild([] { return SdlKit().Start() == 0 ? 0 : 1; }), 0);
}

// Two copies started from different working folders still share one save.
TEST(SdlKitStart, TheSaveFolderIsGuardedWhateverTheWorkingFolder) {
    UseHeadlessDrivers();
    ScratchFolder saves(ScratchFolder::Aside);
    SetPlaces("data", saves.path().string());
    ScratchFolder first(ScratchFolder::Entered);
    SdlKit kit;
    EXPECT_EQ(kit.Start(), 0);
    ScratchFolder second(ScratchFolder::Entered);
    EXPECT_EQ(InChild([] { return SdlKit().Start() == 0 ? 0 : 1; }), 1);
    SetPlaces("data", "");
}

// Without a reachable display SDL would fall back to its offscreen driver and
// the game would run with no window; it is refused unless asked for by name.
TEST(SdlKitStart, RunsOnlyOnADisplayThePlayerCanSee) {
    struct Case {
        const char* videoDriver;  // SDL_VIDEODRIVER, or null for SDL's own choice
        int expected;
    };
    const Case cases[] = {{nullptr, StartNoDisplay}, {"offscreen", StartOk}, {"dummy", StartOk}};
    for (const Case& c : cases) {
        ScratchFolder folder(ScratchFolder::Entered);
        const int started = InChild([&c] {
            setenv("DISPLAY", ":97", 1);  // no server there
            unsetenv("WAYLAND_DISPLAY");
            if (c.videoDriver) {
                setenv("SDL_VIDEODRIVER", c.videoDriver, 1);
            } else {
                unsetenv("SDL_VIDEODRIVER");
            }
            return -SdlKit().Start();
        });
        EXPECT_EQ(started, -c.expected) << (c.videoDriver ? c.videoDriver : "SDL's choice");
    }
}

TEST(SdlKitStart, FallsBackToTheSoftwareRendererWithoutAGpu) {
    UseHeadlessDrivers();
    unsetenv("SDL_RENDER_DRIVER");  // the dummy video driver has no GL at all
    ScratchFolder folder(ScratchFolder::Entered);
    SdlKit kit;
    ASSERT_EQ(kit.Start(), 0);
    EXPECT_EQ(kit.RendererName(), "software");
}

TEST_F(SdlKitTest, CallsAfterEndAreHarmless) {
    const int sound = kit_.LoadSound("missing.wav");
    kit_.End();
    kit_.DeleteSound(sound);
    kit_.DeleteSound(1);
    kit_.DeleteImage(1);
    kit_.DrawImage(0, 0, 1, true);
    kit_.DrawText(0, 0, 0, "text");
    kit_.SetFont("Meiryo", 16, true);
    EXPECT_EQ(kit_.TextWidth("text"), 0);
    EXPECT_EQ(kit_.LoadImage("missing.png"), -1);
    EXPECT_NE(kit_.ProcessMessages(), 0);
    EXPECT_NE(kit_.Flip(), 0);
    EXPECT_EQ(kit_.CheckKey(44), 0);
    EXPECT_TRUE(kit_.ReadScreen().empty());
    kit_.End();
}

TEST_F(SdlKitTest, ClearScreenPaintsTheClearColour) {
    kit_.SetClearColor(10, 20, 30);
    ASSERT_EQ(kit_.ClearScreen(), 0);
    const auto screen = kit_.ReadScreen();
    EXPECT_EQ(screen.front(), 0x0A141Eu);
    EXPECT_EQ(screen.back(), 0x0A141Eu);
    EXPECT_EQ(kit_.Flip(), 0);
}

}  // namespace
