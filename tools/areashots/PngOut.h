#pragma once

#include <string>
#include <vector>

#include "kit/Kit.h"

// Writes 0xRRGGBB pixels, row by row, as an RGB PNG. False when the file
// cannot be written.
bool WriteRgbPng(const std::string& path, int width, int height, const std::vector<Color>& pixels);
