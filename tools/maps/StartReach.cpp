#include "StartReach.h"

#include <memory>

#include "player/MapObject.h"

namespace start_reach {
namespace {

// Any touch counts, even one the revived player's grace would forgive: the
// grace runs out while the player still stands there.
bool Reaches(int hit, int stage) {
    if (hit == MapObject::HardHit) return !MapObject::HardHitLifts(stage);
    return hit == MapObject::SoftHit;
}

// The first frame an object reaches the player at (x, y); 0 when none does.
int FirstReach(int stage, const std::vector<world_data::Object>& objects, double x, double y) {
    std::vector<std::unique_ptr<MapObject>> moving;
    for (const world_data::Object& object : objects) {
        moving.push_back(std::make_unique<MapObject>(stage, object.x, object.y, object.parameter));
    }
    for (int frame = 1; frame <= ProvenFrames; ++frame) {
        for (auto& object : moving) {
            // A copy each time: a current pushes the copy, the player stays put.
            double px = x;
            double py = y;
            if (Reaches(object->move(&px, &py), stage)) return frame;
        }
    }
    return 0;
}

}  // namespace

void CheckStarts(const world_data::World& world, std::vector<std::string>& errors) {
    for (const auto& [key, area] : world.areas) {
        const int stage = std::get<0>(key);
        for (int d = 0; d < 2; ++d) {
            if (!area.present[static_cast<std::size_t>(d)]) continue;
            const world_data::Grid& grid = area.grids[static_cast<std::size_t>(d)];
            const auto& objects = area.objects[static_cast<std::size_t>(d)];
            const int frame = FirstReach(stage, objects, grid.startX, grid.startY);
            if (frame == 0) continue;
            errors.push_back(world_data::Name(key) + (d == 0 ? " (EASY)" : " (HARD)") +
                             ": an object reaches the player standing at the start point on frame " +
                             std::to_string(frame));
        }
    }
}

}  // namespace start_reach
