#pragma once

// A plant or a water overlay: the world position of its top-left corner.
struct PosNode {
    int x = 0;
    int y = 0;
};
