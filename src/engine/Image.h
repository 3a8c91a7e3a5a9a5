#pragma once
// A CPU-side RGBA picture: generated art is drawn into one, then uploaded.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

// Parses "#RRGGBB" or "#AARRGGBB" (alpha first, as our UI packages write it).
bool parseColor(const char* text, Color& out);

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);  // ignores out-of-range points
    // Source-over blend of `c` onto the pixel, with coverage 0-1.
    void blendPixel(int x, int y, Color c, float coverage = 1.0f);

    // Straight (non-premultiplied) RGBA, row-major, 4 bytes a pixel.
    const std::uint8_t* data() const { return pixels_.data(); }
    std::uint8_t* data() { return pixels_.data(); }

    bool savePng(const std::filesystem::path& path) const;
    static Image loadPng(const std::filesystem::path& path);  // empty on failure

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
