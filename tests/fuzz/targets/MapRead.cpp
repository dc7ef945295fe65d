// Any area grid, character, gate or secret list of one area, read by the
// pause menu's map with plain neighbours around it, laid out and drawn while
// the player turns between stages.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "FuzzSupport.h"
#include "input/KeyPadIn.h"
#include "scenes/MapScreen.h"
#include "stage/AreaFile.h"
#include "state/Finds.h"
#include "state/Save.h"
#include "support/FreshGame.h"

namespace {

constexpr std::size_t MaxInput = 8192;
constexpr int Easy = 0;
constexpr int Frames = 8;
// The input's area, (0, 1), and its neighbours, one of them far down.
constexpr std::pair<int, int> Areas[] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {9, 1}};

// Open all round, so every neighbour is joined to it.
std::string OpenArea() {
    std::string text = "900 1050\r\n";
    for (int row = 0; row < area_file::Rows; ++row) {
        for (int column = 0; column < area_file::Columns; ++column) text += "  0,";
        text += "\r\n";
    }
    return text;
}

std::string InputPath(int file, int stage) {
    switch (file) {
        case 0: return area_file::AreaPath(Easy, stage, 0, 1);
        case 1: return area_file::CharaPath(stage, 0, 1);
        case 2: return area_file::GatePath(stage, 0, 1);
        default: return area_file::SecretPath(Easy, stage, 0, 1);
    }
}

bool Inside(const MapRect& r, const MapRect& region) {
    return r.x >= region.x && r.y >= region.y && r.x + r.width <= region.x + region.width &&
           r.y + r.height <= region.y + region.height;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchFolder();
    LinkRealArt();
    return 0;
}

// The first byte picks the file (grid, characters, gates, secrets) and the
// stage, the second the story progress; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > MaxInput) return 0;
    ClearScratchFolder();
    StartFreshGame();
    const int file = data[0] % 4;
    const int stage = data[0] / 4 % 5;
    for (const auto& [row, column] : Areas) {
        WriteInput(area_file::AreaPath(Easy, stage, row, column), OpenArea());
        Finds::GetInstance().Visit(stage, row, column);
    }
    for (int chara = 0; chara < Finds::Charas; ++chara) Finds::GetInstance().Meet(chara);
    Finds::GetInstance().Visit((stage + 1) % 5, 0, 0);
    WriteInput(InputPath(file, stage), AsBytes(data + 2, size - 2));
    Save& save = Save::GetInstance();
    save.difficulty = Easy;
    save.progress = data[1] % 12;
    save.stage = stage;
    save.areaColumn = 1;

    MapScreen map;
    auto& holds = KeyPadIn::GetInstance().holdFrames;
    for (int frame = 0; frame < Frames; ++frame) {
        holds.fill(0);
        holds[static_cast<int>(frame % 4 < 2 ? ButtonId::Right : ButtonId::Left)] =
            frame % 2 == 0 ? 1 : 0;
        Check(map.Update(), "the map closed without a cancel");
        map.Draw();
        for (const MapLayout::Box& box : map.layout().boxes) {
            Check(Inside(box.rect, MapLayout::Region), "a box outside the map's region");
        }
        for (const MapLayout::Mark& mark : map.layout().marks) {
            Check(Inside({mark.x, mark.y, 0, 0}, MapLayout::Region),
                  "a mark outside the map's region");
        }
    }
    return 0;
}
