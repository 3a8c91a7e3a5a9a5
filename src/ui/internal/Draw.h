#pragma once
// Drawing helpers shared by the UI kinds (not a public header).

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Renderer.h"

namespace ui::internal {

// The grey of a colour's brightness, times `brightness`; alpha kept.
inline engine::Color desaturated(engine::Color c, float brightness = 1.0f) {
    const float l = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) * brightness;
    c.r = c.g = c.b = static_cast<std::uint8_t>(std::lround(std::clamp(l, 0.0f, 255.0f)));
    return c;
}

// How a fully grayed colour is drawn: its brightness as a grey, slightly
// dimmed, so that a grayed piece reads as out of play rather than as a darker
// colour.
inline engine::Color grayedColor(engine::Color c) {
    constexpr float kGrayedBrightness = 0.85f;
    return desaturated(c, kGrayedBrightness);
}

inline std::uint8_t scaledAlpha(std::uint8_t a, float alpha) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(a * alpha, 0.0f, 255.0f)));
}

// A flat colour under `gray` (0 in colour, 1 fully grayed) and `alpha`.
inline engine::Color shade(engine::Color c, float alpha, float gray) {
    if (gray > 0) {
        const engine::Color g = grayedColor(c);
        const float k = std::min(gray, 1.0f);
        auto mix = [k](std::uint8_t from, std::uint8_t to) {
            return static_cast<std::uint8_t>(std::lround(from + (to - from) * k));
        };
        c = {mix(c.r, g.r), mix(c.g, g.g), mix(c.b, g.b), c.a};
    }
    c.a = scaledAlpha(c.a, alpha);
    return c;
}

// Draws a package picture under `gray`. The renderer can only modulate, so
// the grayed look is the picture's own grayed copy (TextureCache); in between,
// that copy is laid over the coloured picture with `gray` as its opacity.
void drawPicture(engine::Renderer& r, const std::string& address, engine::RectF dst,
                 const engine::Affine& xform, engine::Color tint, float alpha, float gray);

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
