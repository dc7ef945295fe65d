#include "talk/EventEffect.h"

#include <algorithm>
#include <cmath>

#include "kit/Places.h"

namespace {

// The effect's arithmetic uses these as written, so positions repeat exactly.
constexpr double TwoPi = 6.2831853;
constexpr double Pi = 3.14159265;

constexpr int BurstStart = 60;  // the second sound and the flash
constexpr int SparkStart = 70;
constexpr int SparkEnd = 130;
constexpr int SparkBaseRadius = 60;

double BaseAngle(int i) { return i * TwoPi * 0.125; }

struct Point {
    double x;
    double y;
};

// A sprite on a ring around (cx, cy).
Point OnRing(double cx, double cy, double angle, double radius) {
    return {cx - std::cos(angle) * radius, cy - std::sin(angle) * radius};
}

int Truncate(double value) { return static_cast<int>(value); }

// One of the three closing rings: it starts `delay` frames after the first and
// is drawn `halfSize` pixels either side of its centre (0: natural size).
void DrawRing(int image, double cx, double cy, int c, int delay, int halfSize) {
    const int from = delay == 0 ? 0 : delay + 1;
    if (c < from || c > 50 + delay) return;
    const int radius = 6 * (50 + delay - c);
    for (int i = 0; i < 8; ++i) {
        const Point p = OnRing(cx, cy, BaseAngle(i) + (c - delay) * Pi / 50, radius);
        if (halfSize == 0) {
            kit().DrawImage(Truncate(p.x - 15), Truncate(p.y - 15), image, true);
        } else {
            kit().DrawStretched(Truncate(p.x - halfSize), Truncate(p.y - halfSize), Truncate(p.x + halfSize),
                                Truncate(p.y + halfSize), image, true);
        }
    }
}

struct Box {
    int x1, y1, x2, y2;
    bool Empty() const { return x1 >= x2 || y1 >= y2; }
};

constexpr Box Screen{0, 0, 800, 600};
constexpr int BurstSprites = 8;

void FillBox(const Box& box, Color color) {
    if (!box.Empty()) kit().DrawBox(box.x1, box.y1, box.x2, box.y2, color, true);
}

// The alpha of one layer that whitens as much as `layers` layers of `alpha`.
int StackedAlpha(int alpha, int layers) {
    return 255 - static_cast<int>(std::lround(255 * std::pow(1 - alpha / 255.0, layers)));
}

// Eight sprites fly out, each followed by a layer of flickering white. The
// layers are stacked one by one only where the sprites are; elsewhere the
// eight add up to one layer, drawn once: eight full-screen blends would cost
// the software renderer several milliseconds a frame.
void DrawBurst(int image, Color white, double cx, double cy, int c) {
    const int alpha = Truncate(std::fabs(std::sin((c - BurstStart) * 3 * Pi / 10) * 255));
    const ImageSize size = kit().GetImageSize(image);
    int x[BurstSprites];
    int y[BurstSprites];
    Box sprites{Screen.x2, Screen.y2, Screen.x1, Screen.y1};
    for (int i = 0; i < BurstSprites; ++i) {
        const Point p = OnRing(cx, cy, BaseAngle(i), 6 * (c - BurstStart));
        x[i] = Truncate(p.x - 15);
        y[i] = Truncate(p.y - 15);
        sprites = {std::min(sprites.x1, x[i]), std::min(sprites.y1, y[i]),
                   std::max(sprites.x2, x[i] + size.width), std::max(sprites.y2, y[i] + size.height)};
    }
    Box inner{std::max(sprites.x1, Screen.x1), std::max(sprites.y1, Screen.y1),
              std::min(sprites.x2, Screen.x2), std::min(sprites.y2, Screen.y2)};
    // With no sprite on screen the strips below cover the whole screen.
    if (inner.Empty()) inner = {0, 0, 0, 0};
    for (int i = 0; i < BurstSprites; ++i) {
        kit().DrawImage(x[i], y[i], image, true);
        kit().SetBlend(BlendMode::Alpha, alpha);
        FillBox(inner, white);
        kit().SetBlend(BlendMode::None, 0);
    }
    kit().SetBlend(BlendMode::Alpha, StackedAlpha(alpha, BurstSprites));
    FillBox({Screen.x1, Screen.y1, Screen.x2, inner.y1}, white);
    FillBox({Screen.x1, inner.y2, Screen.x2, Screen.y2}, white);
    FillBox({Screen.x1, inner.y1, inner.x1, inner.y2}, white);
    FillBox({inner.x2, inner.y1, Screen.x2, inner.y2}, white);
    kit().SetBlend(BlendMode::None, 0);
}

// Ten sparks from each of eight points, thrown up in arcs, turning and shrinking.
void DrawSparks(int image, double cx, double cy, int c) {
    const int m = c - SparkStart;
    const double scale = (SparkEnd - c) / 60.0;
    const double angle = (c / 5) * Pi * 0.25;
    for (int i = 0; i < 8; ++i) {
        const Point base = OnRing(cx, cy, BaseAngle(i), SparkBaseRadius);
        for (int j = 0; j < 10; ++j) {
            const int k = j % 2 == 0 ? 1 : 2;
            const double f = j * TwoPi / 10;
            const int x = Truncate(base.x - std::cos(f) * m);
            const int y = Truncate(base.y - std::sin(f) * m - 1.5 * k * m + 0.03 * k * m * m);
            kit().DrawRotated(x, y, scale, angle, image, true, false);
        }
    }
}

}  // namespace

EventEffect::EventEffect()
    : image1(kit().LoadImage(DataPath("img/eventeffect1.png"))),
      image2(kit().LoadImage(DataPath("img/eventeffect2.png"))),
      sound1(kit().LoadSound(DataPath("se/cnveffect1.wav"), 3)),
      sound2(kit().LoadSound(DataPath("se/cnveffect2.wav"), 3)),
      white(kit().GetColor(255, 255, 255)) {}

EventEffect::~EventEffect() {
    kit().DeleteImage(image1);
    kit().DeleteImage(image2);
    kit().DeleteSound(sound1);
    kit().DeleteSound(sound2);
}

bool EventEffect::Update() {
    if (counter == 0) {
        kit().PlaySound(sound1, false);
    } else if (counter == BurstStart) {
        kit().PlaySound(sound2, false);
    }
    ++counter;
    return counter < Frames;
}

void EventEffect::Draw(double cx, double cy) const {
    const int c = counter;
    if (c <= BurstStart) {
        DrawRing(image1, cx, cy, c, 0, 0);
        DrawRing(image1, cx, cy, c, 5, 10);
        DrawRing(image1, cx, cy, c, 10, 5);
    } else if (c <= SparkStart) {
        DrawBurst(image1, white, cx, cy, c);
    } else if (c <= SparkEnd) {
        DrawSparks(image2, cx, cy, c);
    }
}
