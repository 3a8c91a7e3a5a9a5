/*
 * Tests colour parsing and a small RGBA pixel buffer: blending, access outside its bounds, and
 * saving to and loading from PNG. Failures are reported through return values, with an empty image
 * standing for a failed load.
 */
#include "engine/Image.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

TEST(ParseColor, AcceptsBothFormsAndRejectsTheRest) {
    struct Case {
        const char* text;
        bool ok;
        Color want;
    };
    // Six digits give an opaque colour; with eight, the first pair is the alpha, so 80 becomes
    // 128. The hash sign is required, other lengths are refused, and a null pointer is answered
    // like bad text.
    const Case kCases[] = {
        {"#FF8000", true, {255, 128, 0, 255}},
        {"#80ff8000", true, {255, 128, 0, 128}},  // alpha comes first
        {"#000000", true, {0, 0, 0, 255}},
        {"FF8000", false, {}},
        {"#FF80", false, {}},
        {"#GG8000", false, {}},
        {"#FF8000FF00", false, {}},
        {"", false, {}},
        {nullptr, false, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        // Starts with a value that no row expects, so a parse that reports success without writing
        // the colour is noticed.
        Color got{1, 2, 3, 4};
        EXPECT_EQ(parseColor(c.text, got), c.ok);
        if (c.ok) {
            EXPECT_EQ(got, c.want);
        }
    }
}

TEST(Image, BlendPixelIsSourceOver) {
    Image img(2, 1, Color{0, 0, 255, 255});
    img.blendPixel(0, 0, Color{255, 0, 0, 255}, 0.5f);
    // Half of 255 is 127.5, which rounds up to 128 in both the red and the blue channel.
    EXPECT_EQ(img.pixel(0, 0), (Color{128, 0, 128, 255}));
    // Onto transparent: the colour stays, the alpha is the coverage.
    Image clear(1, 1);
    clear.blendPixel(0, 0, Color{255, 0, 0, 255}, 0.25f);
    // 0.25 x 255 = 63.75, rounded to 64. The red is not darkened, so colours are stored without
    // being multiplied by alpha.
    EXPECT_EQ(clear.pixel(0, 0), (Color{255, 0, 0, 64}));
    // Out of range is ignored.
    img.blendPixel(5, 5, Color{});
    img.setPixel(-1, 0, Color{});
    // Reading outside the image gives transparent black, just as writes there do nothing.
    EXPECT_EQ(img.pixel(-1, 0), (Color{0, 0, 0, 0}));
}

TEST(Image, PngRoundTrip) {
    Image img(3, 2);
    img.setPixel(0, 0, {255, 0, 0, 255});
    img.setPixel(1, 0, {0, 255, 0, 128});
    // A fully transparent pixel keeps its blue value, so the round trip must not clear colours
    // that cannot be seen.
    img.setPixel(2, 1, {0, 0, 255, 0});
    img.setPixel(1, 1, {10, 20, 30, 40});
    const auto path = std::filesystem::path(TILEDROP_BINARY_DIR) / "test-output" / "roundtrip.png";
    ASSERT_TRUE(img.savePng(path));
    const Image back = Image::loadPng(path);
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(back.pixel(x, y), img.pixel(x, y)) << x << "," << y;
    }
}

TEST(Image, LoadAndSaveFailuresAreReported) {
    EXPECT_TRUE(Image::loadPng("/nonexistent/nothing.png").empty());
    // An image without pixels cannot be saved, and the caller learns it from the result.
    EXPECT_FALSE(Image().savePng(std::filesystem::path(TILEDROP_BINARY_DIR) / "empty.png"));
}

}  // namespace
}  // namespace engine
