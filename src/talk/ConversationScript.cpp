#include "talk/ConversationScript.h"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace conversation_script {

namespace {

// The variant a kind's script takes at a progress; -1 for a kind without variants.
int Variant(int kind, int p) {
    switch (kind) {
        case 0:
            if (p <= 0) return 0;
            if (p <= 3) return 3;
            if (p >= 8) return 9;
            return p;  // 4 to 7 each have their own
        case 1: return p <= 3 ? 3 : 4;
        case 2: return p <= 5 ? 5 : 6;
        case 3: return p <= 7 ? 7 : 9;
        case 10:
            if (p <= 0) return 0;
            return p <= 3 ? 3 : 4;
        case 11: return p <= 0 ? 0 : 3;
        case 12:
            if (p <= 0) return 0;
            if (p <= 3) return 3;
            return p <= 8 ? 4 : 9;
        case 13:
            if (p <= 3) return 0;
            if (p <= 5) return 4;
            return p <= 8 ? 6 : 9;
        default: return -1;
    }
}

}  // namespace

std::string ScriptPath(int kind, int progress) {
    const int variant = Variant(kind, progress);
    const std::string stem = "data/cnv/cnv" + std::to_string(kind);
    if (variant < 0) return stem + ".dat";
    return stem + "_" + std::to_string(variant) + ".dat";
}

std::string VoicePath(int kind) { return kind < 10 ? "data/se/cnv2.wav" : "data/se/cnv.wav"; }

std::optional<int> LeadingInt(const char* line) {
    const char* at = line;
    while (std::isspace(static_cast<unsigned char>(*at))) ++at;
    if (*at == '+' || *at == '-') ++at;
    if (!std::isdigit(static_cast<unsigned char>(*at))) return std::nullopt;
    const long long value = std::strtoll(line, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace conversation_script
