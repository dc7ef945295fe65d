/*
 * Holds the current area's untaken shards and false walls in world pixels, with the pictures and
 * sound loaded for the object's lifetime. Load sets the stage and area that TakeTouched records
 * finds under, so it must run for each area first. A take writes the finds file and starts the
 * count text. The draws subtract the camera from world positions, and the frame passed in drives
 * the glint, the bob and the count's timeout.
 */
#include "stage/Secrets.h"

#include <cmath>

#include "kit/Kit.h"
#include "kit/Places.h"
#include "stage/AreaView.h"
#include "stage/SecretList.h"
#include "stage/SharedTables.h"
#include "stage/TileCode.h"
#include "state/Finds.h"
#include "state/FindsFile.h"
#include "state/ShardCounts.h"

namespace {

constexpr int ShardCell = 28;      // the picture's cells
constexpr int ShardReach = 12;     // the shard's box, each way from its centre
constexpr int PlayerHalfWidth = 20;
constexpr int PlayerHalfHeight = 30;

// A glint runs through the picture's cells 1 to 3 once a period; shards
// sharing an area glint in turn.
constexpr int GlintPeriod = 75;
constexpr int GlintCellFrames = 4;
constexpr int GlintOffset = 23;
constexpr int BobPeriod = 120;
constexpr double BobHeight = 2.0;

// The count stands on a dark plate, readable over sky, leaves or rock.
constexpr int PlateTop = 12;
constexpr int PlateHeight = 32;
constexpr int PlatePadding = 10;
constexpr int PlateAlpha = 150;
constexpr int CountGap = 6;  // between the shard and the figures
constexpr int TextHeight = 16;

int GlintCell(int frame, int index) {
    const int phase = (frame + GlintOffset * index) % GlintPeriod;
    // Phases 0 to 11 show cells 1 to 3 for four frames each, and every other phase shows cell 0.
    // For example, at frame 80, index 0 is at phase 5 (cell 2) and index 1 at phase 28 (cell 0).
    return phase < 3 * GlintCellFrames ? 1 + phase / GlintCellFrames : 0;
}

}  // namespace

Secrets::Secrets() {
    // The four cells land in shardImages_ in order; cell 0 is the plain shard, shown between
    // glints and on the count plate.
    kit().LoadSplitImage(DataPath("img/shard.png"), 4, 4, 1, ShardCell, ShardCell, shardImages_.data());
    crackImage_ = kit().LoadImage(DataPath("img/crack.png"));
    shardSound_ = kit().LoadSound(DataPath("se/shard.wav"), 3);
}

Secrets::~Secrets() {
    kit().DeleteSplitImage(shardImages_[0]);
    kit().DeleteImage(crackImage_);
    kit().DeleteSound(shardSound_);
}

void Secrets::Load(int difficulty, int stage, int row, int column) {
    stage_ = stage;
    row_ = row;
    column_ = column;
    shards_.clear();
    falseWalls_.clear();
    constexpr int Cell = area_view::CellSize;
    const secret_list::List list = secret_list::Read(difficulty, stage, row, column);
    for (const secret_list::Shard& shard : list.shards) {
        if (Finds::GetInstance().HasShard(stage, row, column, shard.number)) continue;
        // Stored at the cell's centre: column 2, row 3 gives (150, 210).
        shards_.push_back({shard.number, Cell * shard.column + Cell / 2, Cell * shard.row + Cell / 2});
    }
    for (const secret_list::FalseWall& wall : list.falseWalls) {
        falseWalls_.push_back({Cell * wall.column, Cell * wall.row, wall.look});
    }
}

void Secrets::TakeTouched(double playerX, double playerY, int frame) {
    Finds& finds = Finds::GetInstance();
    bool taken = false;
    std::erase_if(shards_, [&](const Shard& shard) {
        // The player's half-sizes of 20 and 30 plus the shard's reach of 12 mean a touch within 32
        // pixels across and 42 up or down of the player's point.
        const bool touched = std::abs(playerX - shard.x) < PlayerHalfWidth + ShardReach &&
                             std::abs(playerY - shard.y) < PlayerHalfHeight + ShardReach;
        // A shard that Finds refuses stays in the list and adds no sound or count.
        if (!touched || !finds.TakeShard(stage_, row_, column_, shard.index)) return false;
        taken = true;
        return true;
    });
    if (!taken) return;
    kit().PlaySound(shardSound_, false);
    // Written once per call, however many shards were taken together.
    finds_file::Write();
    countText_ = std::to_string(ShardsFoundIn(stage_)) + " / " + std::to_string(ShardsHiddenIn(stage_));
    countFrom_ = frame;
}

void Secrets::DrawShards(double cameraX, double cameraY, int frame) const {
    // One sine with a period of 120 frames and a height of 2 is shared by all shards: frame 30
    // draws them 2 pixels lower, frame 90 draws them 2 pixels higher.
    const double bob = BobHeight * std::sin(6.2831853 * (frame % BobPeriod) / BobPeriod);
    for (const Shard& shard : shards_) {
        const int image = shardImages_[static_cast<std::size_t>(GlintCell(frame, shard.index))];
        kit().DrawImage(static_cast<int>(shard.x - ShardCell / 2 - cameraX),
                        static_cast<int>(shard.y - ShardCell / 2 - cameraY + bob), image, true);
    }
}

void Secrets::DrawFalseWalls(double cameraX, double cameraY) const {
    for (const FalseWall& wall : falseWalls_) {
        const int x = static_cast<int>(wall.x - cameraX);
        const int y = static_cast<int>(wall.y - cameraY);
        // The crack goes over the tile; for example, a wall at (60, 0) gives (60 + 0) / 60 = 1,
        // which is odd, so its crack is mirrored.
        kit().DrawImage(x, y, shared::TileImages[static_cast<std::size_t>(wall.look)], true);
        // Every other cell's crack mirrored, so a wall of them does not repeat one.
        if ((wall.x + wall.y) / area_view::CellSize % 2 == 0) {
            kit().DrawImage(x, y, crackImage_, true);
        } else {
            kit().DrawMirrored(x, y, crackImage_, true);
        }
    }
}

void Secrets::DrawCount(int frame) const {
    // Nothing is shown until a shard is first taken, since countText_ starts empty.
    if (countText_.empty() || frame - countFrom_ >= CountFrames) return;
    const int width = ShardCell + CountGap + kit().TextWidth(countText_);
    // Centred on x = 400, the middle of the 800-pixel screen.
    const int left = 400 - width / 2;
    kit().SetBlend(BlendMode::Alpha, PlateAlpha);
    kit().DrawBox(left - PlatePadding, PlateTop, left + width + PlatePadding, PlateTop + PlateHeight,
                  kit().GetColor(0, 0, 0), true);
    // The blend is reset so that the shard and the text draw opaque over the plate.
    kit().SetBlend(BlendMode::None, 0);
    const int middle = PlateTop + PlateHeight / 2;
    kit().DrawImage(left, middle - ShardCell / 2, shardImages_[0], true);
    kit().DrawTextEdge(left + ShardCell + CountGap, middle - TextHeight / 2, kit().GetColor(255, 255, 255), 0,
                       countText_);
}
