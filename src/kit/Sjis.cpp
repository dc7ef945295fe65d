/*
 * Converts between Shift_JIS and UTF-8 through two pair tables, one for each direction, searched
 * by binary search. Each character that cannot be decoded or mapped becomes a single '?' covering
 * as many input bytes as that character appears to take. Conversion therefore always advances and
 * never fails.
 */
#include "kit/Sjis.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "kit/Cp932Table.h"

namespace {

// lower_bound needs the table in ascending order of from. A missing key lands on a larger entry or
// on the end, and both cases report nothing.
std::optional<std::uint16_t> Lookup(std::span<const Cp932Pair> table, std::uint32_t from) {
    const auto found = std::lower_bound(
        table.begin(), table.end(), from,
        [](const Cp932Pair& pair, std::uint32_t key) { return pair.from < key; });
    if (found == table.end() || found->from != from) return std::nullopt;
    return found->to;
}

// How many bytes one undecodable character spans, so it turns into a single '?'.
std::size_t BadSjisLength(std::string_view rest) {
    // A lead byte followed by a valid trail byte (0x40..0xFC, except 0x7F) counts as one two-byte
    // character, so both bytes become one '?'.
    const auto trail = rest.size() > 1 ? static_cast<unsigned char>(rest[1]) : 0;
    const bool pair = IsSjisLeadByte(static_cast<unsigned char>(rest[0])) && rest.size() > 1 &&
                      trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
    return pair ? 2 : 1;
}

std::size_t BadUtf8Length(std::string_view rest) {
    std::size_t length = 1;
    // Skips the continuation bytes (10xxxxxx) after a bad lead byte, so a broken multi-byte
    // sequence gives one '?'.
    while (length < rest.size() && (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

void AppendUtf8(std::string& out, std::uint32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        // Lookup yields 16-bit values, so three bytes cover every point this function receives.
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

struct Decoded {
    std::uint32_t point;
    std::size_t length;
};

// The character at the start of `rest`; nothing for an ill-formed sequence
// (overlong, a surrogate, past U+10FFFF, or cut short).
std::optional<Decoded> NextUtf8(std::string_view rest) {
    const auto lead = static_cast<unsigned char>(rest[0]);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    std::uint32_t point = 0;
    std::uint32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (rest.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(rest[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        point = point << 6 | (next & 0x3F);
    }
    // Catches overlong forms by the least value each length may encode: C0 80 decodes to 0, which
    // is below 0x80, so it is rejected.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{point, length};
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
    std::string out;
    while (!sjis.empty()) {
        const auto first = static_cast<unsigned char>(sjis[0]);
        // The two-byte pair is tried first. When the pair is not in the table, the first byte is
        // looked up on its own, so a lone lead byte at the end still gets a single-byte lookup.
        if (sjis.size() > 1 && IsSjisLeadByte(first)) {
            const auto code = static_cast<std::uint32_t>(first << 8 | static_cast<unsigned char>(sjis[1]));
            if (const auto point = Lookup(Cp932ToUnicode, code)) {
                AppendUtf8(out, *point);
                sjis.remove_prefix(2);
                continue;
            }
        }
        if (const auto point = Lookup(Cp932ToUnicode, first)) {
            AppendUtf8(out, *point);
            sjis.remove_prefix(1);
            continue;
        }
        out.push_back('?');
        sjis.remove_prefix(BadSjisLength(sjis));
    }
    return out;
}

std::string Utf8ToSjis(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        const auto decoded = NextUtf8(utf8);
        const auto code = decoded ? Lookup(UnicodeToCp932, decoded->point) : std::nullopt;
        if (!code) {
            out.push_back('?');
            utf8.remove_prefix(BadUtf8Length(utf8));
            continue;
        }
        // Codes above 0xFF are double-byte and are written lead byte first, so 0x82A0 comes out as
        // 82 then A0.
        if (*code > 0xFF) out.push_back(static_cast<char>(*code >> 8));
        out.push_back(static_cast<char>(*code & 0xFF));
        utf8.remove_prefix(decoded->length);
    }
    return out;
}
