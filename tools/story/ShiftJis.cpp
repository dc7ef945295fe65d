/*
 * Checks and converts one line of UTF-8 page text to Shift_JIS, one character at a time. Each
 * character is split off and rejected if it is malformed or a control character. It is then
 * converted, converted back to confirm it survives the round trip, and counted toward runs of
 * single-byte characters. The first problem ends the line with an error message and no bytes;
 * otherwise the whole line's length is held to MaxLineBytes.
 */
#include "ShiftJis.h"

#include <cstdio>

#include "kit/Sjis.h"

namespace {

// Length of the UTF-8 sequence starting at `text`, 0 when it is malformed.
std::size_t Utf8Length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte picks the length by the UTF-8 patterns 0xxxxxxx, 110xxxxx, 1110xxxx and
    // 11110xxx; a continuation byte or any other lead gives 0. The caller never passes empty text.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// Expects a sequence measured by Utf8Length; any length other than 1 to 3 takes the four-byte
// formula.
unsigned CodePoint(std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(character[i])); };
    switch (character.size()) {
        case 1: return byte(0);
        case 2: return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        case 3: return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        default: return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    }
}

std::string Describe(std::string_view character, std::size_t column) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", CodePoint(character));
    return "character " + std::to_string(column) + " '" + std::string(character) + "' (" + code + ")";
}

// Characters writers often type for one that the game has.
std::string Suggestion(unsigned codePoint) {
    switch (codePoint) {
        case 0x301C: return "; write '～' (U+FF5E)";
        case 0x2212: return "; write '－' (U+FF0D)";
        case 0x2014: return "; write '―' (U+2015)";
        case 0x00A0: return "; write a plain space";
        default:
            if (codePoint >= 0x3099 && codePoint <= 0x309A) return "; write the kana with its mark as one character";
            return "";
    }
}

std::string OddRun(const std::string& where) {
    return "an odd run of half-width characters " + where +
           ": the box reveals two bytes at a time and would cut a character in half"
           " (write them full-width, or add a half-width space)";
}

}  // namespace

EncodedLine EncodePageLine(std::string_view utf8) {
    std::string bytes;
    std::size_t halfWidthRun = 0;
    // column counts characters, not bytes, starting at 1, so messages point at what the writer
    // sees.
    for (std::size_t column = 1; !utf8.empty(); ++column) {
        const std::size_t length = Utf8Length(utf8);
        if (length == 0) return {"", "character " + std::to_string(column) + " is not valid UTF-8"};
        const std::string_view character = utf8.substr(0, length);
        utf8.remove_prefix(length);
        const unsigned code = CodePoint(character);
        if (code < 0x20 || code == 0x7F) return {"", Describe(character, column) + " is a control character"};
        // The conversion writes '?' for a character it has no form for.
        const std::string sjis = Utf8ToSjis(character);
        if (sjis.empty() || (sjis == "?" && character != "?")) {
            return {"", Describe(character, column) + " has no Shift_JIS (CP932) form" + Suggestion(code)};
        }
        // The game decodes what it draws; a character must come back as itself.
        const std::string shown = SjisToUtf8(sjis);
        if (shown != character) {
            return {"", Describe(character, column) + " would show as '" + shown + "'" + Suggestion(code)};
        }
        // Single-byte results lengthen the run; a double-byte character is allowed only after an
        // even run, which it then resets. Example: "ab漢" passes, while "a漢" fails before character
        // 2.
        if (sjis.size() == 1) {
            ++halfWidthRun;
        } else if (halfWidthRun % 2 != 0) {
            return {"", OddRun("before character " + std::to_string(column))};
        } else {
            halfWidthRun = 0;
        }
        bytes += sjis;
    }
    if (halfWidthRun % 2 != 0) return {"", OddRun("at the end of the line")};
    // The length is checked only once the whole line has encoded; the message rounds bytes up to
    // full-width characters, so 51 bytes reads as 26.
    if (bytes.size() > MaxLineBytes) {
        return {"", "line is " + std::to_string(bytes.size()) + " bytes in Shift_JIS (" +
                        std::to_string((bytes.size() + 1) / 2) + " full-width characters); the box holds 24 (" +
                        std::to_string(MaxLineBytes) + " bytes)"};
    }
    return {bytes, ""};
}
