#pragma once

#include <optional>
#include <string>

#include "kit/Kit.h"

// A picture's size when the whole PNG decodes, the way a real image loader
// judges it: a wrong signature, a chunk whose CRC does not match, or data
// that ends before the last row gives nothing.
std::optional<ImageSize> DecodePngSize(const std::string& path);
