#pragma once

#include <optional>
#include <string>
#include <vector>

// A whole file; nothing when it cannot be opened or read (a folder, say).
std::optional<std::vector<unsigned char>> ReadFileBytes(const std::string& path);
