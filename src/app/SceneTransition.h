#pragma once

// The tile lattice that covers the screen while one scene gives way to the
// next: rows grow in from the top, the scenes swap under full cover, then the
// rows shrink away from the top again.
class SceneTransition {
public:
    static constexpr int SwapFrame = 28;
    static constexpr int EndFrame = 54;

    SceneTransition();
    ~SceneTransition();
    SceneTransition(const SceneTransition&) = delete;
    SceneTransition& operator=(const SceneTransition&) = delete;

    // One frame on; returns the new counter.
    int Advance() { return ++counter_; }
    int counter() const { return counter_; }
    void Draw() const;

private:
    int Growth(int row) const;
    void DrawRow(int row) const;
    void DrawTile(int x, int y, int growth) const;

    int counter_ = 0;
    int image_;
};
