#pragma once
// 2D drawing for the UI layer. Two backends: SDL2's accelerated renderer for
// a window, and SDL's software renderer into a surface for headless runs
// (which can therefore save screenshots). Coordinates are design units
// (720 wide); the backend scales to pixels.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Image.h"

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
};

// Row-major 2x3 affine transform: x' = a*x + b*y + tx, y' = c*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, tx = 0;
    float c = 0, d = 1, ty = 0;
    Affine operator*(const Affine& rhs) const;  // this after rhs
    Vec2 apply(Vec2 p) const;
    Affine inverse() const;
    static Affine translate(float x, float y);
    static Affine scale(float sx, float sy);
    static Affine rotateDegrees(float degrees);
};

// Opaque texture id; 0 is "no texture". Owned by the renderer until destroyed.
using TextureId = std::uint32_t;

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual TextureId createTexture(const Image& image) = 0;
    virtual void destroyTexture(TextureId id) = 0;
    virtual Vec2 textureSize(TextureId id) const = 0;

    // A texture that can be drawn into (setTarget) and then drawn like any other.
    virtual TextureId createTarget(int width, int height) = 0;
    // 0 draws to the screen again.
    virtual void setTarget(TextureId target) = 0;

    virtual void clear(Color c) = 0;
    // Draws `src` of the texture (empty src: whole texture) into the rectangle
    // `dst`, transformed by `xform`, modulated by `tint` (its alpha included).
    virtual void drawTexture(TextureId id, RectF src, RectF dst, const Affine& xform,
                             Color tint) = 0;
    virtual void fillRect(RectF r, const Affine& xform, Color c, float cornerRadius = 0) = 0;
    virtual void strokeRect(RectF r, const Affine& xform, Color c, float lineWidth,
                            float cornerRadius = 0) = 0;
    // Axis-aligned clip in screen design units; nested clips intersect.
    virtual void pushClip(RectF r) = 0;
    virtual void popClip() = 0;

    // Size of the design surface (720 x height that matches the window).
    virtual Vec2 designSize() const = 0;
    // Pixels per design unit (pixel width / 720). Text is rasterised at this
    // scale so that it stays sharp on screen.
    virtual float pixelScale() const { return 1.0f; }
    // The output size in pixels, and its update when the window was resized
    // (the design height follows: 720 x pixelHeight / pixelWidth).
    virtual void setPixelSize(int /*pixelWidth*/, int /*pixelHeight*/) {}
    virtual Vec2 pixelSize() const { return designSize(); }
    // Copies what is on screen now (the default target) into an image.
    virtual Image readPixels() = 0;
    virtual void present() = 0;
};

}  // namespace engine
