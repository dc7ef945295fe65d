#include "stage/AreaFile.h"
#include "stage/AreaLists.h"
#include "stage/AreaView.h"
#include "stage/Chain.h"
#include "stage/Stage.h"
#include "stage/TileCode.h"
#include "state/Finds.h"
#include "state/Random.h"
#include "state/Save.h"

namespace {

constexpr int FirstObjectStage = 1;  // the stage number is the objects' behaviour
constexpr int LastObjectStage = 4;

}  // namespace

bool Stage::LoadArea() {
    // Plants and gate swirls follow from this seed, so an area looks the same
    // on every visit.
    game_random::Seed(static_cast<std::uint32_t>(stage + areaRow + areaColumn));
    const int file = OpenDataFile(area_file::AreaPath(difficulty, stage, areaRow, areaColumn));
    if (file == 0) return false;

    frontPlants.clear();
    backPlants.clear();
    waters.clear();
    char line[area_file::LineSize];
    ReadDataLine(file, line, area_file::LineSize);
    // A start line that does not parse is a damaged file like a short row;
    // taking it would keep the last area's start point, where a revived
    // player could land inside a wall or off the grid.
    int x = 0;
    int y = 0;
    if (!area_file::ParseStart(line, x, y)) {
        CloseDataFile(file);
        return false;
    }
    startX = x;
    startY = y;
    for (int row = 0; row < Rows; ++row) {
        std::array<int, Columns> codes{};
        const bool complete = !DataFileAtEnd(file) &&
                              ReadDataLine(file, line, area_file::LineSize) >= 0 &&
                              area_file::ParseTileRow(line, codes);
        if (!complete) {
            CloseDataFile(file);
            return false;
        }
        StoreTileRow(row, codes);
    }
    CloseDataFile(file);

    LoadCharas();
    LoadObjects();
    LoadGates();
    secrets->Load(difficulty, stage, areaRow, areaColumn);
    Finds::GetInstance().Visit(stage, areaRow, areaColumn);
    return true;
}

void Stage::StoreTileRow(int row, const std::array<int, Columns>& codes) {
    area_view::StoreRow(cells, row, codes, frontPlants, backPlants);
    if (stage < 0 || stage > tile::LastWaterOverlayStage) return;
    for (int column = 0; column < Columns; ++column) {
        if (tile::Water(codes[static_cast<std::size_t>(column)]) == 1) {
            waters.push_front(PosNode{60 * column, 60 * row});
        }
    }
}

void Stage::LoadCharas() {
    ClearChain(charas);
    charas = area_lists::ReadCharas(area_file::CharaPath(stage, areaRow, areaColumn));
}

void Stage::LoadObjects() {
    ClearChain(objects);
    // Only stages 1 to 4 give objects a behaviour; an object anywhere else
    // would have nothing to move or draw with.
    if (stage < FirstObjectStage || stage > LastObjectStage) return;
    area_file::ReadRecords<3>(area_file::ObjectPath(difficulty, stage, areaRow, areaColumn),
                              [this](const auto& f) {
                                  PushFront(objects, std::make_unique<MapObject>(stage, f[0], f[1], f[2]));
                              });
}

void Stage::LoadGates() {
    gates = area_lists::ReadGates(area_file::GatePath(stage, areaRow, areaColumn),
                                  Save::GetInstance().progress);
}
