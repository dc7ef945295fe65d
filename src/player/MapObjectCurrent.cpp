/*
 * Moves and draws the current objects. The counter chooses the direction by which block of twenty
 * it lies in, and it runs the animation by cycling within that block. A player whose centre is
 * inside the object's 60-pixel square is pushed, and the object's sound plays. An upward push
 * counts as a hard hit.
 */
#include "kit/Kit.h"
#include "player/MapObject.h"
#include "stage/SharedTables.h"

namespace {

// The parameter's range of twenty gives the direction; the counter cycles
// inside it.
enum class Flow { Left, Right, Up, Down, Still };

constexpr int RangeLength = 20;
constexpr double SidePush = 4.0;
constexpr double UpDownPush = 12.0;
constexpr double QuarterTurn = 1.570796325;

Flow FlowOf(int counter) {
    // A counter outside 0 to 79 gives Still, which neither advances, pushes nor draws.
    if (counter < 0 || counter >= 4 * RangeLength) return Flow::Still;
    return static_cast<Flow>(counter / RangeLength);
}

int RangeStart(int counter) { return counter / RangeLength * RangeLength; }

}  // namespace

int MapObject::MoveCurrent(double* px, double* py) {
    const Flow flow = FlowOf(counter);
    if (flow == Flow::Still) return None;
    const int b = RangeStart(counter);
    // Advances within the block and wraps. For example, counter 59 has b = 40 and becomes 40 + 20
    // % 20 = 40.
    counter = b + (counter + 1 - b) % RangeLength;
    if (!(x <= *px && *px < x + 60 && y <= *py && *py < y + 60)) return None;
    int result = None;
    switch (flow) {
        case Flow::Left: *px -= SidePush; break;
        case Flow::Right: *px += SidePush; break;
        case Flow::Up:
            *py -= UpDownPush;
            result = HardHit;  // on stage 3 the stage lifts a falling player
            break;
        case Flow::Down: *py += UpDownPush; break;
        case Flow::Still: break;
    }
    // The sound restarts whenever it has stopped, and again at each wrap of the cycle.
    if (!kit().IsPlaying(shared::ObjectSound) || counter % RangeLength == 0) PlaySound();
    return result;
}

// The cells show a current running to the left; the other directions turn them.
void MapObject::DrawCurrent(double cameraX, double cameraY) const {
    const Flow flow = FlowOf(counter);
    if (flow == Flow::Still) return;
    // Each cell shows for five frames, four cells per block. For example, counter 47 gives (7 / 5)
    // % 4 = 1.
    const int image = Cell(((counter - RangeStart(counter)) / 5) % 4);
    const int sx = static_cast<int>(x - cameraX);
    const int sy = static_cast<int>(y - cameraY);
    switch (flow) {
        case Flow::Left: kit().DrawImage(sx, sy, image, true); break;
        case Flow::Right: kit().DrawMirrored(sx, sy, image, true); break;
        case Flow::Up: kit().DrawRotated(sx + 30, sy + 30, 1.0, QuarterTurn, image, true); break;
        case Flow::Down: kit().DrawRotated(sx + 30, sy + 30, 1.0, -QuarterTurn, image, true); break;
        case Flow::Still: break;
    }
}
