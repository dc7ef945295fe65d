#pragma once

#include <array>

// Per-stage images and sound, loaded by the stage and read by whatever draws
// or sounds with them, and the two animation counters. Process-wide: there is
// one set for the whole program.
namespace shared {

inline std::array<int, 44> TileImages = [] { std::array<int, 44> a; a.fill(-1); return a; }();
inline std::array<int, 4> ObjectImages{-1, -1, -1, -1};
inline int ObjectSound = -1;
inline std::array<int, 3> PlantImages{-1, -1, -1};
inline std::array<int, 3> GateImages{-1, -1, -1};
inline int PlantFrame = 0;  // 0 to 79
inline int CharaFrame = 0;  // ever increasing

}  // namespace shared
