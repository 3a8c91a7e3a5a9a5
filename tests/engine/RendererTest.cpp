/*
 * Draws simple shapes, textures and clips on a software renderer and compares chosen pixels with
 * colours worked out by hand. The fixture gives each of its tests a fresh surface cleared to
 * black. Drawing calls take design units, while the probes read pixels at half those numbers.
 * Probes sit a little away from edges, and colours may differ slightly, so edge smoothing and
 * blend rounding do not matter. Two plain tests at the end cover the factory's refusals and the
 * Affine arithmetic that places the shapes.
 */
#include "engine/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/Image.h"
#include "engine/RendererFactory.h"

namespace engine {
namespace {

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

::testing::AssertionResult near(Color got, Color want, int tolerance = 8) {
    auto diff = [](int a, int b) { return std::abs(a - b); };
    // The tolerance applies to each channel by itself, alpha included.
    if (diff(got.r, want.r) <= tolerance && diff(got.g, want.g) <= tolerance &&
        diff(got.b, want.b) <= tolerance && diff(got.a, want.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a)
           << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b) << ","
           << int(want.a) << ")";
}

struct Probe {
    int x, y;
    Color want;
};

void expectPixels(const Image& img, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) {
        // Adds the probe's position to a failure message, which would otherwise show only the
        // colours.
        SCOPED_TRACE(::testing::Message() << "pixel " << p.x << "," << p.y);
        EXPECT_TRUE(near(img.pixel(p.x, p.y), p.want));
    }
}

// A 360 x 640 pixel surface: half a pixel per design unit, so every test also
// checks the design-to-pixel scaling.
class SoftwareRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests read and change r freely, since the next test gets a new one.
        r = createSoftwareRenderer(360, 640);
        ASSERT_NE(r, nullptr);
        r->clear(kBlack);
    }
    std::unique_ptr<Renderer> r;
};

TEST_F(SoftwareRendererTest, DesignSizeFollowsPixelAspect) {
    EXPECT_FLOAT_EQ(r->designSize().x, 720.0f);
    EXPECT_FLOAT_EQ(r->designSize().y, 1280.0f);
    EXPECT_FLOAT_EQ(r->pixelScale(), 0.5f);
    auto tall = createSoftwareRenderer(360, 780);
    ASSERT_NE(tall, nullptr);
    // The design width stays 720 and the height follows the shape: 780 x 720 / 360 = 1560.
    EXPECT_FLOAT_EQ(tall->designSize().y, 1560.0f);
}

TEST_F(SoftwareRendererTest, FilledRectCoversItsPixelsOnly) {
    r->fillRect({100, 100, 200, 100}, Affine{}, kRed);
    const Image img = r->readPixels();
    ASSERT_EQ(img.width(), 360);
    ASSERT_EQ(img.height(), 640);
    // Design (100,100)-(300,200) is pixels (50,50)-(150,100).
    expectPixels(img, {{51, 51, kRed},
                       {148, 98, kRed},
                       {48, 75, kBlack},
                       {152, 75, kBlack},
                       {100, 48, kBlack},
                       {100, 102, kBlack}});
}

TEST_F(SoftwareRendererTest, TranslucentFillsBlendOpaqueFillsReplaceAndTransformsPlaceThem) {
    // The left square blends 128/255 red over green, giving about (128, 127, 0). The right one
    // gets the same red, but the opaque blue on top must leave no trace of it.
    r->fillRect({0, 0, 720, 1280}, Affine{}, kGreen);
    r->fillRect({0, 0, 200, 200}, Affine{}, Color{255, 0, 0, 128});
    r->fillRect({400, 0, 200, 200}, Affine{}, Color{255, 0, 0, 128});
    r->fillRect({400, 0, 200, 200}, Affine{}, kBlue);
    // Moved by (100, 600) and doubled: design (100,600)-(300,800), pixels (50,300)-(150,400).
    r->fillRect({0, 0, 100, 100}, Affine::translate(100, 600) * Affine::scale(2, 2), kRed);
    const Image img = r->readPixels();
    expectPixels(img, {{50, 50, Color{128, 127, 0, 255}},  // half red over green
                       {250, 50, kBlue},                   // opaque over translucent
                       {52, 302, kRed},
                       {148, 398, kRed},
                       {48, 350, kGreen},
                       {152, 350, kGreen}});
}

TEST_F(SoftwareRendererTest, RoundedFillLeavesCornersAndStrokeLeavesMiddle) {
    // The radius of 100 is 50 pixels. Pixel (2, 2) lies about 67 pixels from the corner circle's
    // centre at (50, 50), so it stays black.
    r->fillRect({0, 0, 400, 400}, Affine{}, kRed, 100);
    // The outline runs from pixel 200 to 300 and is 10 pixels thick; the green probes lie 4 pixels
    // in from its left and right sides.
    r->strokeRect({400, 400, 200, 200}, Affine{}, kGreen, 20);
    const Image img = r->readPixels();
    expectPixels(img, {{2, 2, kBlack},      // cut-off corner
                       {100, 100, kRed},    // middle
                       {100, 1, kRed},      // straight edge
                       {204, 250, kGreen},  // stroke, left side
                       {250, 250, kBlack},  // inside the stroke
                       {296, 250, kGreen}});
}

TEST_F(SoftwareRendererTest, RotatedTexturedQuad) {
    // Left half red, right half blue; turned 90 degrees clockwise the red
    // half ends up on top.
    Image img(4, 4, kBlue);
    for (int y = 0; y < 4; ++y) {
        img.setPixel(0, y, kRed);
        img.setPixel(1, y, kRed);
    }
    const TextureId tex = r->createTexture(img);
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(r->textureSize(tex), (Vec2{4, 4}));
    // The quad is centred on the origin, so it turns about its own middle before moving to design
    // (400, 400), which is pixel (200, 200).
    const Affine xform = Affine::translate(400, 400) * Affine::rotateDegrees(90);
    // The probes show that an empty source rectangle means the whole texture, and that a default
    // Color leaves its colours unchanged.
    r->drawTexture(tex, {}, {-100, -100, 200, 200}, xform, Color{});
    const Image out = r->readPixels();
    expectPixels(out, {{200, 160, kRed}, {200, 240, kBlue}, {140, 200, kBlack}});
}

TEST_F(SoftwareRendererTest, TintAlphaBlendsOverWhatIsThere) {
    const TextureId tex = r->createTexture(Image(2, 2, Color{255, 255, 255, 255}));
    // White times the tint is pure red, and alpha 128 over black leaves 128 of it.
    r->drawTexture(tex, {}, {0, 0, 100, 100}, Affine{}, Color{255, 0, 0, 128});
    expectPixels(r->readPixels(), {{25, 25, Color{128, 0, 0, 255}}});
}

TEST_F(SoftwareRendererTest, NestedClipsIntersect) {
    r->pushClip({200, 200, 200, 200});
    r->pushClip({300, 300, 400, 400});
    r->fillRect({0, 0, 720, 1280}, Affine{}, kGreen);
    r->popClip();
    r->popClip();
    // After the last pop nothing clips any more.
    r->fillRect({0, 1000, 720, 100}, Affine{}, kRed);
    // Pixel (125, 125) is inside the first clip only and (210, 175) inside the second only, so
    // either clip used alone would turn one of them green.
    const Image img = r->readPixels();
    // Green only in design (300,300)-(400,400): pixels (150,150)-(200,200).
    expectPixels(img, {{175, 175, kGreen},
                       {125, 125, kBlack},
                       {210, 175, kBlack},
                       {175, 210, kBlack},
                       {10, 525, kRed}});
}

TEST_F(SoftwareRendererTest, DisjointClipsDrawNothing) {
    r->pushClip({0, 0, 100, 100});
    // The two clips share no area. An empty intersection must block drawing, not count as having
    // no clip.
    r->pushClip({200, 200, 100, 100});
    r->fillRect({0, 0, 720, 1280}, Affine{}, kGreen);
    r->popClip();
    r->popClip();
    r->popClip();  // unbalanced pop is ignored
    // One probe in the middle of each clip.
    expectPixels(r->readPixels(), {{25, 25, kBlack}, {125, 125, kBlack}});
}

TEST_F(SoftwareRendererTest, RenderTargetRoundTrip) {
    const TextureId target = r->createTarget(100, 100);
    ASSERT_NE(target, 0u);
    EXPECT_EQ(r->textureSize(target), (Vec2{100, 100}));
    r->setTarget(target);
    // Inside the target one unit is one pixel: 50 of 100 fills the left half, without the
    // surface's half scale.
    r->fillRect({0, 0, 50, 100}, Affine{}, kRed);
    // Zero selects the surface again, which must happen before the target is drawn as a texture.
    r->setTarget(0);
    r->drawTexture(target, {}, {200, 200, 200, 200}, Affine{}, Color{});
    // Target's left half red, right half still transparent over black.
    expectPixels(r->readPixels(), {{125, 150, kRed}, {175, 150, kBlack}, {90, 150, kBlack}});
}

TEST_F(SoftwareRendererTest, DestroyedTexturesAreIgnored) {
    const TextureId tex = r->createTexture(Image(2, 2, kRed));
    r->destroyTexture(tex);
    // The second destroy must do no harm, and the dead id then reports a zero size and draws
    // nothing.
    r->destroyTexture(tex);
    EXPECT_EQ(r->textureSize(tex), (Vec2{}));
    r->drawTexture(tex, {}, {0, 0, 100, 100}, Affine{}, Color{});
    // An empty image gives id 0, the value the other tests treat as failure.
    EXPECT_EQ(r->createTexture(Image()), 0u);
    expectPixels(r->readPixels(), {{25, 25, kBlack}});
}

TEST(SoftwareRendererFactory, RejectsBadSizes) {
    EXPECT_EQ(createSoftwareRenderer(0, 100), nullptr);
    EXPECT_EQ(createSoftwareRenderer(100, -1), nullptr);
}

TEST(Affine, ComposesRightToLeftAndInverts) {
    const Affine t = Affine::translate(10, 20);
    const Affine s = Affine::scale(2, 3);
    // (1 x 2 + 10, 1 x 3 + 20) = (12, 23); the opposite order would give (22, 63).
    const Vec2 p = (t * s).apply({1, 1});  // scale first, then translate
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, 23);
    const Affine m = t * Affine::rotateDegrees(30) * s;
    // Going there and back must return the starting point, within float rounding.
    const Vec2 back = m.inverse().apply(m.apply({5, -7}));
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, -7, 1e-4);
    const Vec2 q = Affine::rotateDegrees(90).apply({1, 0});  // clockwise with y down
    EXPECT_NEAR(q.x, 0, 1e-6);
    EXPECT_NEAR(q.y, 1, 1e-6);
    // A collapsed transform gives a usable identity instead of infinities.
    const Vec2 z = Affine::scale(0, 0).inverse().apply({3, 4});
    EXPECT_FLOAT_EQ(z.x, 3);
    EXPECT_FLOAT_EQ(z.y, 4);
}

}  // namespace
}  // namespace engine
