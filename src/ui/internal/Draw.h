#pragma once
// Drawing helpers shared by the UI kinds (not a public header).

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"

namespace ui::internal {

// Grayed objects are drawn as a flat grey of the colour's brightness.
inline engine::Color shade(engine::Color c, float alpha, bool grayed) {
    if (grayed) {
        auto l = static_cast<std::uint8_t>(std::lround(0.299f * c.r + 0.587f * c.g + 0.114f * c.b));
        c.r = c.g = c.b = l;
    }
    c.a = static_cast<std::uint8_t>(std::lround(std::clamp(c.a * alpha, 0.0f, 255.0f)));
    return c;
}

// Tint for a texture: white, or a mid grey when grayed (the renderer can
// only modulate, not desaturate).
inline engine::Color textureTint(engine::Color tint, float alpha, bool grayed) {
    if (grayed) {
        auto l = static_cast<std::uint8_t>(
            std::lround((0.299f * tint.r + 0.587f * tint.g + 0.114f * tint.b) * 0.6f));
        tint.r = tint.g = tint.b = l;
    }
    tint.a = static_cast<std::uint8_t>(std::lround(std::clamp(tint.a * alpha, 0.0f, 255.0f)));
    return tint;
}

// Axis-aligned bounds of a local rectangle under a transform.
inline engine::RectF boundsOf(engine::RectF r, const engine::Affine& xf) {
    engine::Vec2 pts[4] = {xf.apply({r.x, r.y}), xf.apply({r.x + r.w, r.y}),
                           xf.apply({r.x, r.y + r.h}), xf.apply({r.x + r.w, r.y + r.h})};
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (auto& p : pts) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

inline bool inside(engine::Vec2 p, float w, float h) {
    return p.x >= 0 && p.y >= 0 && p.x <= w && p.y <= h;
}

}  // namespace ui::internal
