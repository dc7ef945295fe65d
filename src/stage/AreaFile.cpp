#include "stage/AreaFile.h"

#include <cctype>
#include <charconv>

#include "kit/Places.h"
#include "stage/TileCode.h"

namespace area_file {
namespace {

std::string Digits(int a, int b, int c) {
    return std::to_string(a) + std::to_string(b) + std::to_string(c);
}

// Walks a line the way scanf walks its pattern: "%d" skips blanks, then takes
// an optional sign and at least one digit, within `width` characters when a
// width is given; a literal must match the next character exactly.
class LineScanner {
public:
    // No area, position or parameter comes near this; a number beyond it
    // would only overflow the arithmetic that follows, so it does not parse.
    static constexpr int MaxMagnitude = 1'000'000;

    explicit LineScanner(std::string_view line) : rest_(line) {}

    bool Int(int& value, std::size_t width = 0) {
        while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_.front()))) {
            rest_.remove_prefix(1);
        }
        std::string_view field = width == 0 ? rest_ : rest_.substr(0, width);
        std::size_t used = 0;
        bool negative = false;
        if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
            negative = field.front() == '-';
            used = 1;
        }
        std::size_t end = used;
        while (end < field.size() && std::isdigit(static_cast<unsigned char>(field[end]))) ++end;
        if (end == used) return false;
        // Parsed with the sign so that the most negative int still fits.
        std::string number = (negative ? "-" : "") + std::string(field.substr(used, end - used));
        int parsed = 0;
        const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
        if (result.ec != std::errc() || parsed < -MaxMagnitude || parsed > MaxMagnitude) return false;
        value = parsed;
        rest_.remove_prefix(end);
        return true;
    }

    bool Literal(char expected) {
        if (rest_.empty() || rest_.front() != expected) return false;
        rest_.remove_prefix(1);
        return true;
    }

private:
    std::string_view rest_;
};

}  // namespace

std::string AreaPath(int difficulty, int stage, int row, int column) {
    return DataPath("stg/") + std::to_string(difficulty) + "/area" + Digits(stage, row, column) +
           ".dat";
}

std::string CharaPath(int stage, int row, int column) {
    return DataPath("chr/chara") + Digits(stage, row, column) + ".dat";
}

std::string ObjectPath(int difficulty, int stage, int row, int column) {
    return DataPath("obj/") + std::to_string(difficulty) + "/object" + Digits(stage, row, column) +
           ".dat";
}

std::string GatePath(int stage, int row, int column) {
    return DataPath("arc/architecture") + Digits(stage, row, column) + ".dat";
}

std::string SecretPath(int difficulty, int stage, int row, int column) {
    return DataPath("sec/") + std::to_string(difficulty) + "/secret" + Digits(stage, row, column) +
           ".dat";
}

bool ParseStart(std::string_view line, int& x, int& y) {
    LineScanner scanner(line);
    return scanner.Int(x) && scanner.Int(y);
}

bool ParseTileRow(std::string_view line, std::array<int, Columns>& codes) {
    LineScanner scanner(line);
    for (int k = 0; k < Columns; ++k) {
        if (k > 0 && !scanner.Literal(',')) return false;
        int code = 0;
        if (!scanner.Int(code, 3)) return false;
        codes[static_cast<std::size_t>(k)] = tile::IsValidCode(code) ? code : tile::Empty;
    }
    return true;
}

bool ParseRecord(std::string_view line, std::span<int> fields) {
    LineScanner scanner(line);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0 && !scanner.Literal(',')) return false;
        if (!scanner.Int(fields[i])) return false;
    }
    return true;
}

}  // namespace area_file
