/*
 * Finds the heights the player stands at in each area, for each difficulty, at the first story
 * progress where that area is reached. MeasureAll walks each difficulty's move graph through the
 * chain's progress values, and MeasureAt groups the foot rows of reached places by area. Bands
 * then folds those rows into heights. CheckThree and Describe only read the finished Measures.
 */
#include "Heights.h"

#include <algorithm>
#include <set>

namespace heights {
namespace {

using world_data::AreaKey;

constexpr int LeastHeights = 3;
constexpr int HeightApart = 2;  // rows: a one-cell step is no new height

// Formats bands as "6, 9-10, 14": a band of one row prints a single number.
std::string Rows(const std::vector<std::pair<int, int>>& bands) {
    std::string text;
    for (const auto& [first, last] : bands) {
        if (!text.empty()) text += ", ";
        text += std::to_string(first);
        if (last != first) text += "-" + std::to_string(last);
    }
    return text;
}

std::string Describe(int difficulty, const Measure& measure) {
    std::string text = world_data::DifficultyName(difficulty);
    if (!measure.progress) return text + " never stood in";
    const std::size_t count = measure.bands.size();
    return text + " " + std::to_string(count) + (count == 1 ? " height" : " heights") + " (rows " +
           Rows(measure.bands) + ") at progress " + std::to_string(*measure.progress);
}

// The rows of the places reached in each area, for the areas not yet measured.
void MeasureAt(const move_graph::Graph& graph, const std::vector<bool>& reached, int difficulty, int progress,
               Measures& measures) {
    // Duplicate rows are kept here, because Bands merges them anyway.
    std::map<AreaKey, std::vector<int>> rows;
    for (std::size_t i = 0; i < reached.size(); ++i) {
        if (reached[i]) rows[graph.places[i].area].push_back(graph.places[i].footRow);
    }
    for (auto& [area, stood] : rows) {
        Measure& measure = measures[area][static_cast<std::size_t>(difficulty)];
        // The first progress value that reaches an area fixes its measure, and later calls in
        // MeasureAll's loop leave it unchanged.
        if (measure.progress) continue;
        measure.progress = progress;
        measure.bands = Bands(std::move(stood));
    }
}

}  // namespace

std::vector<std::pair<int, int>> Bands(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    std::vector<std::pair<int, int>> bands;
    for (int row : rows) {
        // A row joins the band when it lies within one row of the band's last row, so a run like
        // 9, 10, 11 grows into a single band. For example, {14, 6, 10, 9} sorts to 6, 9, 10, 14
        // and gives (6,6), (9,10), (14,14). Empty input gives no bands.
        if (!bands.empty() && row - bands.back().second < HeightApart) {
            bands.back().second = row;
        } else {
            bands.emplace_back(row, row);
        }
    }
    return bands;
}

Measures MeasureAll(const world_data::World& world, const story_reach::Reach& reach,
                    const story_chain::Chain& chain) {
    Measures measures;
    // Every area gets an entry, so an area no move graph reaches still shows up, with no progress
    // set.
    for (const auto& [key, area] : world.areas) measures[key];
    for (int d = 0; d < 2; ++d) {
        const move_graph::Graph* graph = reach.Moves(d);
        if (!graph) continue;
        for (int progress : story_chain::Progresses(chain[static_cast<std::size_t>(d)])) {
            MeasureAt(*graph, reach.Reached(d, progress), d, progress, measures);
        }
    }
    return measures;
}

std::string Describe(const AreaKey& area, const std::array<Measure, 2>& measure) {
    return world_data::Name(area) + ": " + Describe(0, measure[0]) + "; " + Describe(1, measure[1]);
}

void CheckThree(const Measures& measures, std::vector<std::string>& faults) {
    for (const auto& [area, measure] : measures) {
        if (std::get<0>(area) == world_data::VillageStage) continue;
        for (int d = 0; d < 2; ++d) {
            const Measure& m = measure[static_cast<std::size_t>(d)];
            // An area never stood in is not flagged. Only a reached area with fewer than
            // LeastHeights bands is reported.
            if (!m.progress || static_cast<int>(m.bands.size()) >= LeastHeights) continue;
            faults.push_back(world_data::Name(area) + ", " + Describe(d, m) +
                             ": an area outside the village has at least three");
        }
    }
}

}  // namespace heights
