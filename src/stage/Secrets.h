#pragma once

#include <array>
#include <string>
#include <vector>

// The current area's secrets: its moon shards, taken by touch and kept in
// Finds, and its false walls, cells that look like rock but hold the player
// like air. The grid already has them empty; here they are only seen.
class Secrets {
public:
    // How long the count stays on screen after a shard is taken: two seconds.
    static constexpr int CountFrames = 120;

    Secrets();
    ~Secrets();
    Secrets(const Secrets&) = delete;
    Secrets& operator=(const Secrets&) = delete;

    // Reads the area's list; a shard found before is not placed again.
    void Load(int difficulty, int stage, int row, int column);

    // Takes every shard the player's body overlaps: found for good, with its
    // sound and the stage's count on screen from `frame` on.
    void TakeTouched(double playerX, double playerY, int frame);

    // Behind the player, like the characters.
    void DrawShards(double cameraX, double cameraY, int frame) const;
    // Over the player, like the tiles: he walks into them and is hidden.
    void DrawFalseWalls(double cameraX, double cameraY) const;
    // The stage's count for a while after a shard was taken, at the top of the screen.
    void DrawCount(int frame) const;

private:
    struct Shard {
        int index;  // its place in the area's list
        int x;      // centre, world pixels
        int y;
    };
    struct FalseWall {
        int x;  // top-left corner, world pixels
        int y;
        int look;  // the tile code it is drawn as
    };

    int stage_ = 0;
    int row_ = 0;
    int column_ = 0;
    std::vector<Shard> shards_;  // those still to find
    std::vector<FalseWall> falseWalls_;

    std::array<int, 4> shardImages_{-1, -1, -1, -1};
    int crackImage_ = -1;
    int shardSound_ = -1;
    std::string countText_;
    int countFrom_ = 0;  // the frame the count appeared
};
