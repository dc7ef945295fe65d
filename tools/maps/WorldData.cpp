/*
 * Loads the compiled world from the data folders under the current directory, one difficulty at a
 * time, and collects every problem in `errors` instead of stopping at the first. Load sends each
 * folder through EachFile. EachFile turns each file name into an area key with KeyOf, checks the
 * raw bytes with CheckBytes, then passes the path to a reader that fills `World::areas`. Grids are
 * read first because ReadSecrets looks up the grid through FindGrid to test shards and false
 * walls. Entries in `areas` are created on first use, so objects, secrets, characters or gates can
 * make an area that has no grid.
 */
#include "WorldData.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>

#include "kit/DataFile.h"
#include "stage/AreaFile.h"
#include "stage/SecretList.h"
#include "stage/TileCode.h"
#include "state/Finds.h"

namespace world_data {
namespace {

namespace fs = std::filesystem;

// Byte rules the readers cannot see: CR LF line ends, no empty line, every
// line shorter than the line buffer.
void CheckBytes(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An empty file is reported, and the loop then does nothing.
    if (bytes.empty()) errors.push_back(path + ": empty");
    std::size_t start = 0;
    int line = 1;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        const std::string where = path + ":" + std::to_string(line) + ": ";
        if (end == std::string::npos) {
            errors.push_back(where + "the last line has no CR LF");
            break;
        }
        // The `end == start` test comes first so that `bytes[end - 1]` is never read before the
        // start of a line.
        if (end == start || bytes[end - 1] != '\r') errors.push_back(where + "a line ends in CR LF");
        // Length of the text without CR LF: for "ab\r\n" at start 0, end is 3 and length is 2.
        const std::size_t length = end - start - 1;
        if (length == 0) errors.push_back(where + "empty line");
        // The text plus one more byte must fit in a LineSize buffer.
        if (length + 1 >= static_cast<std::size_t>(area_file::LineSize)) {
            errors.push_back(where + "longer than the game's line buffer");
        }
        // Any CR found before the one at end - 1 is inside the line: for "a\rb\r\n", a CR is found
        // at 1, which is before 3.
        if (bytes.find('\r', start) < end - 1) errors.push_back(where + "a stray CR");
        start = end + 1;
        ++line;
    }
}

// Reads lines through the game's data-file calls, so a line is what the game itself would see. An
// open that returns 0 gives no lines.
std::vector<std::string> DataLines(const std::string& path) {
    std::vector<std::string> lines;
    const int file = OpenDataFile(path);
    if (file == 0) return lines;
    char buffer[area_file::LineSize];
    while (!DataFileAtEnd(file)) {
        ReadDataLine(file, buffer, area_file::LineSize);
        // The buffer is copied up to its first NUL.
        lines.emplace_back(buffer);
    }
    CloseDataFile(file);
    return lines;
}

// Every line a record of exactly N numbers.
template <std::size_t N>
std::vector<std::array<int, N>> Records(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::array<int, N>> records;
    int line = 0;
    for (const std::string& text : DataLines(path)) {
        ++line;
        // The fields start at zero, so no values are left over from an earlier record.
        std::array<int, N> fields{};
        if (area_file::ParseRecord(text, fields)) {
            records.push_back(fields);
        } else {
            errors.push_back(path + ":" + std::to_string(line) + ": does not parse as " + std::to_string(N) +
                             " numbers");
        }
    }
    return records;
}

std::optional<Grid> ReadGrid(const std::string& path, std::vector<std::string>& errors) {
    const std::vector<std::string> lines = DataLines(path);
    if (lines.size() < 1 + Rows) {
        errors.push_back(path + ": fewer than 21 lines");
        return std::nullopt;
    }
    Grid grid;
    bool ok = area_file::ParseStart(lines[0], grid.startX, grid.startY);
    if (!ok) errors.push_back(path + ":1: the start point does not parse");
    for (int r = 0; r < Rows; ++r) {
        const std::string& text = lines[static_cast<std::size_t>(r + 1)];
        const std::string where = path + ":" + std::to_string(r + 2) + ": ";
        std::array<int, Columns> read{};
        std::array<int, Columns> raw{};
        // Each row is parsed twice, once by the game's tile reader and once as plain numbers, so a
        // code the game's reader would change shows up as a mismatch below.
        if (!area_file::ParseTileRow(text, read) || !area_file::ParseRecord(text, raw)) {
            errors.push_back(where + "not thirty codes");
            ok = false;
            continue;
        }
        for (int k = 0; k < Columns; ++k) {
            const int code = raw[static_cast<std::size_t>(k)];
            if (!tile::IsValidCode(code) || code != read[static_cast<std::size_t>(k)]) {
                errors.push_back(where + "tile code " + std::to_string(code) + " is not 0 to 43");
                ok = false;
            }
        }
        // The row is stored even when one of its codes failed, but `ok` being false at the end
        // discards the whole grid.
        grid.codes[static_cast<std::size_t>(r)] = read;
    }
    if (!ok) return std::nullopt;
    return grid;
}

// Calls use(key, path) for every file of the folder; a name the game never
// asks for is an error.
template <typename Use>
void EachFile(const std::string& folder, const std::string& stem, std::vector<std::string>& errors, Use use) {
    // A missing folder is skipped without any error.
    if (!fs::is_directory(folder)) return;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string path = folder + "/" + entry.path().filename().string();
        if (entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        // The ending file shares the chara folder and has its own name, so it is left here for
        // Load to read apart.
        if (stem == "chara" && name == "charaEnding.dat") continue;
        const auto key = KeyOf(name, stem);
        if (!key) {
            errors.push_back(path + ": a name the game never reads");
            continue;
        }
        // Bad bytes are reported, but the file is still handed to `use`, so parse errors can
        // follow.
        CheckBytes(path, errors);
        use(*key, path);
    }
}

Chara ToChara(const std::array<int, 4>& f) { return Chara{f[0], f[1], f[2], f[3]}; }

// The game skips a record out of range; here it is a fault, as are a shard
// inside a solid cell, a false wall over a cell that is not empty (the player
// would not pass) and a shard beyond what the finds file keeps for an area.
void ReadSecrets(const std::string& path, const Grid* grid, std::vector<Shard>& shards,
                 std::vector<std::string>& errors) {
    int record = 0;
    // A record that fails the range test gets no other check.
    for (const auto& [kind, column, row, look] : Records<4>(path, errors)) {
        const std::string where = path + ", record " + std::to_string(++record) + ": ";
        if (column < 0 || column >= Columns || row < 0 || row >= Rows || !tile::IsValidCode(look)) {
            errors.push_back(where + "column 0 to 29, row 0 to 19, look 0 to 43");
        } else if (kind == secret_list::ShardKind) {
            // `grid` is null when the area has no file for this difficulty, and then solidity is
            // not tested.
            if (grid && tile::IsSolid(tile::Kind(grid->Code(row, column)))) {
                errors.push_back(where + "a shard inside a solid cell");
            }
            // The shard is kept even when it sits in a solid cell, so its number (its place in the
            // list) stays the same.
            shards.push_back(Shard{column, row});
        } else if (kind != secret_list::FalseWallKind) {
            errors.push_back(where + "kind " + std::to_string(kind) + " is neither a shard (0) nor a false wall (1)");
        } else if (grid && grid->Code(row, column) != tile::Empty) {
            errors.push_back(where + "a false wall over a cell that is not empty");
        }
    }
    // Counted once after every record, against the shards the finds file keeps for each area.
    if (static_cast<int>(shards.size()) > Finds::ShardsPerArea) {
        errors.push_back(path + ": more than " + std::to_string(Finds::ShardsPerArea) + " shards");
    }
}

}  // namespace

// Matches the stem as a prefix and then exactly three single digits before ".dat". With stem
// "area", "area012.dat" gives (0, 1, 2), while "area0123.dat" and "Area012.dat" give nullopt.
std::optional<AreaKey> KeyOf(const std::string& name, const std::string& stem) {
    static const std::regex digits("([0-9])([0-9])([0-9])\\.dat");
    std::smatch match;
    if (name.rfind(stem, 0) != 0) return std::nullopt;
    const std::string rest = name.substr(stem.size());
    if (!std::regex_match(rest, match, digits)) return std::nullopt;
    return AreaKey{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3])};
}

// Any value other than 0 is named HARD.
const char* DifficultyName(int difficulty) { return difficulty == 0 ? "EASY" : "HARD"; }

std::string Name(const AreaKey& key) {
    return "area " + std::to_string(std::get<0>(key)) + " " + std::to_string(std::get<1>(key)) + " " +
           std::to_string(std::get<2>(key));
}

const Grid* FindGrid(const World& world, const AreaKey& key, int difficulty) {
    const auto found = world.areas.find(key);
    // The `present` flag is needed because an entry can exist only because of its objects,
    // secrets, characters or gates.
    if (found == world.areas.end() || !found->second.present[static_cast<std::size_t>(difficulty)]) return nullptr;
    return &found->second.grids[static_cast<std::size_t>(difficulty)];
}

World Load(std::vector<std::string>& errors) {
    World world;
    for (int d = 0; d < 2; ++d) {
        const std::string level = std::to_string(d);
        // Grids go first, since the secret readers below need them.
        EachFile("data/stg/" + level, "area", errors, [&](const AreaKey& key, const std::string& path) {
            if (auto grid = ReadGrid(path, errors)) {
                Area& area = world.areas[key];
                area.present[static_cast<std::size_t>(d)] = true;
                area.grids[static_cast<std::size_t>(d)] = *grid;
            }
        });
    }
    for (int d = 0; d < 2; ++d) {
        const std::string level = std::to_string(d);
        EachFile("data/obj/" + level, "object", errors, [&](const AreaKey& key, const std::string& path) {
            // The error is recorded, but the objects are still read and kept.
            if (std::get<0>(key) == 0) errors.push_back(path + ": the village (stage 0) has no objects");
            // This can create an area with no grid, which CheckAreas later reports as missing EASY
            // and HARD.
            auto& list = world.areas[key].objects[static_cast<std::size_t>(d)];
            for (const auto& f : Records<3>(path, errors)) list.push_back(Object{f[0], f[1], f[2]});
        });
    }
    for (int d = 0; d < 2; ++d) {
        EachFile("data/sec/" + std::to_string(d), "secret", errors, [&](const AreaKey& key, const std::string& path) {
            Area& area = world.areas[key];
            // FindGrid is given this difficulty's grid, or null when there is none.
            ReadSecrets(path, FindGrid(world, key, d), area.shards[static_cast<std::size_t>(d)], errors);
        });
    }
    EachFile("data/chr", "chara", errors, [&](const AreaKey& key, const std::string& path) {
        // Characters come from one folder, so both difficulties share them.
        for (const auto& f : Records<4>(path, errors)) world.areas[key].charas.push_back(ToChara(f));
    });
    EachFile("data/arc", "architecture", errors, [&](const AreaKey& key, const std::string& path) {
        for (const auto& f : Records<6>(path, errors)) {
            // Six numbers per record: need, x, y, then the target's stage, row and column.
            world.areas[key].gates.push_back(Gate{f[0], f[1], f[2], AreaKey{f[3], f[4], f[5]}});
        }
    });
    const std::string ending = "data/chr/charaEnding.dat";
    if (fs::exists(ending)) {
        CheckBytes(ending, errors);
        // The ending file gets the same byte rules and the same four-number records as a character
        // file.
        for (const auto& f : Records<4>(ending, errors)) world.endingCharas.push_back(ToChara(f));
    } else {
        errors.push_back(ending + ": missing");
    }
    return world;
}

}  // namespace world_data
