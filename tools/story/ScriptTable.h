#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "talk/ScriptVariant.h"

// Script file names by the story's progress, on the game's own variant table,
// so the compiler and the content tests know which files must exist and when
// each one can be heard.
namespace story {

inline constexpr int NoVariant = conversation_script::NoVariant;
// The save keeps progress in one byte.
inline constexpr int HighestStorableProgress = 255;
// From this progress on no kind changes its script any more.
inline constexpr int LastVariantChange = 9;

// The kinds that pick a variant by progress.
inline constexpr std::array<int, 10> VariantKinds{0, 1, 2, 3, 10, 11, 12, 13, 14, 15};
// Characters the story needs that always play one script: the last one, atop the tower.
inline constexpr std::array<int, 1> SingleScriptKinds{4};
inline constexpr std::array<std::string_view, 2> EndingScripts{"cnvEnding1", "cnvEnding2"};

using conversation_script::VariantAt;

constexpr bool HasVariants(int kind) { return VariantAt(kind, 0) != NoVariant; }

// The file name without folder and extension: "cnv0_3", "cnv4".
inline std::string ScriptName(int kind, int variant) {
    std::string name = "cnv" + std::to_string(kind);
    if (variant != NoVariant) name += "_" + std::to_string(variant);
    return name;
}

inline std::string ScriptNameAt(int kind, int p) { return ScriptName(kind, VariantAt(kind, p)); }

// What a script file name stands for.
struct ScriptId {
    bool ending = false;
    int kind = 0;
    int variant = NoVariant;
};

// Reads a name such as "cnv12_4", "cnv4" or "cnvEnding2"; only the spelling
// the game itself forms is accepted (no leading zeros, no extra text).
inline std::optional<ScriptId> ParseScriptName(std::string_view name) {
    for (std::string_view ending : EndingScripts) {
        if (name == ending) return ScriptId{true, 0, NoVariant};
    }
    if (!name.starts_with("cnv")) return std::nullopt;
    ScriptId id;
    std::string_view rest = name.substr(3);
    // Reads the leading number of rest; a few digits are plenty for any kind.
    auto number = [&rest](int& value) {
        std::size_t digits = 0;
        value = 0;
        while (digits < rest.size() && digits < 4 && rest[digits] >= '0' && rest[digits] <= '9') {
            value = value * 10 + (rest[digits] - '0');
            ++digits;
        }
        rest.remove_prefix(digits);
        return digits > 0;
    };
    if (!number(id.kind)) return std::nullopt;
    if (rest.starts_with("_")) {
        rest.remove_prefix(1);
        if (!number(id.variant)) return std::nullopt;
    }
    if (ScriptName(id.kind, id.variant) != name) return std::nullopt;
    return id;
}

}  // namespace story
