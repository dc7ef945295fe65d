#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "kit/DataFile.h"

// The text files that describe an area: the tile grid with its start point,
// and the character, object, gate and secret lists. The ending reads the same kinds.
namespace area_file {

inline constexpr int Rows = 20;
inline constexpr int Columns = 30;
inline constexpr int LineSize = 200;  // the line buffer; every line is shorter

std::string AreaPath(int difficulty, int stage, int row, int column);
std::string CharaPath(int stage, int row, int column);
std::string ObjectPath(int difficulty, int stage, int row, int column);
std::string GatePath(int stage, int row, int column);
// The shards and false walls hidden in an area, per difficulty.
std::string SecretPath(int difficulty, int stage, int row, int column);

// Reads a line the way scanf reads "%d %d" (the start point).
bool ParseStart(std::string_view line, int& x, int& y);

// Reads thirty "%3d" codes separated by commas. A code outside the tile sheet
// is read as 0 (empty). False when fewer than thirty codes parse.
bool ParseTileRow(std::string_view line, std::array<int, Columns>& codes);

// Reads comma-separated integers filling `fields`; false unless all of them
// parse (a record that does not parse completely is skipped by the readers).
bool ParseRecord(std::string_view line, std::span<int> fields);

// Calls use(fields) for every record line of the list file at `path` that
// parses completely; a missing file reads as an empty list.
template <std::size_t N, typename Use>
void ReadRecords(const std::string& path, Use&& use) {
    const int file = OpenDataFile(path);
    if (file == 0) return;
    char line[LineSize];
    std::array<int, N> fields{};
    while (!DataFileAtEnd(file)) {
        ReadDataLine(file, line, LineSize);
        if (ParseRecord(line, fields)) use(fields);
    }
    CloseDataFile(file);
}

}  // namespace area_file
