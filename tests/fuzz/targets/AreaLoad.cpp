// Any area file, loaded by the stage and played for a few seconds.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "StageRun.h"
#include "support/FreshGame.h"

namespace {

constexpr std::size_t MaxInput = 8192;
constexpr int Frames = 90;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchFolder();
    LinkRealArt();
    return 0;
}

// The first byte picks the stage (it decides water and objects), the second
// the keys held; the rest is the area file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > MaxInput) return 0;
    ClearScratchFolder();
    HeadlessKit& headless = StartFreshGame();
    const int stage = data[0] % 5;
    PrepareSave(stage, 0);
    WriteInput(AreaPathOf(stage), AsBytes(data + 2, size - 2));
    PlayStage(headless, data[1], Frames);
    return 0;
}
