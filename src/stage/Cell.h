#pragma once

// One 60 x 60 cell of the area grid. The position is fixed when the stage is
// built; loading an area rewrites only the code.
struct Cell {
    int x = 0;  // world pixels of the top-left corner
    int y = 0;
    int code = 0;
};
