/*
 * Builds a stage's map by trying every area slot of the grid: an area counts only when its tile
 * grid reads completely, and for those its characters, opened gates and shard numbers are read
 * too. From each grid only the passability of its four edges is kept. A second pass pairs each
 * area with its right and lower neighbour, and where both facing edges are open at some cell, a
 * Way records the first and last such cell.
 */
#include "stage/WorldMap.h"

#include <array>
#include <bitset>
#include <optional>

#include "stage/AreaFile.h"
#include "stage/SecretList.h"
#include "stage/TileCode.h"

namespace world_map {
namespace {

constexpr int Rows = area_file::Rows;
constexpr int Columns = area_file::Columns;

// Where an area's boundary lets the player through: neither solid nor a slope.
struct Boundary {
    // Bit i of left and right is tile row i's first and last column; bit i of top and bottom is
    // tile column i of the first and last row.
    std::bitset<Rows> left;
    std::bitset<Rows> right;
    std::bitset<Columns> top;
    std::bitset<Columns> bottom;
};

// Empty, water and hazard codes count as open; only solid kinds and the two slopes close an edge.
bool Passable(int code) {
    const int kind = tile::Kind(code);
    return !tile::IsSolid(kind) && kind != tile::SlopeUp && kind != tile::SlopeDown;
}

// The grid's boundary, when the area file reads completely.
std::optional<Boundary> ReadBoundary(const std::string& path) {
    // A result of 0 is taken as a file that could not be opened, so there is no area.
    const int file = OpenDataFile(path);
    if (file == 0) return std::nullopt;
    char line[area_file::LineSize];
    int x = 0;
    int y = 0;
    // The start line must parse before any tile row is read; its coordinates are otherwise unused
    // here.
    bool complete =
        ReadDataLine(file, line, area_file::LineSize) >= 0 && area_file::ParseStart(line, x, y);
    Boundary boundary;
    for (int row = 0; row < Rows && complete; ++row) {
        std::array<int, Columns> codes{};
        // A file that ends early or has a malformed row leaves complete false, and the whole
        // boundary is discarded.
        complete = !DataFileAtEnd(file) && ReadDataLine(file, line, area_file::LineSize) >= 0 &&
                   area_file::ParseTileRow(line, codes);
        if (!complete) break;
        boundary.left[static_cast<std::size_t>(row)] = Passable(codes.front());
        boundary.right[static_cast<std::size_t>(row)] = Passable(codes.back());
        for (int column = 0; column < Columns; ++column) {
            const bool open = Passable(codes[static_cast<std::size_t>(column)]);
            if (row == 0) boundary.top[static_cast<std::size_t>(column)] = open;
            if (row == Rows - 1) boundary.bottom[static_cast<std::size_t>(column)] = open;
        }
    }
    // Closed on both the complete and the incomplete path, before the result is chosen.
    CloseDataFile(file);
    if (!complete) return std::nullopt;
    return boundary;
}

template <std::size_t N>
std::optional<Way> WayThrough(const std::bitset<N>& open, int row, int column, bool down) {
    // Facing edges with no cell open on both sides give no way.
    if (open.none()) return std::nullopt;
    Way way{row, column, down, -1, -1};
    // first and last are the outermost open cells, so closed cells between them are not excluded:
    // open bits 3, 4 and 9 give first 3, last 9.
    for (std::size_t i = 0; i < N; ++i) {
        if (!open[i]) continue;
        if (way.first < 0) way.first = static_cast<int>(i);
        way.last = static_cast<int>(i);
    }
    return way;
}

std::vector<int> ShardNumbers(int difficulty, int stage, int row, int column) {
    std::vector<int> numbers;
    for (const secret_list::Shard& shard : secret_list::Read(difficulty, stage, row, column).shards) {
        numbers.push_back(shard.number);
    }
    return numbers;
}

Area ReadArea(int difficulty, int stage, int row, int column, int progress) {
    Area area{row, column, {}, {}, ShardNumbers(difficulty, stage, row, column)};
    area_file::ReadRecords<4>(area_file::CharaPath(stage, row, column),
                              [&](const auto& f) { area.charas.push_back(f[0]); });
    area_file::ReadRecords<6>(area_file::GatePath(stage, row, column), [&](const auto& f) {
        // Only gate records whose first field is at most progress are kept; the other five fields
        // fill the Gate in order.
        if (f[0] <= progress) area.gates.push_back({f[1], f[2], f[3], f[4], f[5]});
    });
    return area;
}

}  // namespace

const Area* StageMap::Find(int row, int column) const {
    for (const Area& area : areas) {
        if (area.row == row && area.column == column) return &area;
    }
    return nullptr;
}

StageMap ReadStageMap(int difficulty, int stage, int progress) {
    StageMap map{stage, {}, {}};
    // Boundaries are kept per area slot, row-major, so the second pass can look up any neighbour;
    // areas that failed to read stay empty.
    std::array<std::optional<Boundary>, AreaRows * AreaColumns> boundaries;
    const auto at = [&](int row, int column) -> std::optional<Boundary>& {
        return boundaries[static_cast<std::size_t>(row * AreaColumns + column)];
    };
    for (int row = 0; row < AreaRows; ++row) {
        for (int column = 0; column < AreaColumns; ++column) {
            at(row, column) = ReadBoundary(area_file::AreaPath(difficulty, stage, row, column));
            if (at(row, column))
                map.areas.push_back(ReadArea(difficulty, stage, row, column, progress));
        }
    }
    for (const Area& area : map.areas) {
        const Boundary& here = *at(area.row, area.column);
        // Only right and lower neighbours are checked, so each shared edge is considered once;
        // left and upper edges are covered from the other area.
        if (area.column + 1 < AreaColumns && at(area.row, area.column + 1)) {
            // ANDing this area's right edge with the neighbour's left edge keeps only tile rows
            // open on both sides.
            const auto way = WayThrough(here.right & at(area.row, area.column + 1)->left, area.row,
                                        area.column, false);
            if (way) map.ways.push_back(*way);
        }
        if (area.row + 1 < AreaRows && at(area.row + 1, area.column)) {
            const auto way = WayThrough(here.bottom & at(area.row + 1, area.column)->top, area.row,
                                        area.column, true);
            if (way) map.ways.push_back(*way);
        }
    }
    return map;
}

}  // namespace world_map
