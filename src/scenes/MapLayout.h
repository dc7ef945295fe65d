#pragma once

#include <vector>

#include "stage/WorldMap.h"
#include "state/Finds.h"

// Where the map screen puts what it shows of one stage: a box for every area
// the player has visited, laid out by area row and column (rows without any
// area left out), the ways between them, and the marks inside them. Only
// what the player has seen is laid out; the rest of the stage stays dark.
struct MapRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct MapPlace {
    int stage = 0;
    int row = 0;
    int column = 0;
};

struct MapLayout {
    // The part of the screen the boxes share.
    static constexpr MapRect Region{40, 84, 720, 420};
    static constexpr int Gap = 24;       // between two boxes: room for a way
    static constexpr int RowBreak = 16;  // more between rows that do not meet
    static constexpr int WayWidth = 6;
    static constexpr int MarkSize = 16;
    static constexpr int DotSpacing = 8;  // a gate's dotted line to its target
    static constexpr int DotSize = 3;

    struct Box {
        MapPlace place;
        MapRect rect;
        bool here = false;  // the player stands in it
    };
    // A way between two visited areas, or a stub of one into an area not yet visited.
    struct Way {
        MapRect rect;
        bool stub = false;
    };
    enum class MarkKind { Shard, MissingShard, Person, Gate, Here };
    struct Mark {
        MarkKind kind = MarkKind::Shard;
        int x = 0;  // its centre on screen
        int y = 0;
        int leadsTo = -1;  // a gate into another stage: that stage
    };

    std::vector<Box> boxes;
    std::vector<Way> ways;
    std::vector<MapRect> dots;
    std::vector<Mark> marks;
};

// `here` counts as visited whatever `finds` says: the player stands in it.
MapLayout LayOutStage(const world_map::StageMap& map, const Finds& finds, MapPlace here);
