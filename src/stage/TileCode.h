#pragma once

// A cell's tile code is its tile kind and a water bit: kind = code / 2,
// water = code % 2. The code also picks the cell of the stage's tile sheet.
namespace tile {

inline constexpr int CodeCount = 44;  // codes 0 to 43
// Stages 0 to this one draw the water overlay on water cells; later stages
// show water only through their tile sheet.
inline constexpr int LastWaterOverlayStage = 2;

inline constexpr int Empty = 0;
inline constexpr int FirstSolid = 1;
inline constexpr int LastSolid = 15;
inline constexpr int FirstPlantBed = 10;  // solid kinds 10 to 15 may grow a plant above
inline constexpr int SlopeUp = 16;        // floor rises to the right, wall on the right
inline constexpr int SlopeDown = 17;      // floor falls to the right, wall on the left
inline constexpr int SpikesBelow = 18;    // hazards, by where their deadly zone reaches
inline constexpr int SpikesAbove = 19;
inline constexpr int SpikesRight = 20;
inline constexpr int SpikesLeft = 21;

constexpr int Kind(int code) { return code / 2; }
constexpr int Water(int code) { return code % 2; }
constexpr bool IsSolid(int kind) { return kind >= FirstSolid && kind <= LastSolid; }
constexpr bool IsHazard(int kind) { return kind >= SpikesBelow && kind <= SpikesLeft; }
constexpr bool GrowsPlant(int code) { return Kind(code) >= FirstPlantBed && IsSolid(Kind(code)); }
constexpr bool IsValidCode(int code) { return code >= 0 && code < CodeCount; }

}  // namespace tile
