#pragma once

// A character type's cell size in pixels, the size its picture is cut into;
// the world check places characters by the same widths.
struct CharaCell {
    int width;
    int height;
};

constexpr CharaCell CharaCellSize(int type) {
    switch (type) {
        case 0: return {108, 108};
        case 1: return {300, 240};
        case 2: return {240, 180};
        case 3: return {180, 300};
        case 4: return {360, 360};
        default: return {60, 60};
    }
}
