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

// The largest window scale, 1 to MaxWindowScale, whose window fits a desktop
// of this size; 1 when none does.
int LargestScaleFitting(int desktopWidth, int desktopHeight);
