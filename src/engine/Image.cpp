/*
 * Handles colour parsing, pixel access, blending and PNG transfer for pictures kept in one tightly
 * packed RGBA buffer. Pixel calls turn x and y into a byte offset after a range check, so drawing
 * code may run over the edges. Loading and saving go through temporary SDL surfaces in the same
 * byte order, which are freed before returning; failures are logged and reported by an empty image
 * or false.
 */
#include "engine/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace engine {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// SDL_image wants its PNG codec started once; later calls are cheap no-ops.
void ensurePngCodec() {
    // The outcome of the first call is kept, so after a failed start later calls repeat the
    // warning but do not try again.
    static const bool started = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!started)
        logWarn("image", "PNG codec did not start: ", IMG_GetError());
}

}  // namespace

// Writes `out` only on success, so a caller can preset a fallback colour.
bool parseColor(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#')
        return false;
    const std::size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8)
        return false;
    std::uint8_t bytes[4] = {};
    for (std::size_t i = 0; i < len / 2; ++i) {
        const int hi = hexDigit(text[1 + 2 * i]);
        const int lo = hexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0)
            return false;
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    if (len == 6) {
        out = Color{bytes[0], bytes[1], bytes[2], 255};
    } else {
        // Moves the leading alpha to the end: "#80FF0000" gives the bytes 128, 255, 0, 0 and so
        // red 255 with alpha 128.
        out = Color{bytes[1], bytes[2], bytes[3], bytes[0]};
    }
    return true;
}

// Negative sizes become 0, which gives an empty image with no pixel storage.
Image::Image(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

Color Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Color{0, 0, 0, 0};
    // The row offset is computed as size_t so that large images do not overflow int.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return Color{p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::blendPixel(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    // Coverage scales the colour's own alpha. Returning at zero also keeps `oa` above zero, which
    // the division in `mix` relies on.
    const float sa = std::clamp(coverage, 0.0f, 1.0f) * (c.a / 255.0f);
    if (sa <= 0.0f)
        return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    const float da = p[3] / 255.0f;
    // White at coverage 0.5 over opaque black gives oa = 1 and channels of 127.5, rounded to 128.
    // Over a fully transparent pixel oa is 0.5 and the channels stay 255, so the hidden colour
    // underneath does not darken the edge.
    const float oa = sa + da * (1.0f - sa);
    // Straight alpha: colours are weighted by their own alpha, then un-weighted.
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
        const float v = (s * sa + d * da * (1.0f - sa)) / oa;
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::lround(oa * 255.0f));
}

bool Image::savePng(const std::filesystem::path& path) const {
    if (empty()) {
        logWarn("image", "not saving an empty image to ", path.string());
        return false;
    }
    ensurePngCodec();
    // This error is not checked here; a directory that could not be made shows up as a failed save
    // below.
    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    // SDL only reads the pixels here, so handing it our buffer is safe.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_,
                                           height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        logWarn("image", "cannot wrap image for saving: ", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok)
        logWarn("image", "cannot save ", path.string(), ": ", IMG_GetError());
    return ok;
}

Image Image::loadPng(const std::filesystem::path& path) {
    ensurePngCodec();
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) {
        logWarn("image", "cannot load ", path.string(), ": ", IMG_GetError());
        return Image();
    }
    // The decoded file may have another pixel layout, such as a palette or no alpha, so it is
    // converted to the buffer's layout before copying.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        logWarn("image", "cannot convert ", path.string(), ": ", SDL_GetError());
        return Image();
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may include padding, while the image's rows
    // are exactly width * 4 bytes.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
