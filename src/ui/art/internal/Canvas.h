#pragma once
// Canvas: the small anti-aliased vector painter behind the generated art.
//
// Shapes are signed distance functions (negative inside, in pixels) with a
// bounding box; filling one blends a paint into a float RGBA buffer with the
// coverage its distance gives, so every edge is smooth without supersampling.
// Everything is plain computation: no SDL, no state outside the canvas, the
// same input always gives the same pixels.

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Image.h"

namespace ui::art::detail {

// Straight (not premultiplied) colour, components 0-1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

Rgba hex(std::uint32_t rgb, float alpha = 1.0f);
Rgba mix(Rgba from, Rgba to, float t);
Rgba lighten(Rgba c, float t);
Rgba darken(Rgba c, float t);
Rgba withAlpha(Rgba c, float alpha);
// Keeps the hue, moves the grey level towards `t` (0 = as is, 1 = grey).
Rgba desaturate(Rgba c, float t);

struct Vec {
    float x = 0, y = 0;
};

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

using Sdf = std::function<float(float x, float y)>;

struct Shape {
    Sdf sd;
    Box box;
};

Shape rect(float x, float y, float w, float h);
Shape roundRect(float x, float y, float w, float h, float radius);
Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
// A convex or concave simple polygon; the winding does not matter.
Shape polygon(std::vector<Vec> points);
Shape regularPolygon(float cx, float cy, float r, int sides, float rotationRad = 0);
Shape star(float cx, float cy, float outer, float inner, int points, float rotationRad = 0);
// A segment with round caps, `width` across.
Shape capsule(Vec a, Vec b, float width);
// A round-capped arc of a circle from angle a0 to a1 (radians, clockwise on
// screen since y points down), `width` across.
Shape arc(float cx, float cy, float r, float a0, float a1, float width);
// Stroked decimal digits, each `height` tall, left edge at x, top at y.
Shape digits(std::string_view text, float x, float y, float height, float width);
float digitsWidth(std::string_view text, float height);

Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
// Grows (d > 0) or shrinks the shape by d pixels.
Shape grow(Shape s, float d);
// The outline band of the shape, `width` across, centred on its edge.
Shape outline(Shape s, float width);
Shape rotate(Shape s, float cx, float cy, float angleRad);
Shape translate(Shape s, float dx, float dy);
Shape scale(Shape s, float cx, float cy, float factor);

// A colour for every point: one colour, or a function of the point.
class Paint {
public:
    Paint(Rgba colour) : colour_(colour) {}  // NOLINT: a colour is a paint
    template <class F>
    requires std::is_invocable_r_v<Rgba, F, float, float> Paint(F f)
        : fn_(std::move(f)) {}  // NOLINT: so is a function of the point

    Rgba at(float x, float y) const { return fn_ ? fn_(x, y) : colour_; }

private:
    Rgba colour_{};
    std::function<Rgba(float x, float y)> fn_;
};

Paint solid(Rgba c);
Paint linear(Vec p0, Rgba c0, Vec p1, Rgba c1);
Paint vertical(float y0, Rgba c0, float y1, Rgba c1);
Paint radial(Vec centre, float radius, Rgba inner, Rgba outer);

// Deterministic noise and numbers for textures and scenes.
float hashNoise(int x, int y, std::uint32_t seed);  // 0-1
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
        if (state_ == 0)
            state_ = 1;  // xorshift never leaves zero
    }
    std::uint32_t next();
    float unit();  // [0, 1)
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    int rangeInt(int lo, int hi);  // inclusive

private:
    std::uint32_t state_;
};

class Canvas {
public:
    // Pixel (0, 0) of the canvas shows the world point (originX, originY):
    // a piece of a larger picture is drawn with the whole picture's code.
    Canvas(int width, int height, float originX = 0, float originY = 0);

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    // A soft-edged fill whose edge fades over `blur` pixels (shadows, glows).
    void soft(const Shape& shape, Rgba colour, float blur);
    // Keeps only what lies inside `shape` (anti-aliased).
    void mask(const Shape& shape);
    // Draws `image` scaled by `factor`, its top left at world (x, y), bilinear.
    void draw(const engine::Image& image, float x, float y, float factor);

    engine::Image toImage() const;

private:
    void blend(int x, int y, Rgba c, float coverage);
    template <class Coverage, class Blend>
    void forEachTile(const Box& box, float reach, const Sdf& sd, Coverage coverage, Blend blendAt);

    int width_;
    int height_;
    float ox_;
    float oy_;
    std::vector<float> px_;  // premultiplied RGBA
};

}  // namespace ui::art::detail
