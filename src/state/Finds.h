#pragma once

#include <array>
#include <bitset>
#include <cstddef>

#include "state/Singleton.h"

// What the player has found across the world: the moon shards he picked up,
// the areas he has stood in and the people he has talked with. The map and
// the counts read it. It is kept in a file of its own beside the save, so the
// save keeps its format.
class Finds : public Singleton<Finds> {
public:
    static constexpr const char* Path = "finds.dat";
    static constexpr int Stages = 5;
    static constexpr int AreaRows = 10;
    static constexpr int AreaColumns = 10;
    static constexpr int ShardsPerArea = 8;  // the most one area's list holds
    static constexpr int Charas = 64;        // character types 0 to 63
    // The shards hidden in each stage, on either difficulty.
    static constexpr std::array<int, Stages> ShardsInStage{2, 5, 5, 5, 5};
    static constexpr int ShardsInWorld = 22;

    // `index` is the shard's place in its area's list.
    bool HasShard(int stage, int row, int column, int index) const;
    // Marks the shard found; false when it already was (or lies outside the tables).
    bool TakeShard(int stage, int row, int column, int index);
    int ShardsFound(int stage) const;
    int ShardsFound() const;
    int ShardsFoundInArea(int stage, int row, int column) const;

    bool Visited(int stage, int row, int column) const;
    // Any area of the stage.
    bool Visited(int stage) const;
    void Visit(int stage, int row, int column);
    bool Met(int chara) const;
    void Meet(int chara);

    // Nothing found: a new game.
    void Clear();

private:
    friend class Singleton<Finds>;
    Finds() = default;

    static constexpr std::size_t Areas = static_cast<std::size_t>(Stages * AreaRows * AreaColumns);
    // The area's slot, or Areas when it lies outside the tables.
    static std::size_t AreaSlot(int stage, int row, int column);

    std::array<std::bitset<ShardsPerArea>, Areas> shards_{};
    std::bitset<Areas> visited_{};
    std::bitset<Charas> met_{};
};
