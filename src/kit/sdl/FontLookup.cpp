#include "kit/sdl/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "kit/sdl/FreeWith.h"

namespace {
using PatternPtr = std::unique_ptr<FcPattern, FreeWith<FcPatternDestroy>>;
using ConfigPtr = std::unique_ptr<FcConfig, FreeWith<FcConfigDestroy>>;
}  // namespace

FontFile FindJapaneseFont(const std::string& face) {
    // A plain face name can be answered with a font that has no Japanese
    // glyphs; asking for the language makes fontconfig fall back to a
    // Japanese gothic when the face itself is not installed.
    const std::string query = face + ":lang=ja";
    const ConfigPtr config(FcInitLoadConfigAndFonts());
    const PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())));
    if (!config || !pattern) return {};
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const PatternPtr match(FcFontMatch(config.get(), pattern.get(), &result));
    if (!match) return {};
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    FontFile found{reinterpret_cast<const char*>(file), 0};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.index);
    return found;
}
