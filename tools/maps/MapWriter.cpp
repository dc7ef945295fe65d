/*
 * Turns the parsed world into the game's data files. WriteWorld first clears the five output
 * folders. Each area then gets a grid file, and object and secret files when they have lines,
 * under a folder for each difficulty. Characters and gates are written once per area. The line
 * formatters turn cell positions into pixels, except for secrets, which stay in cells. WriteLines
 * reports each file that fails and lets the writing go on.
 */
#include "MapWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Legend.h"
#include "stage/SecretList.h"

namespace map_writer {
namespace {

namespace fs = std::filesystem;
using map_source::Cell;

std::string Digits(const map_source::AreaSource& area) {
    // Joins the three numbers without separators, so stage 1, row 0, column 2 gives "102". The
    // reader's single-digit check keeps these names distinct.
    return std::to_string(area.stage) + std::to_string(area.row) + std::to_string(area.column);
}

bool WriteLines(const fs::path& path, const std::vector<std::string>& lines,
                std::vector<std::string>& errors) {
    fs::create_directories(path.parent_path());
    // Binary mode keeps the "\r\n" exactly as written on every platform, and trunc replaces any
    // earlier contents.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\r\n";
    out.close();
    // The check comes after close, so a failure while flushing is caught as well.
    if (!out) errors.push_back(path.string() + ": cannot be written");
    return static_cast<bool>(out);
}

template <typename Line, typename Format>
std::vector<std::string> Lines(const std::vector<Line>& records, Format format) {
    std::vector<std::string> lines;
    for (const Line& record : records) lines.push_back(format(record));
    return lines;
}

std::string SecretLine(int kind, int column, int row, int look) {
    return std::to_string(kind) + "," + std::to_string(column) + "," + std::to_string(row) + "," +
           std::to_string(look);
}

// A false wall wears the fill of its first plain solid neighbour (left, right,
// above, below), so it matches the wall it hides in.
int FalseWallLook(const map_source::Layout& layout, int row, int column) {
    // The neighbours are tried in the order left, right, above, below, and the first plain fill
    // found sets the look. A neighbouring false wall is not a plain fill, so it is passed over.
    constexpr int Steps[][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& [dr, dc] : Steps) {
        const int r = row + dr;
        const int c = column + dc;
        if (r < 0 || r >= map_source::Rows || c < 0 || c >= map_source::Columns) continue;
        const char symbol = layout.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        if (legend::IsPlainFill(symbol)) return legend::CodeOf(symbol).value_or(0);
    }
    // When no neighbour is a plain fill, the lone false wall's look is used instead.
    return legend::CodeOf(legend::LookOfLoneFalseWall).value_or(0);
}

}  // namespace

std::vector<std::string> AreaLines(const map_source::Layout& layout) {
    // The first line is the start point in pixels. Then come 20 lines of 30 comma-separated codes.
    std::vector<std::string> lines{std::to_string(layout.startX) + " " + std::to_string(layout.startY)};
    for (const auto& row : layout.codes) {
        std::string line;
        for (std::size_t k = 0; k < row.size(); ++k) {
            char code[8];
            // Each code is right-aligned in three characters, so a row reads "  0,  2, 12,...".
            std::snprintf(code, sizeof code, "%3d", row[k]);
            if (k > 0) line += ',';
            line += code;
        }
        lines.push_back(line);
    }
    return lines;
}

std::string CharaLine(const map_source::CharaLine& chara) {
    // The column and row become pixels, so floorRow 5 gives y = 300, the top of that row, where
    // the character's feet rest.
    return std::to_string(chara.type) + "," + std::to_string(Cell * chara.column) + "," +
           std::to_string(Cell * chara.floorRow) + "," + (chara.mirrored ? "1" : "0");
}

std::string ObjectLine(const map_source::ObjectLine& object) {
    return std::to_string(Cell * object.column) + "," + std::to_string(Cell * object.row) + "," +
           std::to_string(object.parameter);
}

std::string GateLine(const map_source::GateLine& gate) {
    return std::to_string(gate.need) + "," + std::to_string(Cell * gate.column) + "," +
           std::to_string(Cell * gate.row) + "," + std::to_string(gate.stage) + "," +
           std::to_string(gate.areaRow) + "," + std::to_string(gate.areaColumn);
}

std::vector<std::string> SecretLines(const map_source::Layout& layout) {
    std::vector<std::string> lines;
    for (const map_source::ShardLine& shard : layout.shards) {
        // Shards keep their source order with look 0, so their index matches the shard numbering.
        // False walls follow in row-major order.
        lines.push_back(SecretLine(secret_list::ShardKind, shard.column, shard.row, 0));
    }
    for (int r = 0; r < map_source::Rows; ++r) {
        for (int c = 0; c < map_source::Columns; ++c) {
            if (layout.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != legend::FalseWall) continue;
            lines.push_back(SecretLine(secret_list::FalseWallKind, c, r, FalseWallLook(layout, r, c)));
        }
    }
    return lines;
}

bool WriteWorld(const map_source::World& world, const std::string& dataDir,
                std::vector<std::string>& errors) {
    const fs::path data(dataDir);
    // The folders are removed before any writing. These std::filesystem calls throw on failure
    // instead of adding to errors.
    for (const char* folder : {"stg", "chr", "obj", "arc", "sec"}) fs::remove_all(data / folder);
    // ok is combined with &=, so one failed file does not stop the files after it.
    bool ok = true;
    for (const map_source::AreaSource& area : world.areas) {
        const std::string digits = Digits(area);
        for (int d = 0; d < map_source::Difficulties; ++d) {
            const map_source::Layout& layout = area.layouts[static_cast<std::size_t>(d)];
            const fs::path level = std::to_string(d);
            ok &= WriteLines(data / "stg" / level / ("area" + digits + ".dat"), AreaLines(layout), errors);
            // A list with no lines writes no file, and the emptied folders keep an old file from
            // standing in for it.
            if (!layout.objects.empty()) {
                ok &= WriteLines(data / "obj" / level / ("object" + digits + ".dat"),
                                 Lines(layout.objects, ObjectLine), errors);
            }
            const std::vector<std::string> secrets = SecretLines(layout);
            if (!secrets.empty()) {
                ok &= WriteLines(data / "sec" / level / ("secret" + digits + ".dat"), secrets, errors);
            }
        }
        if (!area.charas.empty()) {
            ok &= WriteLines(data / "chr" / ("chara" + digits + ".dat"), Lines(area.charas, CharaLine), errors);
        }
        if (!area.gates.empty()) {
            ok &= WriteLines(data / "arc" / ("architecture" + digits + ".dat"), Lines(area.gates, GateLine),
                             errors);
        }
    }
    if (!world.endingCharas.empty()) {
        ok &= WriteLines(data / "chr" / "charaEnding.dat", Lines(world.endingCharas, CharaLine), errors);
    }
    return ok;
}

}  // namespace map_writer
