#pragma once

#include <array>
#include <memory>

// A character standing in an area; its type picks its picture and its talks.
class Chara {
public:
    Chara(int type, int x, int y);
    ~Chara();
    Chara(const Chara&) = delete;
    Chara& operator=(const Chara&) = delete;

    int type;
    int x;  // left edge
    int y;  // foot line
    int mirrored = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    std::array<int, 3> cellImages{-1, -1, -1};
    std::unique_ptr<Chara> next;

    void Draw(double cameraX, double cameraY);
};

// The talk test: true when this character starts a conversation this frame.
// Sets speakMarker while the player stands in talking range.
bool CanSpeakTo(Chara& chara, double px, double py, int facing, bool& speakMarker);
