/*
 * Paints anti-aliased vector shapes into a pixel buffer on the CPU. A shape is a signed distance
 * function, negative inside and in pixels, together with a box that must enclose it; combinators
 * wrap one shape's function in another's. Filling walks the box in tiles, turns distance into
 * coverage, asks the paint for a colour at that point and blends it over what is there, so the
 * order of calls is the order of layers. The buffer holds premultiplied floats, while colours
 * passed in and images read or written carry straight alpha; toImage converts at the end.
 * Coordinates have y running down.
 */
#include "ui/art/internal/Canvas.h"

// The painter runs per pixel; keep it quick in debug builds too, since every
// picture is drawn at load.
#pragma GCC optimize("O2")

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ui::art::detail {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Also works from a starting box with its limits swapped (1e9 to -1e9), which the first real point
// replaces; polygon and rotate build their boxes that way.
Box unionBox(const Box& a, const Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Boxes that do not overlap give a result with x0 > x1 or y0 > y1. When the gap is wide enough,
// the tile loops then do not run at all.
Box interBox(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Box growBox(const Box& b, float d) {
    return {b.x0 - d, b.y0 - d, b.x1 + d, b.y1 + d};
}

// Projects the point on the segment and clamps to its ends. For (3, 4) against (0, 0)-(10, 0), h
// is 0.3 and the result 16. Returning the square lets loops over many segments compare first and
// take a single root at the end. A segment of zero length counts as a point.
float segmentDistance2(float px, float py, Vec a, Vec b) {
    const float bax = b.x - a.x, bay = b.y - a.y;
    const float pax = px - a.x, pay = py - a.y;
    const float len2 = bax * bax + bay * bay;
    const float h = len2 > 0 ? clamp01((pax * bax + pay * bay) / len2) : 0.0f;
    const float dx = pax - bax * h, dy = pay - bay * h;
    return dx * dx + dy * dy;
}

float segmentDistance(float px, float py, Vec a, Vec b) {
    return std::sqrt(segmentDistance2(px, py, a, b));
}

// Stroke segments of each digit in a 0-1 box (x right, y down).
using Stroke = std::array<float, 4>;
// Each stroke is x0, y0, x1, y1. The tables are static, so the returned reference stays valid. A
// character that is not a digit yields an empty list and so draws nothing.
const std::vector<Stroke>& digitStrokes(char d) {
    static const std::array<std::vector<Stroke>, 10> kDigits = {{
        {{0.1f, 0.25f, 0.1f, 0.75f},
         {0.9f, 0.25f, 0.9f, 0.75f},
         {0.1f, 0.25f, 0.5f, 0.0f},
         {0.5f, 0.0f, 0.9f, 0.25f},
         {0.1f, 0.75f, 0.5f, 1.0f},
         {0.5f, 1.0f, 0.9f, 0.75f}},
        {{0.25f, 0.2f, 0.6f, 0.0f}, {0.6f, 0.0f, 0.6f, 1.0f}, {0.25f, 1.0f, 0.9f, 1.0f}},
        {{0.1f, 0.2f, 0.45f, 0.0f},
         {0.45f, 0.0f, 0.9f, 0.22f},
         {0.9f, 0.22f, 0.9f, 0.4f},
         {0.9f, 0.4f, 0.1f, 1.0f},
         {0.1f, 1.0f, 0.9f, 1.0f}},
        {{0.1f, 0.05f, 0.85f, 0.05f},
         {0.85f, 0.05f, 0.45f, 0.45f},
         {0.45f, 0.45f, 0.9f, 0.7f},
         {0.9f, 0.7f, 0.5f, 1.0f},
         {0.5f, 1.0f, 0.1f, 0.85f}},
        {{0.7f, 1.0f, 0.7f, 0.0f}, {0.7f, 0.0f, 0.1f, 0.7f}, {0.1f, 0.7f, 0.95f, 0.7f}},
        {{0.85f, 0.0f, 0.15f, 0.0f},
         {0.15f, 0.0f, 0.12f, 0.45f},
         {0.12f, 0.45f, 0.6f, 0.4f},
         {0.6f, 0.4f, 0.9f, 0.7f},
         {0.9f, 0.7f, 0.5f, 1.0f},
         {0.5f, 1.0f, 0.1f, 0.88f}},
        {{0.8f, 0.0f, 0.15f, 0.55f},
         {0.15f, 0.55f, 0.15f, 0.8f},
         {0.15f, 0.8f, 0.5f, 1.0f},
         {0.5f, 1.0f, 0.88f, 0.78f},
         {0.88f, 0.78f, 0.85f, 0.55f},
         {0.85f, 0.55f, 0.45f, 0.45f},
         {0.45f, 0.45f, 0.15f, 0.58f}},
        {{0.1f, 0.0f, 0.9f, 0.0f}, {0.9f, 0.0f, 0.35f, 1.0f}},
        {{0.5f, 0.0f, 0.82f, 0.1f},
         {0.82f, 0.1f, 0.82f, 0.34f},
         {0.82f, 0.34f, 0.5f, 0.46f},
         {0.5f, 0.46f, 0.18f, 0.34f},
         {0.18f, 0.34f, 0.18f, 0.1f},
         {0.18f, 0.1f, 0.5f, 0.0f},
         {0.5f, 0.46f, 0.9f, 0.6f},
         {0.9f, 0.6f, 0.9f, 0.86f},
         {0.9f, 0.86f, 0.5f, 1.0f},
         {0.5f, 1.0f, 0.1f, 0.86f},
         {0.1f, 0.86f, 0.1f, 0.6f},
         {0.1f, 0.6f, 0.5f, 0.46f}},
        {{0.2f, 1.0f, 0.85f, 0.45f},
         {0.85f, 0.45f, 0.85f, 0.2f},
         {0.85f, 0.2f, 0.5f, 0.0f},
         {0.5f, 0.0f, 0.12f, 0.22f},
         {0.12f, 0.22f, 0.15f, 0.45f},
         {0.15f, 0.45f, 0.55f, 0.55f},
         {0.55f, 0.55f, 0.85f, 0.42f}},
    }};
    static const std::vector<Stroke> kNone;
    if (d < '0' || d > '9') {
        return kNone;
    }
    return kDigits[std::size_t(d - '0')];
}

constexpr float kDigitAspect = 0.62f;  // width of a digit per unit of height
constexpr float kDigitGap = 0.22f;     // space between digits per unit of height

}  // namespace

// Takes 0xRRGGBB: 0xFF9A1F becomes 255, 154 and 31, each divided by 255. Alpha is kept apart and
// not multiplied in.
Rgba hex(std::uint32_t rgb, float alpha) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
            float(rgb & 0xFF) / 255.0f, alpha};
}

// Interpolates all four channels, alpha included, and does not clamp t: a value outside 0 to 1
// overshoots. The gradient paints clamp before calling it.
Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Rgba lighten(Rgba c, float t) {
    // The target takes the colour's own alpha, so lightening changes brightness and leaves
    // transparency alone; darken does the same.
    return mix(c, Rgba{1, 1, 1, c.a}, t);
}
Rgba darken(Rgba c, float t) {
    return mix(c, Rgba{0, 0, 0, c.a}, t);
}
Rgba withAlpha(Rgba c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

Rgba desaturate(Rgba c, float t) {
    // The weights add up to 1, so a colour that is already grey stays as it is.
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return mix(c, Rgba{grey, grey, grey, c.a}, t);
}

Shape rect(float x, float y, float w, float h) {
    return roundRect(x, y, w, h, 0);
}

Shape roundRect(float x, float y, float w, float h, float radius) {
    // The radius is capped at half the shorter side: 80 x 20 with radius 30 gets 10, which makes a
    // pill. Without the cap the core size below would turn negative.
    const float r = std::min({radius, w * 0.5f, h * 0.5f});
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    // Half size of the core rectangle that remains once the radius is taken off; the rounded shape
    // is that core grown by r.
    const float hx = w * 0.5f - r, hy = h * 0.5f - r;
    return {[=](float px, float py) {
                const float qx = std::abs(px - cx) - hx;
                const float qy = std::abs(py - cy) - hy;
                // The first term is the distance to the core from outside, the second the depth
                // when inside it, and one of them is zero. For a 20 x 20 square at the origin with
                // radius 5, the centre gives 0 - 5 - 5 = -10 and (22, 10) gives 7 + 0 - 5 = 2.
                return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                       std::min(std::max(qx, qy), 0.0f) - r;
            },
            {x, y, x + w, y + h}};
}

Shape circle(float cx, float cy, float r) {
    return {[=](float px, float py) { return length(px - cx, py - cy) - r; },
            {cx - r, cy - r, cx + r, cy + r}};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
    // Scaled circle distance: exact on the axes, close enough elsewhere for
    // the gentle ellipses we draw.
    const float k = std::min(rx, ry);
    return {[=](float px, float py) {
                const float dx = (px - cx) / rx, dy = (py - cy) / ry;
                return (length(dx, dy) - 1.0f) * k;
            },
            {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape polygon(std::vector<Vec> pts) {
    // The box is worked out before the points are moved into the function below; afterwards pts no
    // longer holds them.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& p : pts) {
        box = unionBox(box, Box{p.x, p.y, p.x, p.y});
    }
    return {
        [pts = std::move(pts)](float px, float py) {
            float d2 = 1e18f;
            bool inside = false;
            const std::size_t n = pts.size();
            // j trails i by one and starts at the last point, so the closing edge is included
            // without repeating the first point. With no points the loop does not run and
            // everything counts as far outside.
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const Vec a = pts[j], b = pts[i];
                d2 = std::min(d2, segmentDistance2(px, py, a, b));
                // Counts the edges crossed by a ray going right from the point; an odd number
                // means inside. Comparing one end with > on each side counts a shared vertex once,
                // and it rejects horizontal edges before the division by a.y - b.y. Where an
                // outline overlaps itself, this rule leaves a hole.
                if ((b.y > py) != (a.y > py) && px < (a.x - b.x) * (py - b.y) / (a.y - b.y) + b.x) {
                    inside = !inside;
                }
            }
            const float d = std::sqrt(d2);
            return inside ? -d : d;
        },
        box};
}

Shape regularPolygon(float cx, float cy, float r, int sides, float rot) {
    std::vector<Vec> pts;
    for (int i = 0; i < sides; ++i) {
        // With rot 0 the first corner points straight up, and the rest follow clockwise on screen.
        const float a = rot - kPi / 2 + 2 * kPi * float(i) / float(sides);
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(pts));
}

Shape star(float cx, float cy, float outer, float inner, int points, float rot) {
    std::vector<Vec> pts;
    // Tips and notches alternate, so there are twice as many corners as points, each half a
    // point's angle from the next. Five points give a corner every 36 degrees.
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        const float a = rot - kPi / 2 + kPi * float(i) / float(points);
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(pts));
}

// A line of the given width with round ends; when a and b coincide it is a circle.
Shape capsule(Vec a, Vec b, float width) {
    const float r = width * 0.5f;
    return {[=](float px, float py) { return segmentDistance(px, py, a, b) - r; },
            {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
             std::max(a.y, b.y) + r}};
}

// Sweeps from a0 up to a1 in radians, clockwise on screen, so a1 must not be below a0: otherwise
// only the two end dots appear.
Shape arc(float cx, float cy, float r, float a0, float a1, float width) {
    const float half = width * 0.5f;
    const Vec e0{cx + r * std::cos(a0), cy + r * std::sin(a0)};
    const Vec e1{cx + r * std::cos(a1), cy + r * std::sin(a1)};
    return {[=](float px, float py) {
                // atan2 answers within -pi to pi, while a sweep may run past pi. For an arc from
                // pi/2 to 3pi/2, the point straight up reads -pi/2 and is moved to 3pi/2, which
                // lies on the arc.
                float a = std::atan2(py - cy, px - cx);
                // Bring the angle into [a0, a0 + 2 pi).
                while (a < a0)
                    a += 2 * kPi;
                while (a >= a0 + 2 * kPi)
                    a -= 2 * kPi;
                if (a <= a1) {
                    return std::abs(length(px - cx, py - cy) - r) - half;
                }
                // Outside the sweep the nearest part is one of the two end points, which also
                // gives the stroke round ends.
                return std::min(length(px - e0.x, py - e0.y), length(px - e1.x, py - e1.y)) - half;
            },
            {cx - r - half, cy - r - half, cx + r + half, cy + r + half}};
}

float digitsWidth(std::string_view text, float height) {
    // Without this, size() - 1 would wrap round to a huge unsigned number.
    if (text.empty()) {
        return 0;
    }
    // There is one gap fewer than there are digits: two digits at height 10 take 10 * (1.24 +
    // 0.22) = 14.6.
    return height * (kDigitAspect * float(text.size()) + kDigitGap * float(text.size() - 1));
}

Shape digits(std::string_view text, float x, float y, float height, float width) {
    std::vector<std::pair<Vec, Vec>> segs;
    const float w = height * kDigitAspect;
    float left = x;
    for (char c : text) {
        for (const auto& s : digitStrokes(c)) {
            segs.push_back(
                {{left + s[0] * w, y + s[1] * height}, {left + s[2] * w, y + s[3] * height}});
        }
        // Advances for every character, so one that is not a digit leaves a blank of digit width.
        // The step matches digitsWidth, which sizes the box: at height 10 the second digit starts
        // 8.4 along and ends at 14.6.
        left += w + kDigitGap * height;
    }
    const float r = width * 0.5f;
    return {[segs = std::move(segs), r](float px, float py) {
                // With no strokes this large value remains and the whole area counts as outside.
                float d2 = 1e18f;
                for (const auto& [a, b] : segs) {
                    d2 = std::min(d2, segmentDistance2(px, py, a, b));
                }
                return std::sqrt(d2) - r;
            },
            {x - r, y - r, x + digitsWidth(text, height) + r, y + height + r}};
}

Shape unite(Shape a, Shape b) {
    const Box box = unionBox(a.box, b.box);
    return {[a = std::move(a.sd), b = std::move(b.sd)](float x, float y) {
                // The smaller distance wins, so a point is inside if it is inside either shape.
                return std::min(a(x, y), b(x, y));
            },
            box};
}

Shape intersect(Shape a, Shape b) {
    const Box box = interBox(a.box, b.box);
    return {[a = std::move(a.sd), b = std::move(b.sd)](float x, float y) {
                // The larger distance wins, so a point has to be inside both shapes.
                return std::max(a(x, y), b(x, y));
            },
            box};
}

Shape subtract(Shape a, Shape b) {
    // Cutting b away cannot extend a, so the box of a is enough. Negating b's distance below swaps
    // its inside and outside.
    const Box box = a.box;
    return {[a = std::move(a.sd), b = std::move(b.sd)](float x, float y) {
                return std::max(a(x, y), -b(x, y));
            },
            box};
}

Shape grow(Shape s, float d) {
    // A negative d shrinks the shape, but the box then keeps its old size: it may be larger than
    // needed, not smaller.
    const Box box = growBox(s.box, std::max(d, 0.0f));
    return {[sd = std::move(s.sd), d](float x, float y) { return sd(x, y) - d; }, box};
}

Shape outline(Shape s, float width) {
    // The line is centred on the edge, half inside and half outside, so only half the width is
    // added to the box.
    const float half = width * 0.5f;
    const Box box = growBox(s.box, half);
    return {[sd = std::move(s.sd), half](float x, float y) { return std::abs(sd(x, y)) - half; },
            box};
}

Shape rotate(Shape s, float cx, float cy, float angle) {
    const float c = std::cos(angle), sn = std::sin(angle);
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    // Turns the four corners forward to find a box round the rotated shape. Positive angles turn
    // clockwise on screen.
    for (Vec corner : {Vec{s.box.x0, s.box.y0}, Vec{s.box.x1, s.box.y0}, Vec{s.box.x0, s.box.y1},
                       Vec{s.box.x1, s.box.y1}}) {
        const float dx = corner.x - cx, dy = corner.y - cy;
        const float rx = cx + dx * c - dy * sn, ry = cy + dx * sn + dy * c;
        box = unionBox(box, Box{rx, ry, rx, ry});
    }
    return {[sd = std::move(s.sd), cx, cy, c, sn](float x, float y) {
                const float dx = x - cx, dy = y - cy;
                // Turns the sample point back by the same angle and asks the unrotated shape,
                // hence the opposite signs on sn from the corner loop above.
                return sd(cx + dx * c + dy * sn, cy - dx * sn + dy * c);
            },
            box};
}

Shape translate(Shape s, float dx, float dy) {
    const Box box{s.box.x0 + dx, s.box.y0 + dy, s.box.x1 + dx, s.box.y1 + dy};
    // The sample point moves the opposite way from the shape.
    return {[sd = std::move(s.sd), dx, dy](float x, float y) { return sd(x - dx, y - dy); }, box};
}

Shape scale(Shape s, float cx, float cy, float f) {
    const Box box{cx + (s.box.x0 - cx) * f, cy + (s.box.y0 - cy) * f, cx + (s.box.x1 - cx) * f,
                  cy + (s.box.y1 - cy) * f};
    return {[sd = std::move(s.sd), cx, cy, f](float x, float y) {
                // Sampling in the original's space gives a distance in its units; multiplying by f
                // turns it back into canvas pixels, which keeps edges one pixel soft. With f = 2
                // and a circle of radius 5 on the centre, a point 12 away is read at 6, one unit
                // outside, and yields 2. f must be above zero.
                return sd(cx + (x - cx) / f, cy + (y - cy) / f) * f;
            },
            box};
}

Paint solid(Rgba c) {
    return Paint(c);
}

Paint linear(Vec p0, Rgba c0, Vec p1, Rgba c1) {
    const float dx = p1.x - p0.x, dy = p1.y - p0.y;
    // The floor avoids a division by zero when both points coincide; the paint is then c0
    // everywhere.
    const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    return [=](float x, float y) {
        // Projects the point on the line from p0 to p1. Clamping holds the end colours beyond
        // either end.
        return mix(c0, c1, clamp01(((x - p0.x) * dx + (y - p0.y) * dy) / len2));
    };
}

Paint vertical(float y0, Rgba c0, float y1, Rgba c1) {
    return linear({0, y0}, c0, {0, y1}, c1);
}

Paint radial(Vec centre, float radius, Rgba inner, Rgba outer) {
    return [=](float x, float y) {
        return mix(inner, outer, clamp01(length(x - centre.x, y - centre.y) / radius));
    };
}

float hashNoise(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps 24 bits, which a float holds exactly, so the result is at least 0 and below 1.
    return float(h & 0xFFFFFF) / float(0x1000000);
}

std::uint32_t Rng::next() {
    // xorshift32: tiny, fast, and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Rng::unit() {
    // Drops the low 8 bits so that the other 24 fit a float exactly; the result can be 0 but not
    // 1.
    return float(next() >> 8) / float(1u << 24);
}

int Rng::rangeInt(int lo, int hi) {
    // Both ends are included: 1 to 8 takes the remainder by 8 and adds 1. hi must not be below lo,
    // since hi = lo - 1 would divide by zero.
    return lo + int(next() % std::uint32_t(hi - lo + 1));
}

// The origin is the drawing coordinate of the canvas's top left corner, so a canvas can show a
// window on a larger drawing. Each pixel has four floats, and all zeros means clear.
Canvas::Canvas(int width, int height, float originX, float originY)
    : width_(width),
      height_(height),
      ox_(originX),
      oy_(originY),
      px_(std::size_t(width) * std::size_t(height) * 4, 0.0f) {}

// Puts a straight-alpha colour over the premultiplied pixel. Half-covering white over opaque black
// gives 0.5 in each colour and alpha 0.5 + 1 * 0.5 = 1. There is no bounds check: the callers clip
// x and y to the canvas first.
void Canvas::blend(int x, int y, Rgba c, float coverage) {
    const float a = clamp01(c.a * coverage);
    if (a <= 0) {
        return;
    }
    float* p = &px_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
    const float keep = 1.0f - a;
    p[0] = c.r * a + p[0] * keep;
    p[1] = c.g * a + p[1] * keep;
    p[2] = c.b * a + p[2] * keep;
    p[3] = a + p[3] * keep;
}

// Shapes are filled in tiles: one distance at a tile's centre tells whether
// the whole tile lies outside, or inside (every distance we build is at most
// the true one, so the test never misses an edge). Only tiles on an edge are
// measured pixel by pixel.
template <class Coverage, class Blend>
void Canvas::forEachTile(const Box& box, float reach, const Sdf& sd, Coverage coverage,
                         Blend blendAt) {
    // The box is widened by a pixel for the soft edge and clipped to the canvas, which keeps every
    // index given to blendAt valid.
    const int x0 = std::max(0, int(std::floor(box.x0 - ox_)) - 1);
    const int y0 = std::max(0, int(std::floor(box.y0 - oy_)) - 1);
    const int x1 = std::min(width_ - 1, int(std::ceil(box.x1 - ox_)) + 1);
    const int y1 = std::min(height_ - 1, int(std::ceil(box.y1 - oy_)) + 1);
    constexpr int kTile = 8;
    // Half the diagonal of a full tile, rounded up, plus how far past the edge coverage can still
    // change. For fill that is 5.66 + 0.5, about 6.16: a centre farther out than this has no
    // covered pixel in its tile, and one deeper in has all of them fully covered.
    const float radius = float(kTile) * 0.7072f + reach;
    for (int ty = y0; ty <= y1; ty += kTile) {
        const int tyEnd = std::min(y1, ty + kTile - 1);
        for (int tx = x0; tx <= x1; tx += kTile) {
            const int txEnd = std::min(x1, tx + kTile - 1);
            // The middle of the tile in drawing coordinates; pixels 0 to 7 have it at 4. Clipped
            // tiles at the end are smaller, so the radius still reaches their corners.
            const float cx = (float(tx) + float(txEnd + 1)) * 0.5f + ox_;
            const float cy = (float(ty) + float(tyEnd + 1)) * 0.5f + oy_;
            const float d = sd(cx, cy);
            if (d > radius) {
                continue;
            }
            const bool inside = d < -radius;
            for (int y = ty; y <= tyEnd; ++y) {
                const float wy = float(y) + 0.5f + oy_;
                for (int x = tx; x <= txEnd; ++x) {
                    // Shapes are sampled at pixel centres, hence the half.
                    const float wx = float(x) + 0.5f + ox_;
                    const float cov = inside ? 1.0f : coverage(sd(wx, wy));
                    if (cov > 0) {
                        blendAt(x, y, wx, wy, cov);
                    }
                }
            }
        }
    }
}

void Canvas::fill(const Shape& shape, const Paint& paint, float opacity) {
    forEachTile(
        shape.box, 0.5f, shape.sd, [](float d) { return clamp01(0.5f - d); },
        [&](int x, int y, float wx, float wy, float cov) {
            blend(x, y, paint.at(wx, wy), cov * opacity);
        });
}

void Canvas::soft(const Shape& shape, Rgba colour, float blur) {
    forEachTile(
        growBox(shape.box, blur), blur + 0.5f, shape.sd,
        [blur](float d) {
            // Coverage is 1 at blur pixels inside, 0.5 on the edge and 0 at blur pixels outside,
            // eased at both ends. With blur 4, two pixels outside gives t = 0.25 and coverage
            // 0.156. blur must be above zero, being a divisor.
            const float t = clamp01(0.5f - d / (2 * blur));
            return t * t * (3 - 2 * t);
        },
        [&](int x, int y, float, float, float cov) { blend(x, y, colour, cov); });
}

void Canvas::mask(const Shape& shape) {
    // Visits the whole canvas and not just the shape's box, because the pixels outside the shape
    // are the ones to clear.
    for (int y = 0; y < height_; ++y) {
        const float wy = float(y) + 0.5f + oy_;
        for (int x = 0; x < width_; ++x) {
            const float keep = clamp01(0.5f - shape.sd(float(x) + 0.5f + ox_, wy));
            float* p = &px_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
            for (int i = 0; i < 4; ++i) {
                // Colour is premultiplied, so scaling all four values fades a pixel without
                // changing its hue.
                p[i] *= keep;
            }
        }
    }
}

void Canvas::draw(const engine::Image& image, float x, float y, float factor) {
    if (image.empty() || factor <= 0) {
        return;
    }
    const int x0 = std::max(0, int(std::floor(x - ox_)));
    const int y0 = std::max(0, int(std::floor(y - oy_)));
    const int x1 = std::min(width_ - 1, int(std::ceil(x - ox_ + float(image.width()) * factor)));
    const int y1 = std::min(height_ - 1, int(std::ceil(y - oy_ + float(image.height()) * factor)));
    const std::uint8_t* src = image.data();
    const int w = image.width(), h = image.height();
    // Holds when no scaling is asked for and the image lands on whole pixels.
    if (factor == 1.0f && x - ox_ == std::floor(x - ox_) && y - oy_ == std::floor(y - oy_)) {
        // Pixel for pixel: a plain copy-blend, as exact as it is quick.
        const int dx = int(x - ox_), dy = int(y - oy_);
        // A negative offset skips the rows or columns that fall before the canvas, and the second
        // condition stops at its far edge.
        for (int ty = std::max(0, -dy); ty < h && ty + dy < height_; ++ty) {
            for (int tx = std::max(0, -dx); tx < w && tx + dx < width_; ++tx) {
                const std::uint8_t* p =
                    src + (std::size_t(ty) * std::size_t(w) + std::size_t(tx)) * 4;
                if (p[3] != 0) {
                    blend(tx + dx, ty + dy,
                          Rgba{float(p[0]) / 255.0f, float(p[1]) / 255.0f, float(p[2]) / 255.0f,
                               1.0f},
                          float(p[3]) / 255.0f);
                }
            }
        }
        return;
    }
    // Premultiplied texel, zero outside the image so the edges stay smooth.
    auto texel = [&](int tx, int ty, int i) {
        if (tx < 0 || ty < 0 || tx >= w || ty >= h) {
            return 0.0f;
        }
        const std::uint8_t* p = src + (std::size_t(ty) * std::size_t(w) + std::size_t(tx)) * 4;
        const float a = float(p[3]) / 255.0f;
        // Weighting colour by alpha before interpolating keeps the hidden colour of clear texels
        // from tinting the edges.
        return i == 3 ? a : float(p[i]) / 255.0f * a;
    };
    for (int py = y0; py <= y1; ++py) {
        // Maps the pixel's centre back into the image, measured from texel centres. At factor 2
        // with no offsets, row 0 gives 0.25 - 0.5 = -0.25, so ty is -1 and fy 0.75: a quarter
        // comes from the clear row above the image.
        const float v = (float(py) + 0.5f + oy_ - y) / factor - 0.5f;
        const int ty = int(std::floor(v));
        const float fy = v - float(ty);
        for (int px = x0; px <= x1; ++px) {
            const float u = (float(px) + 0.5f + ox_ - x) / factor - 0.5f;
            const int tx = int(std::floor(u));
            const float fx = u - float(tx);
            float c[4];
            for (int i = 0; i < 4; ++i) {
                const float top = texel(tx, ty, i) * (1 - fx) + texel(tx + 1, ty, i) * fx;
                const float bottom =
                    texel(tx, ty + 1, i) * (1 - fx) + texel(tx + 1, ty + 1, i) * fx;
                c[i] = top * (1 - fy) + bottom * fy;
            }
            if (c[3] <= 0) {
                continue;
            }
            // blend expects a straight colour and multiplies by coverage itself, so the
            // interpolated alpha is divided out here and passed as the coverage. The check above
            // rules out a division by zero.
            blend(px, py, Rgba{c[0] / c[3], c[1] / c[3], c[2] / c[3], 1.0f}, c[3]);
        }
    }
}

engine::Image Canvas::toImage() const {
    engine::Image image(width_, height_);
    std::uint8_t* out = image.data();
    // Adding a half rounds to the nearest step: 0.5 becomes 128. Clamping first keeps the value
    // within a byte.
    auto byte = [](float v) { return std::uint8_t(clamp01(v) * 255.0f + 0.5f); };
    for (std::size_t i = 0; i < px_.size(); i += 4) {
        const float a = px_[i + 3];
        if (a <= 0) {
            continue;  // the image starts clear
        }
        // Image pixels carry straight alpha, so the weighting is undone before the colours are
        // stored.
        const float unweight = 1.0f / a;
        out[i] = byte(px_[i] * unweight);
        out[i + 1] = byte(px_[i + 1] * unweight);
        out[i + 2] = byte(px_[i + 2] * unweight);
        out[i + 3] = byte(a);
    }
    return image;
}

}  // namespace ui::art::detail
