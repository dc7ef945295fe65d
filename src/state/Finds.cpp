/*
 * Records found shards, visited areas and met characters in fixed bit tables, each area given one
 * slot by stage, row and column. Every accessor first maps its coordinates to a slot and treats an
 * out-of-range area, shard index or character as not found, and ignores writes to it, so bad
 * numbers from a file or a map never index past the tables.
 */
#include "state/Finds.h"

std::size_t Finds::AreaSlot(int stage, int row, int column) {
    if (stage < 0 || stage >= Stages || row < 0 || row >= AreaRows || column < 0 ||
        column >= AreaColumns) {
        // Areas is one past the last slot and serves as the outside marker.
        return Areas;
    }
    // Stage 1, row 2, column 3 gives (1 * 10 + 2) * 10 + 3 = 123.
    return static_cast<std::size_t>((stage * AreaRows + row) * AreaColumns + column);
}

bool Finds::HasShard(int stage, int row, int column, int index) const {
    const std::size_t slot = AreaSlot(stage, row, column);
    if (slot == Areas || index < 0 || index >= ShardsPerArea) return false;
    return shards_[slot].test(static_cast<std::size_t>(index));
}

bool Finds::TakeShard(int stage, int row, int column, int index) {
    const std::size_t slot = AreaSlot(stage, row, column);
    if (slot == Areas || index < 0 || index >= ShardsPerArea) return false;
    // Taking a shard already found returns false and changes nothing, so callers can tell a first
    // find.
    if (shards_[slot].test(static_cast<std::size_t>(index))) return false;
    shards_[slot].set(static_cast<std::size_t>(index));
    return true;
}

int Finds::ShardsFoundInArea(int stage, int row, int column) const {
    const std::size_t slot = AreaSlot(stage, row, column);
    return slot == Areas ? 0 : static_cast<int>(shards_[slot].count());
}

// Sums the per-area counts over the stage's 100 areas; an out-of-range stage gives 0.
int Finds::ShardsFound(int stage) const {
    int found = 0;
    for (int row = 0; row < AreaRows; ++row) {
        for (int column = 0; column < AreaColumns; ++column) found += ShardsFoundInArea(stage, row, column);
    }
    return found;
}

int Finds::ShardsFound() const {
    int found = 0;
    for (int stage = 0; stage < Stages; ++stage) found += ShardsFound(stage);
    return found;
}

bool Finds::Visited(int stage, int row, int column) const {
    const std::size_t slot = AreaSlot(stage, row, column);
    return slot != Areas && visited_.test(slot);
}

bool Finds::Visited(int stage) const {
    for (int row = 0; row < AreaRows; ++row) {
        for (int column = 0; column < AreaColumns; ++column) {
            if (Visited(stage, row, column)) return true;
        }
    }
    return false;
}

void Finds::Visit(int stage, int row, int column) {
    const std::size_t slot = AreaSlot(stage, row, column);
    if (slot != Areas) visited_.set(slot);
}

bool Finds::Met(int chara) const { return chara >= 0 && chara < Charas && met_.test(static_cast<std::size_t>(chara)); }

void Finds::Meet(int chara) {
    if (chara >= 0 && chara < Charas) met_.set(static_cast<std::size_t>(chara));
}

// Assigning {} empties every area's shard bits.
void Finds::Clear() {
    shards_ = {};
    visited_.reset();
    met_.reset();
}
