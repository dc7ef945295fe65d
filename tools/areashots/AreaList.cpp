/*
 * Lists the area files of both difficulties by scanning data/stg/<difficulty>. Each file name is
 * read as stage, row and column digits through world_data::KeyOf, and the result is sorted so the
 * output order does not depend on the directory.
 */
#include "AreaList.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "WorldData.h"

namespace {

constexpr int Difficulties = 2;

// The world check's reading of an area file's name: one digit each for the
// stage, row and column.
bool ParseAreaName(const std::string& name, AreaId& area) {
    const auto key = world_data::KeyOf(name, "area");
    if (!key) return false;
    std::tie(area.stage, area.row, area.column) = *key;
    return true;
}

}  // namespace

std::string AreaId::Name() const {
    return "area" + std::to_string(stage) + std::to_string(row) + std::to_string(column);
}

// Any difficulty other than 0 reads as hard.
std::string AreaId::DifficultyName() const { return difficulty == 0 ? "easy" : "hard"; }

std::vector<AreaId> ListAreas(const std::string& dataFolder) {
    std::vector<AreaId> areas;
    for (int difficulty = 0; difficulty < Difficulties; ++difficulty) {
        const std::filesystem::path folder =
            std::filesystem::path(dataFolder) / "stg" / std::to_string(difficulty);
        // With the error_code form, a missing or unreadable difficulty folder gives no entries
        // instead of throwing.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            AreaId area;
            area.difficulty = difficulty;
            if (entry.is_regular_file() && ParseAreaName(entry.path().filename().string(), area)) {
                areas.push_back(area);
            }
        }
    }
    // Directory order is unspecified, so sorting by this key makes the list repeatable from run to
    // run.
    std::sort(areas.begin(), areas.end(), [](const AreaId& a, const AreaId& b) {
        return std::tie(a.difficulty, a.stage, a.row, a.column) <
               std::tie(b.difficulty, b.stage, b.row, b.column);
    });
    return areas;
}
