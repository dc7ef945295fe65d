#pragma once

#include <optional>

// The characters a map grid is drawn with, one per cell, and the tile code
// each stands for. The start marker is an empty cell that also places the
// area's start point.
namespace legend {

inline constexpr char StartMarker = '@';

std::optional<int> CodeOf(char symbol);

}  // namespace legend
