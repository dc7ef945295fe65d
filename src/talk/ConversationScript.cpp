/*
 * Turns a conversation kind and story progress into the paths of its script and voice files, and
 * reads the integer that opens a script command line.
 */
#include "talk/ConversationScript.h"

#include "kit/Places.h"
#include "talk/ScriptVariant.h"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace conversation_script {

std::string ScriptPath(int kind, int progress) {
    const int variant = VariantAt(kind, progress);
    // Kind 0 at progress 5 gets variant 5, so "cnv/cnv0_5.dat". A kind such as 4 gets NoVariant,
    // so "cnv/cnv4.dat".
    std::string name = "cnv/cnv" + std::to_string(kind);
    if (variant != NoVariant) name += "_" + std::to_string(variant);
    // The whole name goes through DataPath, which picks a language's own file.
    return DataPath(name + ".dat");
}

std::string VoicePath(int kind) {
    return kind < 10 ? DataPath("se/cnv2.wav") : DataPath("se/cnv.wav");
}

std::optional<int> LeadingInt(const char* line) {
    const char* at = line;
    while (std::isspace(static_cast<unsigned char>(*at))) ++at;
    if (*at == '+' || *at == '-') ++at;
    // The check walks a separate pointer, and strtoll then parses from the line's start itself. A
    // lone "+" or "-" or a blank line gives nothing, not zero.
    if (!std::isdigit(static_cast<unsigned char>(*at))) return std::nullopt;
    const long long value = std::strtoll(line, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace conversation_script
