// Any character, object or gate list beside a plain area, loaded by the stage
// and played for a few seconds.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "StageRun.h"
#include "stage/AreaFile.h"
#include "support/FreshGame.h"

namespace {

constexpr std::size_t MaxInput = 4096;
constexpr int Frames = 90;
constexpr int Hard = 1;

// Start in the middle of a floor that runs wall to wall on row 18.
std::string PlainArea() {
    std::string text = "900 1050\r\n";
    for (int row = 0; row < area_file::Rows; ++row) {
        for (int column = 0; column < area_file::Columns; ++column) text += row == 18 ? "  2," : "  0,";
        text += "\r\n";
    }
    return text;
}

std::string ListPath(int list, int stage) {
    switch (list) {
        case 0: return area_file::CharaPath(stage, 0, 0);
        case 1: return area_file::ObjectPath(Hard, stage, 0, 0);
        default: return area_file::GatePath(stage, 0, 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchFolder();
    LinkRealArt();
    return 0;
}

// The first byte picks the list (characters, objects, gates) and the stage,
// the second the story progress (which gates stand, how characters look), the
// third the keys held; the rest is the list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3 || size > MaxInput) return 0;
    ClearScratchFolder();
    HeadlessKit& headless = StartFreshGame();
    const int list = data[0] % 3;
    const int stage = data[0] / 3 % 5;
    PrepareSave(stage, data[1] % 12);
    WriteInput(AreaPathOf(stage), PlainArea());
    WriteInput(ListPath(list, stage), AsBytes(data + 3, size - 3));
    PlayStage(headless, data[2], Frames);
    return 0;
}
