/*
 * Keeps the one backend that kit() returns and turns printf-style arguments into a string for the
 * backend's text calls. InstallKit must come before the first kit(), which dereferences the stored
 * pointer without a check.
 */
#include "kit/Kit.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace {
std::unique_ptr<Kit> installed;
}

Kit& kit() { return *installed; }

void InstallKit(std::unique_ptr<Kit> backend) { installed = std::move(backend); }

std::string FormatText(const char* format, std::va_list args) {
    std::va_list measure;
    // vsnprintf consumes the list it is given, so the measuring pass works on a copy and args
    // stays whole for the real write.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    // A format error (negative length) and empty text both give an empty string.
    if (length <= 0) return {};
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

void Kit::DrawFormat(int x, int y, Color color, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = FormatText(format, args);
    va_end(args);
    DrawText(x, y, color, text);
}

void Kit::DrawFormatEdge(int x, int y, Color color, Color edge, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = FormatText(format, args);
    va_end(args);
    DrawTextEdge(x, y, color, edge, text);
}
