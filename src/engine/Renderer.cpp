#include "engine/Renderer.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine Affine::operator*(const Affine& r) const {
    Affine m;
    m.a = a * r.a + b * r.c;
    m.b = a * r.b + b * r.d;
    m.tx = a * r.tx + b * r.ty + tx;
    m.c = c * r.a + d * r.c;
    m.d = c * r.b + d * r.d;
    m.ty = c * r.tx + d * r.ty + ty;
    return m;
}

Vec2 Affine::apply(Vec2 p) const {
    return Vec2{a * p.x + b * p.y + tx, c * p.x + d * p.y + ty};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // A collapsed transform has no inverse; the identity keeps callers safe
    // (a hit test against a zero-scale object then simply misses).
    if (std::fabs(det) < 1e-12f)
        return Affine{};
    Affine m;
    m.a = d / det;
    m.b = -b / det;
    m.c = -c / det;
    m.d = a / det;
    m.tx = -(m.a * tx + m.b * ty);
    m.ty = -(m.c * tx + m.d * ty);
    return m;
}

Affine Affine::translate(float x, float y) {
    Affine m;
    m.tx = x;
    m.ty = y;
    return m;
}

Affine Affine::scale(float sx, float sy) {
    Affine m;
    m.a = sx;
    m.d = sy;
    return m;
}

// With y pointing down, a positive angle turns clockwise on screen.
Affine Affine::rotateDegrees(float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    Affine m;
    m.a = cs;
    m.b = -sn;
    m.c = sn;
    m.d = cs;
    return m;
}

}  // namespace engine
