#pragma once

// Where a player may stand to talk with a character: on the character's own
// floor line, beside it and facing it. The world check places characters so
// that such a place exists.
namespace talk_range {

// The player's centre stands this far above its feet.
inline constexpr int FeetBelowCentre = 30;
// How far beyond the character's side the player may stand and still talk.
inline constexpr int Reach = 40;

// Player centres along x, ends included.
struct Span {
    int from;
    int to;
};

// Where the player's centre may lie for a character `width` wide at left edge
// charaX: on its right side when the player faces left, else on its left.
constexpr Span SpanBeside(int charaX, int width, bool facingLeft) {
    const int cx = charaX + width / 2;
    const int half = width / 2;
    const int quarter = width / 4;
    return facingLeft ? Span{cx + (half - quarter), cx + half + Reach} : Span{cx - half - Reach, cx + (quarter - half)};
}

// True when a player centred at (px, py) stands where it may talk with the
// character whose feet are on footY.
constexpr bool InRange(int charaX, int footY, int width, double px, double py, bool facingLeft) {
    if (py + FeetBelowCentre != footY) return false;
    const Span span = SpanBeside(charaX, width, facingLeft);
    return span.from <= px && px <= span.to;
}

}  // namespace talk_range
