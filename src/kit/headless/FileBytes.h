#pragma once

#include <optional>
#include <string>
#include <vector>

// A whole file in one read; nothing when it cannot be opened or read.
std::optional<std::vector<unsigned char>> ReadFileBytes(const std::string& path);
