/*
 * Draws the rotate ring pixel by pixel and hands it out through a picture provider.
 * registerPieceArt() has to run before the address from rotateRingAddress() is loaded, as the
 * provider is what turns that address into an image.
 */
#include "board/view/PieceArt.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/Image.h"
#include "ui/PictureProvider.h"

namespace board {

namespace {

constexpr const char* kPackage = "PieceArt";
constexpr const char* kRingAddress = "ui://PieceArt/RotateRing";
constexpr int kRingPixels = 150;

engine::Image drawRing() {
    constexpr float kPi = 3.14159265f;
    constexpr float kGapStart = 1.20f * kPi;  // the gap sits on the upper left
    constexpr float kGapEnd = 1.42f * kPi;
    const engine::Color ring{255, 255, 255, 230};
    engine::Image img(kRingPixels, kRingPixels);
    const float c = kRingPixels * 0.5f;
    // With c at 75 the band runs from radius 62 to 71, which leaves 4 pixels free at the border.
    const float outer = c - 4, inner = c - 13;
    for (int y = 0; y < kRingPixels; ++y)
        for (int x = 0; x < kRingPixels; ++x) {
            // Adding 0.5 measures from the pixel's middle, which keeps the ring symmetric about c.
            const float dx = x + 0.5f - c, dy = y + 0.5f - c;
            const float r = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx);
            // atan2 gives -pi to pi; the shift to 0 to 2 pi lets one range test cover the gap. As
            // y grows downwards, angles grow clockwise from the right, so the gap spans 216 to
            // about 256 degrees.
            if (a < 0)
                a += 2 * kPi;
            if (a > kGapStart && a < kGapEnd)
                continue;
            // One pixel of soft edge on both sides of the band.
            const float cover = std::fmin(std::fmin(r - inner, outer - r) + 0.5f, 1.0f);
            // At radius 62 the cover is 0.5, at 61.5 it is 0 and from 62.5 inwards to the band it
            // is full.
            if (cover > 0)
                img.blendPixel(x, y, ring, cover);
        }
    // An arrow head at the gap's leading end, pointing clockwise.
    const float mid = (outer + inner) * 0.5f;
    const float ax = c + mid * std::cos(kGapStart), ay = c + mid * std::sin(kGapStart);
    const float tx = -std::sin(kGapStart), ty = std::cos(kGapStart);  // clockwise tangent
    const float nx = std::cos(kGapStart), ny = std::sin(kGapStart);   // outward normal
    for (int y = 0; y < kRingPixels; ++y)
        for (int x = 0; x < kRingPixels; ++x) {
            const float px = x + 0.5f - ax, py = y + 0.5f - ay;
            const float along = -(px * tx + py * ty);  // 0 at the base, 16 at the tip
            const float across = px * nx + py * ny;
            if (along < 0 || along > 16)
                continue;
            // The half width shrinks evenly from 11 at the base to 5.5 at 8 and 0 at 16.
            const float half = 11.0f * (1 - along / 16);
            const float cover = std::fmin(half - std::fabs(across) + 0.5f, 1.0f);
            if (cover > 0)
                img.blendPixel(x, y, ring, cover);
        }
    return img;
}

}  // namespace

std::string rotateRingAddress() {
    return kRingAddress;
}

void registerPieceArt() {
    static bool registered = false;
    if (registered)
        return;
    // The flag is kept for the life of the process, so every later call returns above.
    registered = true;
    ui::registerPictureProvider(kPackage,
                                [](std::string_view address) -> std::optional<engine::Image> {
                                    if (address == kRingAddress)
                                        return drawRing();
                                    // Other addresses in the package yield no picture.
                                    return std::nullopt;
                                });
}

}  // namespace board
