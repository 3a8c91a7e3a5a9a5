// The frames of the two effect clips: the twinkle over a gem counter and the
// burst that closes a won round's goal. Each frame is one moment of the
// effect, so the clip reads as motion at the package's frame interval.

// Paints here run per pixel; see Canvas.cpp.
#pragma GCC optimize("O2")

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/Ease.h"
#include "ui/art/Art.h"
#include "ui/art/internal/Drawers.h"

namespace ui::art::detail {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Rgba kWhite{1, 1, 1, 1};
const Rgba kGold = hex(0xFFD84A);
const Rgba kPale = hex(0xFFF6C8);

// Progress 0 (first frame) to 1 (last frame).
float progress(int frame, int frames) {
    return frames > 1 ? float(frame - 1) / float(frames - 1) : 0.0f;
}

float easeOut(float t) {
    return applyEase(Ease::QuadOut, t);
}

}  // namespace

engine::Image drawSparkle(int frame) {
    Canvas c(kSparkleSize, kSparkleSize);
    const float t = progress(frame, kSparkleFrames);
    const float cx = kSparkleSize / 2.0f, cy = kSparkleSize / 2.0f;
    // The glow never fades out completely, so the last frame still shows.
    const float fade = std::max(0.15f, 1 - t);
    c.soft(circle(cx, cy, 14 + 22 * easeOut(t)), withAlpha(kGold, 0.45f * fade), 12);
    // The four-pointed star grows fast, then narrows as it fades.
    const float swell = t < 0.4f ? easeOut(t / 0.4f) : 1 - 0.5f * (t - 0.4f) / 0.6f;
    const float outer = 10 + 44 * swell;
    const Shape core = star(cx, cy, outer, outer * 0.22f, 4, 0.15f * t);
    c.fill(grow(core, 2), withAlpha(kGold, 0.9f * fade));
    c.fill(core, withAlpha(kWhite, fade));
    // Small twinkles drift out along the diagonals.
    for (int i = 0; i < 4; ++i) {
        const float a = kPi / 4 + float(i) * kPi / 2;
        const float r = 18 + 38 * easeOut(t);
        const float size = 4 + 8 * (1 - t);
        c.fill(star(cx + r * std::cos(a), cy + r * std::sin(a), size, size * 0.3f, 4),
               withAlpha(kPale, fade));
    }
    return c.toImage();
}

engine::Image drawGoalClip(int frame) {
    Canvas c(kGoalClipSize, kGoalClipSize);
    const float t = progress(frame, kGoalClipFrames);
    const float cx = kGoalClipSize / 2.0f, cy = kGoalClipSize / 2.0f;
    const float fade = std::max(0.15f, 1 - t);
    // The flash at the centre dies down while the burst spreads.
    c.soft(circle(cx, cy, 30 + 70 * (1 - t)), withAlpha(kPale, 0.7f * fade), 40);
    // An expanding ring.
    const float ring = 36 + 130 * easeOut(t);
    c.fill(outline(circle(cx, cy, ring), 4 + 16 * (1 - t)), withAlpha(kGold, 0.85f * fade));
    // Rays between the ring and the centre.
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * kPi / 6 + 0.2f * t;
        const float r0 = 24 + 110 * easeOut(t), r1 = r0 + 26 + 20 * (1 - t);
        c.fill(capsule({cx + r0 * std::cos(a), cy + r0 * std::sin(a)},
                       {cx + r1 * std::cos(a), cy + r1 * std::sin(a)}, 5 + 5 * (1 - t)),
               withAlpha(kWhite, 0.8f * fade));
    }
    // Stars thrown out past the ring, turning as they go.
    for (int i = 0; i < 8; ++i) {
        const float a = kPi / 8 + float(i) * kPi / 4;
        const float r = 50 + 120 * easeOut(t);
        const float size = 10 + 16 * (1 - 0.6f * t);
        const Shape s = star(cx + r * std::cos(a), cy + r * std::sin(a), size, size * 0.45f, 5,
                             a + 2 * t);
        c.fill(grow(s, 2), withAlpha(hex(0xE89A1C), fade));
        c.fill(s, withAlpha(kGold, fade));
    }
    return c.toImage();
}

}  // namespace ui::art::detail
