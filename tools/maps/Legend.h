#pragma once

#include <optional>

// The characters a map grid is drawn with, one per cell, and the tile code
// each stands for. The start marker is an empty cell that also places the
// area's start point.
namespace legend {

inline constexpr char StartMarker = '@';
// An empty cell drawn as the solid fill beside it: the player passes through.
inline constexpr char FalseWall = 'H';
inline constexpr char LookOfLoneFalseWall = '#';

std::optional<int> CodeOf(char symbol);

// A solid cell drawn whole (no top, end or slope): what a false wall may look like.
bool IsPlainFill(char symbol);

}  // namespace legend
