#pragma once

// Where the 800 x 600 picture goes in a window or screen of another size.
// Kept apart from SDL so the arithmetic is tested on its own.

struct PictureRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PictureRect&) const = default;
};

// The largest picture that fits `width` x `height` with its aspect kept,
// centred. With `wholeMultiples` the picture is 1, 2, 3 ... times its size
// (the sharpest), unless even once does not fit.
PictureRect FitPicture(int width, int height, bool wholeMultiples);

// The part of an area drawn `drawnWidth` x `drawnHeight` that a window really
// `shownWidth` x `shownHeight` shows: a window system may leave the window
// smaller than SDL believes (fullscreen asked for with no window manager to
// grant it). A surface is shown from its top-left corner; a GL drawable
// (`fromBottom`) from its bottom-left.
PictureRect ShownArea(int drawnWidth, int drawnHeight, int shownWidth, int shownHeight,
                      bool fromBottom);

// The window's frame as the window manager draws it; all 0 when unknown.
struct WindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The largest window scale, 1 to MaxWindowScale, whose window and its frame
// fit the usable part of the desktop; 1 when none does.
int LargestScaleFitting(int usableWidth, int usableHeight, WindowBorders borders = {});
