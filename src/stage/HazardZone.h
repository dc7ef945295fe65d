#pragma once

#include "stage/TileCode.h"

namespace tile {

// Deadly zone of a hazard around its cell's centre: dx = X - cx from left to
// right, dy = Y - cy from top to bottom, ends included.
struct Zone {
    int left, right, top, bottom;
};
inline constexpr Zone HazardZones[] = {
    {-35, 35, -35, 50},  // reaches below
    {-35, 35, -50, 35},  // reaches above
    {-35, 50, -35, 35},  // reaches right
    {-50, 35, -35, 35},  // reaches left
};

// True when a point (dx, dy) from the centre of a hazard of `kind` lies in its zone.
constexpr bool InHazardZone(int kind, double dx, double dy) {
    const Zone& zone = HazardZones[kind - SpikesBelow];
    return zone.left <= dx && dx <= zone.right && zone.top <= dy && dy <= zone.bottom;
}

}  // namespace tile
