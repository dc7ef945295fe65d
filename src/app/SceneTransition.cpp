#include "app/SceneTransition.h"

#include "kit/Kit.h"
#include "kit/Places.h"

namespace {

constexpr int RowCount = 13;
constexpr int RowSpacing = 50;
constexpr int TileSpacing = 50;
constexpr int GrowFrames = 15;
// Top-left of a full-size tile relative to its centre (the image is 54 x 104).
constexpr int HalfWidth = 27;
constexpr int HalfHeight = 52;

}  // namespace

SceneTransition::SceneTransition() : image_(kit().LoadImage(DataPath("img/displaychange.png"))) {}

SceneTransition::~SceneTransition() { kit().DeleteImage(image_); }

void SceneTransition::Draw() const {
    for (int row = 0; row < RowCount; ++row) DrawRow(row);
}

// Frames into a row's growth: 0 to 15 while it grows or shrinks, above that
// at full size, below 0 not there. Shrinking runs the growth backwards.
int SceneTransition::Growth(int row) const {
    if (counter_ < SwapFrame) return counter_ - row;
    const int uncovering = counter_ - (SwapFrame - 1);
    return row - uncovering + GrowFrames;
}

void SceneTransition::DrawRow(int row) const {
    const int growth = Growth(row);
    if (growth < 0) return;
    const int y = RowSpacing * row;
    // Odd rows sit half a tile to the left and need one more tile to reach the edge.
    const bool odd = row % 2 == 1;
    const int first = odd ? 0 : TileSpacing / 2;
    const int last = odd ? 800 : 800 - TileSpacing / 2;
    for (int x = first; x <= last; x += TileSpacing) DrawTile(x, y, growth);
}

void SceneTransition::DrawTile(int x, int y, int growth) const {
    if (growth > GrowFrames) {
        kit().DrawImage(x - HalfWidth, y - HalfHeight, image_, true);
    } else {
        kit().DrawRotated(x, y, growth / 15.0, 0.0, image_, true);
    }
}
