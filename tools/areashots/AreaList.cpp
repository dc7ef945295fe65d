#include "AreaList.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace {

constexpr int Difficulties = 2;

// "area012.dat" names stage 0, row 1, column 2: one digit each.
bool ParseAreaName(const std::string& name, AreaId& area) {
    if (name.size() != 11 || !name.starts_with("area") || !name.ends_with(".dat")) return false;
    for (int i = 4; i < 7; ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
    }
    area.stage = name[4] - '0';
    area.row = name[5] - '0';
    area.column = name[6] - '0';
    return true;
}

}  // namespace

std::string AreaId::Name() const {
    return "area" + std::to_string(stage) + std::to_string(row) + std::to_string(column);
}

std::string AreaId::DifficultyName() const { return difficulty == 0 ? "easy" : "hard"; }

std::vector<AreaId> ListAreas(const std::string& dataFolder) {
    std::vector<AreaId> areas;
    for (int difficulty = 0; difficulty < Difficulties; ++difficulty) {
        const std::filesystem::path folder =
            std::filesystem::path(dataFolder) / "stg" / std::to_string(difficulty);
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            AreaId area;
            area.difficulty = difficulty;
            if (entry.is_regular_file() && ParseAreaName(entry.path().filename().string(), area)) {
                areas.push_back(area);
            }
        }
    }
    std::sort(areas.begin(), areas.end(), [](const AreaId& a, const AreaId& b) {
        return std::tie(a.difficulty, a.stage, a.row, a.column) <
               std::tie(b.difficulty, b.stage, b.row, b.column);
    });
    return areas;
}
