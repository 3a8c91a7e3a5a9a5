/*
 * Checks how a canvas turns shapes into pixels by filling them, converting the result to an image
 * and reading its bytes back. One list of shapes feeds two tests: total coverage against the exact
 * area, and each pixel against the shape's own signed distance. The others cover a shifted origin,
 * blending and drawing one picture onto another.
 */
#include "ui/art/internal/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ui::art::detail {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct ShapeCase {
    const char* name;
    Shape shape;
    float area;  // exact area in pixels; 0 when not worked out
};

std::vector<ShapeCase> shapeCases() {
    // The areas come from plain geometry. The triangle is half the cross product of two edges, (80
    // * 75 - 10 * 30) / 2 = 2850, and the round rect loses (4 - pi) * 12 * 12, about 124, at its
    // corners. Fractional positions put edges inside pixels.
    return {
        {"rect", rect(10.3f, 12.7f, 50, 31), 50 * 31},
        {"circle", circle(48, 50, 30.5f), kPi * 30.5f * 30.5f},
        {"round rect", roundRect(5, 8, 80, 60, 12), 80 * 60 - (4 - kPi) * 12 * 12},
        {"triangle", polygon({{10, 10}, {90, 20}, {40, 85}}), 0.5f * std::abs(80 * 75 - 10 * 30)},
        {"rotated square", rotate(rect(30, 30, 40, 40), 50, 50, 0.4f), 40 * 40},
        {"ring", subtract(circle(50, 50, 40), circle(50, 50, 20)), kPi * (40 * 40 - 20 * 20)},
        {"scaled circle", scale(circle(50, 50, 20), 50, 50, 1.5f), kPi * 30 * 30},
        {"half disc", intersect(circle(50, 50, 30), rect(0, 50, 100, 50)), kPi * 30 * 30 / 2},
        {"ellipse", ellipse(50, 50, 40, 20), kPi * 40 * 20},
        {"digits", digits("80", 20, 20, 50, 8), 0},
    };
}

// Coverage of a white fill, read back from the picture's alpha.
std::vector<float> coverage(const Canvas& canvas) {
    const engine::Image image = canvas.toImage();
    std::vector<float> out;
    for (int i = 0; i < image.width() * image.height(); ++i) {
        // Pixels are four bytes with alpha last, stored row by row, so the result is indexed as y
        // * width + x.
        out.push_back(float(image.data()[i * 4 + 3]) / 255.0f);
    }
    return out;
}

TEST(Canvas, FilledShapesCoverTheirArea) {
    for (const auto& c : shapeCases()) {
        if (c.area == 0) {
            continue;
        }
        SCOPED_TRACE(c.name);
        Canvas canvas(100, 100);
        canvas.fill(c.shape, Rgba{1, 1, 1, 1});
        float sum = 0;
        for (float a : coverage(canvas)) {
            sum += a;
        }
        // The slack grows with the shape because edge pixels only approximate the area: the 50 by
        // 31 rect may be off by 19.5.
        EXPECT_NEAR(sum, c.area, c.area * 0.01f + 4);
    }
}

TEST(Canvas, SkippingTilesChangesNoPixel) {
    // Tiles judged wholly outside or inside from their centre must hold the
    // same coverage that measuring every pixel gives.
    for (const auto& c : shapeCases()) {
        SCOPED_TRACE(c.name);
        Canvas canvas(100, 100);
        canvas.fill(c.shape, Rgba{1, 1, 1, 1});
        const std::vector<float> got = coverage(canvas);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                // Distance is taken at the pixel centre and is negative inside. An edge through
                // the centre gives 0.5, a distance of 0.25 gives 0.25, and beyond half a pixel the
                // value is fully 0 or 1.
                const float want =
                    std::clamp(0.5f - c.shape.sd(float(x) + 0.5f, float(y) + 0.5f), 0.0f, 1.0f);
                // Allows one step of 8-bit alpha plus a little float error.
                ASSERT_NEAR(got[std::size_t(y * 100 + x)], want, 1.0f / 255.0f + 1e-4f)
                    << x << "," << y;
            }
        }
    }
}

TEST(Canvas, OriginShiftsTheWorld) {
    // A canvas whose origin is (40, 40) shows the world's (40, 40) at its (0, 0).
    Canvas whole(100, 100);
    Canvas part(30, 30, 40, 40);
    // The circle reaches past the left, top and bottom of the small canvas, so clipping is covered
    // as well.
    const Shape s = circle(50, 55, 18);
    whole.fill(s, Rgba{1, 0, 0, 1});
    part.fill(s, Rgba{1, 0, 0, 1});
    const engine::Image a = whole.toImage(), b = part.toImage();
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            ASSERT_EQ(a.pixel(x + 40, y + 40), b.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(Canvas, BlendsSourceOver) {
    Canvas canvas(4, 4);
    canvas.fill(rect(0, 0, 4, 4), Rgba{0, 0, 1, 1});
    canvas.fill(rect(0, 0, 2, 4), Rgba{1, 0, 0, 0.5f});
    const engine::Image image = canvas.toImage();
    // Half red over opaque blue gives 127.5 in both channels, rounded up to 128, while alpha stays
    // full.
    EXPECT_EQ(image.pixel(0, 0), (engine::Color{128, 0, 128, 255}));
    EXPECT_EQ(image.pixel(3, 0), (engine::Color{0, 0, 255, 255}));
}

TEST(Canvas, DrawingAPictureAtItsOwnSizeCopiesIt) {
    Canvas source(10, 10);
    source.fill(circle(5, 5, 4), Rgba{0.2f, 0.6f, 1, 1});
    const engine::Image picture = source.toImage();
    Canvas target(20, 20);
    target.draw(picture, 6, 3, 1);
    const engine::Image out = target.toImage();
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const engine::Color want = picture.pixel(x, y), got = out.pixel(x + 6, y + 3);
            EXPECT_EQ(got.a, want.a) << x << "," << y;
            // Colour says little in nearly transparent pixels, so it is compared only above this
            // alpha; alpha itself must match exactly everywhere.
            if (want.a > 32) {
                EXPECT_NEAR(got.b, want.b, 2) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace ui::art::detail
