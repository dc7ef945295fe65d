#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A 16-bit mono PCM WAVE at `rate` Hz, making the folders on its path.
void WriteWav(const std::string& path, int rate, const std::vector<std::int16_t>& samples);
