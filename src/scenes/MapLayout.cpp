#include "scenes/MapLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "stage/AreaView.h"

namespace {

using world_map::StageMap;

// Boxes keep the shape of an area, 30 x 20 cells of 60 pixels.
constexpr int AreaCells = area_view::Columns, AreaCellRows = area_view::Rows;
constexpr int AreaWidth = AreaCells * area_view::CellSize, AreaHeight = AreaCellRows * area_view::CellSize;
constexpr int HalfCell = area_view::CellSize / 2;
constexpr int MaxBoxWidth = 150;
constexpr int Inset = 4;  // between a box's rim and the marks along it

// Where every area of the stage would stand, visited or not, so boxes keep
// their places as the player explores. Rows that hold no area are left out,
// with a little more room where a row is skipped.
class Grid {
public:
    explicit Grid(const StageMap& map) {
        for (const auto& area : map.areas) {
            shown_[static_cast<std::size_t>(area.row)] = true;
            firstColumn_ = std::min(firstColumn_, area.column);
            lastColumn_ = std::max(lastColumn_, area.column);
        }
        int rows = 0;
        int breaks = 0;
        int previous = -1;
        for (int row = 0; row < world_map::AreaRows; ++row) {
            if (!shown_[static_cast<std::size_t>(row)]) continue;
            if (previous >= 0 && row != previous + 1) ++breaks;
            slot_[static_cast<std::size_t>(row)] = rows++;
            breaksBefore_[static_cast<std::size_t>(row)] = breaks;
            previous = row;
        }
        if (rows == 0) return;
        const MapRect region = MapLayout::Region;
        const int columns = lastColumn_ - firstColumn_ + 1;
        width_ = std::min(MaxBoxWidth, region.width / columns - MapLayout::Gap);
        height_ = width_ * AreaHeight / AreaWidth;
        const int spare = region.height - breaks * MapLayout::RowBreak;
        if (rows * (height_ + MapLayout::Gap) - MapLayout::Gap > spare) {
            height_ = (spare + MapLayout::Gap) / rows - MapLayout::Gap;
            width_ = height_ * AreaWidth / AreaHeight;
        }
        const int totalWidth = columns * (width_ + MapLayout::Gap) - MapLayout::Gap;
        const int totalHeight =
            rows * (height_ + MapLayout::Gap) - MapLayout::Gap + breaks * MapLayout::RowBreak;
        left_ = region.x + (region.width - totalWidth) / 2;
        top_ = region.y + (region.height - totalHeight) / 2;
    }

    MapRect At(int row, int column) const {
        const auto r = static_cast<std::size_t>(row);
        return {
            left_ + (column - firstColumn_) * (width_ + MapLayout::Gap),
            top_ + slot_[r] * (height_ + MapLayout::Gap) + breaksBefore_[r] * MapLayout::RowBreak,
            width_, height_};
    }

private:
    std::array<bool, world_map::AreaRows> shown_{};
    std::array<int, world_map::AreaRows> slot_{};
    std::array<int, world_map::AreaRows> breaksBefore_{};
    int firstColumn_ = world_map::AreaColumns;
    int lastColumn_ = -1;
    int width_ = 0;
    int height_ = 0;
    int left_ = 0;
    int top_ = 0;
};

int Right(const MapRect& r) { return r.x + r.width; }
int Bottom(const MapRect& r) { return r.y + r.height; }

// The way between `from` and its neighbour to the right or below, at the
// middle of the open cells, across the gap; a stub covers the visited half.
MapLayout::Way WayBetween(const MapRect& from, const MapRect& to, const world_map::Way& way,
                          bool fromVisited, bool toVisited) {
    const int half = MapLayout::WayWidth / 2;
    const bool stub = !(fromVisited && toVisited);
    MapRect rect;
    if (way.down) {
        const int x = from.x + (way.first + way.last + 1) * from.width / (2 * AreaCells);
        rect = {x - half, Bottom(from), MapLayout::WayWidth, to.y - Bottom(from)};
        if (stub) rect.height /= 2;
        if (stub && !fromVisited) rect.y = to.y - rect.height;
    } else {
        const int y = from.y + (way.first + way.last + 1) * from.height / (2 * AreaCellRows);
        rect = {Right(from), y - half, to.x - Right(from), MapLayout::WayWidth};
        if (stub) rect.width /= 2;
        if (stub && !fromVisited) rect.x = to.x - rect.width;
    }
    return {rect, stub};
}

// The step between marks in a line along a box's top, closer together when
// there are many.
int MarkStep(const MapRect& box, int count) {
    const int room = box.width - 2 * Inset - MapLayout::MarkSize;
    return count > 1 ? std::min(MapLayout::MarkSize - 2, room / (count - 1)) : 0;
}

// A mark's centre kept inside the box.
int Within(int value, int low, int length) {
    const int edge = Inset + MapLayout::MarkSize / 2;
    return std::clamp(value, low + edge, std::max(low + edge, low + length - edge));
}

void DotsBetween(int x1, int y1, int x2, int y2, std::vector<MapRect>& dots) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    const int count = static_cast<int>(length / MapLayout::DotSpacing);
    for (int i = 1; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        const int x = x1 + static_cast<int>((x2 - x1) * t);
        const int y = y1 + static_cast<int>((y2 - y1) * t);
        dots.push_back({x - MapLayout::DotSize / 2, y - MapLayout::DotSize / 2, MapLayout::DotSize,
                        MapLayout::DotSize});
    }
}

class Builder {
public:
    Builder(const StageMap& map, const Finds& finds, MapPlace here)
        : map_(map), finds_(finds), here_(here), grid_(map) {}

    MapLayout Build() {
        for (const auto& area : map_.areas) {
            if (Visited(area.row, area.column)) AddArea(area);
        }
        for (const auto& way : map_.ways) AddWay(way);
        return std::move(layout_);
    }

private:
    bool IsHere(int row, int column) const {
        return here_.stage == map_.stage && here_.row == row && here_.column == column;
    }
    bool Visited(int row, int column) const {
        return IsHere(row, column) || finds_.Visited(map_.stage, row, column);
    }

    void AddArea(const world_map::Area& area) {
        const MapRect box = grid_.At(area.row, area.column);
        const bool here = IsHere(area.row, area.column);
        layout_.boxes.push_back({{map_.stage, area.row, area.column}, box, here});
        AddPeople(area, box);
        AddShards(area, box);
        AddGates(area, box);
        if (here) {
            layout_.marks.push_back(
                {MapLayout::MarkKind::Here, box.x + box.width / 2, box.y + box.height / 2});
        }
    }

    // People met line up from the top left, the area's shards from the top
    // right: gates stand lower, by the floors.
    void AddPeople(const world_map::Area& area, const MapRect& box) {
        int met = 0;
        for (int type : area.charas) met += finds_.Met(type) ? 1 : 0;
        const int step = MarkStep(box, met);
        for (int i = 0; i < met; ++i) {
            layout_.marks.push_back({MapLayout::MarkKind::Person,
                                     box.x + Inset + MapLayout::MarkSize / 2 + i * step,
                                     TopLine(box)});
        }
    }

    void AddShards(const world_map::Area& area, const MapRect& box) {
        const int count = static_cast<int>(area.shards.size());
        const int step = MarkStep(box, count);
        const int last = Right(box) - Inset - MapLayout::MarkSize / 2;
        for (int i = 0; i < count; ++i) {
            const bool found = finds_.HasShard(map_.stage, area.row, area.column,
                                               area.shards[static_cast<std::size_t>(i)]);
            layout_.marks.push_back(
                {found ? MapLayout::MarkKind::Shard : MapLayout::MarkKind::MissingShard,
                 last - (count - 1 - i) * step, TopLine(box)});
        }
    }

    static int TopLine(const MapRect& box) { return box.y + Inset + MapLayout::MarkSize / 2; }

    // Gates stand where they are in the area, but side by side ones are
    // moved apart so each shows whole with the stage it leads to, and the row
    // of them back inside the box if that pushed it out.
    void AddGates(const world_map::Area& area, const MapRect& box) {
        std::vector<world_map::Gate> gates = area.gates;
        std::stable_sort(gates.begin(), gates.end(),
                         [](const auto& a, const auto& b) { return a.x < b.x; });
        std::vector<int> xs;
        for (const auto& gate : gates) {
            const int x = Within(box.x + (gate.x + HalfCell) * box.width / AreaWidth, box.x, box.width);
            xs.push_back(xs.empty() ? x : std::max(x, xs.back() + MapLayout::MarkSize));
        }
        const int overflow = xs.empty() ? 0 : xs.back() - Within(Right(box), box.x, box.width);
        for (std::size_t i = 0; i < gates.size(); ++i) {
            const int y =
                Within(box.y + (gates[i].y + HalfCell) * box.height / AreaHeight, box.y, box.height);
            AddGate(gates[i], xs[i] - std::max(overflow, 0), y);
        }
    }

    // A gate into another stage names it; one within the stage is dotted to
    // its target once visited.
    void AddGate(const world_map::Gate& gate, int x, int y) {
        const bool elsewhere = gate.stage != map_.stage;
        layout_.marks.push_back({MapLayout::MarkKind::Gate, x, y, elsewhere ? gate.stage : -1});
        const bool seen = map_.Find(gate.row, gate.column) && Visited(gate.row, gate.column);
        if (elsewhere || !seen) return;
        const MapRect target = grid_.At(gate.row, gate.column);
        DotsBetween(x, y, target.x + target.width / 2, target.y + target.height / 2, layout_.dots);
    }

    void AddWay(const world_map::Way& way) {
        const int toRow = way.down ? way.row + 1 : way.row;
        const int toColumn = way.down ? way.column : way.column + 1;
        const bool fromVisited = Visited(way.row, way.column);
        const bool toVisited = Visited(toRow, toColumn);
        if (!fromVisited && !toVisited) return;
        layout_.ways.push_back(WayBetween(grid_.At(way.row, way.column), grid_.At(toRow, toColumn),
                                          way, fromVisited, toVisited));
    }

    const StageMap& map_;
    const Finds& finds_;
    MapPlace here_;
    Grid grid_;
    MapLayout layout_;
};

}  // namespace

MapLayout LayOutStage(const world_map::StageMap& map, const Finds& finds, MapPlace here) {
    return Builder(map, finds, here).Build();
}
