#include "talk/Chara.h"

#include "talk/CharaSize.h"

#include "kit/Kit.h"
#include "kit/Places.h"
#include "stage/SharedTables.h"
#include "state/Save.h"

namespace {

// The frame counter only grows, but a mod of a counter that has wrapped round
// must still pick one of the three cells.
int CycleFrame(long long frame, int length) {
    const long long m = frame % length;
    return static_cast<int>(m < 0 ? m + length : m);
}

// The guide, type 0, keeps a slow cycle of its own at progress 6 and 7.
int GuideSlowCell(int frame) {
    const int m = CycleFrame(frame, 360);
    if (m <= 240) return 2;
    if (m <= 250) return 1;
    if (m <= 350) return 0;
    return 1;
}

// Types are offset so that characters of different types blink out of step.
int BlinkCell(int frame, int type) {
    const int t = CycleFrame(static_cast<long long>(frame) + 10LL * type, 180);
    if (t <= 150) return 0;
    if (t <= 160) return 1;
    if (t <= 170) return 2;
    return 1;
}

}  // namespace

Chara::Chara(int type, int x, int y) : type(type), x(x), y(y) {
    const CharaCell size = CharaCellSize(type);
    cellWidth = size.width;
    cellHeight = size.height;
    kit().LoadSplitImage(DataPath("img/chara") + std::to_string(type) + ".png", 3, 3, 1, cellWidth,
                         cellHeight, cellImages.data());
    // A missing picture keeps the type's size, so the invisible character
    // still stands and listens where it should.
    const ImageSize loaded = kit().GetImageSize(cellImages[0]);
    if (loaded.width > 0 && loaded.height > 0) {
        cellWidth = loaded.width;
        cellHeight = loaded.height;
    }
}

Chara::~Chara() { kit().DeleteSplitImage(cellImages[0]); }

void Chara::Draw(double cameraX, double cameraY) {
    const int sx = static_cast<int>(x - cameraX);
    const int sy = static_cast<int>((y - cameraY) - cellHeight);
    const int progress = Save::GetInstance().progress;
    const int frame = shared::CharaFrame;

    // From progress 8 the guide sits still and faces the same way whatever
    // happened before.
    if (type == 0 && progress >= 8) {
        kit().DrawImage(sx, sy, cellImages[2], true);
        return;
    }
    const int cell = type == 0 && (progress == 6 || progress == 7) ? GuideSlowCell(frame) : BlinkCell(frame, type);
    const int image = cellImages[static_cast<std::size_t>(cell)];
    if (mirrored == 1) {
        kit().DrawMirrored(sx, sy, image, true);
    } else {
        kit().DrawImage(sx, sy, image, true);
    }
}
