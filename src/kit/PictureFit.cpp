/*
 * Pure integer arithmetic that places the 800 x 600 picture: a centred rectangle that keeps the
 * aspect, the part a smaller real window shows, and the largest window scale the desktop holds.
 */
#include "kit/PictureFit.h"

#include <algorithm>

#include "kit/Kit.h"

namespace {
constexpr int PictureWidth = 800;
constexpr int PictureHeight = 600;
}  // namespace

PictureRect FitPicture(int width, int height, bool wholeMultiples) {
    PictureRect rect;
    // Counts the whole multiples that fit both ways. For 1920 x 1080, min(2, 1) = 1, so the
    // picture is 800 x 600 centred at (560, 240).
    const int multiple = std::min(width / PictureWidth, height / PictureHeight);
    if (wholeMultiples && multiple >= 1) {
        rect.width = PictureWidth * multiple;
        rect.height = PictureHeight * multiple;
    } else if (static_cast<long long>(width) * PictureHeight <=
               static_cast<long long>(height) * PictureWidth) {
        // Comparing width*600 with height*800 in 64 bits finds the limiting side without dividing.
        // A 1000 x 1000 area is limited by its width, which gives 1000 x 750 at y 125.
        rect.width = width;
        rect.height = static_cast<int>(static_cast<long long>(width) * PictureHeight / PictureWidth);
    } else {
        rect.height = height;
        rect.width = static_cast<int>(static_cast<long long>(height) * PictureWidth / PictureHeight);
    }
    rect.width = std::max(rect.width, 0);
    rect.height = std::max(rect.height, 0);
    rect.x = (width - rect.width) / 2;
    rect.y = (height - rect.height) / 2;
    return rect;
}

PictureRect ShownArea(int drawnWidth, int drawnHeight, int shownWidth, int shownHeight,
                      bool fromBottom) {
    PictureRect area;
    area.width = std::clamp(shownWidth, 0, std::max(drawnWidth, 0));
    area.height = std::clamp(shownHeight, 0, std::max(drawnHeight, 0));
    // A bottom-up GL drawable puts the shown rows at the top of the drawn height: with 600 drawn
    // and 500 shown, y is 100.
    if (fromBottom) area.y = std::max(drawnHeight, 0) - area.height;
    return area;
}

int LargestScaleFitting(int usableWidth, int usableHeight, WindowBorders borders) {
    const int width = usableWidth - borders.left - borders.right;
    const int height = usableHeight - borders.top - borders.bottom;
    const int multiple = std::min(width / PictureWidth, height / PictureHeight);
    return std::clamp(multiple, 1, MaxWindowScale);
}
