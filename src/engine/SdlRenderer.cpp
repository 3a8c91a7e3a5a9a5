// One renderer over SDL_Renderer, used for a window and for the headless
// software surface. Design units are scaled to pixels here; everything is
// drawn as SDL_RenderGeometry triangles so transforms and rounded corners
// share one path.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/RendererFactory.h"

namespace engine {

namespace {

constexpr float kDesignWidth = 720.0f;

SDL_Color toSdl(Color c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

// Negative sizes count as empty too, so a rectangle with a flipped side draws nothing.
bool isEmpty(const RectF& r) {
    return r.w <= 0.0f || r.h <= 0.0f;
}

// Rectangles that do not meet give a zero size, not a negative one: x spans 0..10 and 20..30 give
// x0 = 20, x1 = 10 and a width of 0.
RectF intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w);
    const float y1 = std::min(a.y + a.h, b.y + b.h);
    return RectF{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Points around a rounded rectangle, clockwise on screen from the top-left
// arc. Every corner gets the same number of points, so an inner and an outer
// outline can be stitched point by point.
void roundedOutline(const RectF& r, float radius, int perCorner, std::vector<Vec2>& out) {
    out.clear();
    // A radius above half the shorter side would make neighbouring arcs cross: 30 on a 100x40
    // rectangle becomes 20. The rectangle must not be empty, or the upper bound of the clamp could
    // fall below its lower one.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    const Vec2 centres[4] = {{r.x + radius, r.y + radius},
                             {r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius}};
    // With y pointing down, 180 degrees is the left side and 270 the top, so the first arc runs
    // from the left edge to the top edge. The next arc starts at the top, and the straight edge is
    // simply the gap between two arcs.
    const float startDeg[4] = {180.0f, 270.0f, 0.0f, 90.0f};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < perCorner; ++i) {
            // A single point per corner would divide by zero here; with radius 0 that point is the
            // corner itself. Three points give t = 0, 0.5 and 1.
            const float t = perCorner == 1 ? 0.0f : static_cast<float>(i) / (perCorner - 1);
            const float rad = (startDeg[corner] + 90.0f * t) * std::numbers::pi_v<float> / 180.0f;
            out.push_back(Vec2{centres[corner].x + radius * std::cos(rad),
                               centres[corner].y + radius * std::sin(rad)});
        }
    }
}

// Keeps positions in design units until the last step, where targetScale() turns them into pixels,
// so the same calls work on the screen and on a texture target. Owns the SDL renderer, the
// textures in its table and, when headless, the surface.
class SdlRenderer final : public Renderer {
public:
    // Takes ownership of `renderer` and of `surface`, which is null for a window.
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, int pixelWidth, int pixelHeight)
        : renderer_(renderer), surface_(surface) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        resize(pixelWidth, pixelHeight);
    }

    // The order matters: SDL_DestroyRenderer also frees textures still attached to it, so the
    // table is emptied first while its pointers are valid. The surface goes last because the
    // software renderer draws into it.
    ~SdlRenderer() override {
        SDL_SetRenderTarget(renderer_, nullptr);
        for (auto& [id, tex] : textures_)
            SDL_DestroyTexture(tex.texture);
        SDL_DestroyRenderer(renderer_);
        if (surface_ != nullptr)
            SDL_FreeSurface(surface_);
    }

    TextureId createTexture(const Image& image) override {
        if (image.empty())
            return 0;
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
        if (t == nullptr) {
            logWarn("render", "cannot create texture: ", SDL_GetError());
            return 0;
        }
        // The pitch assumes tightly packed rows of four bytes a pixel: an image 100 pixels wide
        // has a pitch of 400.
        SDL_UpdateTexture(t, nullptr, image.data(), image.width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        const Vec2 size{static_cast<float>(image.width()), static_cast<float>(image.height())};
        return remember(Texture{t, size, 1.0f, false});
    }

    void destroyTexture(TextureId id) override {
        auto it = textures_.find(id);
        if (it == textures_.end())
            return;
        // Back to the screen before the texture goes, so target_ does not keep naming a destroyed
        // one. setTarget() leaves the table alone, so `it` stays valid.
        if (target_ == id)
            setTarget(0);
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }

    Vec2 textureSize(TextureId id) const override {
        auto it = textures_.find(id);
        return it == textures_.end() ? Vec2{} : it->second.size;
    }

    // Targets are sized in design units and backed by pixels at the current
    // scale, so what is drawn into them is as sharp as the screen.
    TextureId createTarget(int width, int height) override {
        if (width <= 0 || height <= 0)
            return 0;
        // Rounded up so that a partial last pixel is not cut off: at scale 1.5, a width of 101
        // units needs 151.5 pixels and gets 152.
        const int pw = std::max(1, static_cast<int>(std::ceil(width * scale_)));
        const int ph = std::max(1, static_cast<int>(std::ceil(height * scale_)));
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, pw, ph);
        if (t == nullptr) {
            logWarn("render", "cannot create render target: ", SDL_GetError());
            return 0;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        // SDL clears only the bound target, so the new texture is bound for a moment and the
        // caller's target put back. It starts fully transparent, so parts left undrawn let the
        // background show through.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, t);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderTarget(renderer_, previous);
        // Switching targets can reset SDL's clip rectangle, so the current one is set again.
        applyClip();
        const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
        // The ratio comes from the rounded pixel width instead of scale_, so drawing across the
        // full width ends exactly at the last column: 152 / 101 in the example above, not 1.5.
        return remember(Texture{t, size, static_cast<float>(pw) / width, true});
    }

    // A rejected id leaves the previous target in place. The clip stack is shared by the screen
    // and the targets, so a clip pushed before the switch still applies after it.
    void setTarget(TextureId target) override {
        if (target != 0) {
            auto it = textures_.find(target);
            if (it == textures_.end() || !it->second.isTarget) {
                logWarn("render", "texture ", target, " is not a render target");
                return;
            }
            SDL_SetRenderTarget(renderer_, it->second.texture);
        } else {
            SDL_SetRenderTarget(renderer_, nullptr);
        }
        target_ = target;
        // The clip is held by SDL in pixels, and the new target may have another scale.
        applyClip();
    }

    // Fills the whole current target: SDL ignores the clip rectangle here, and the colour replaces
    // what was there, alpha included, without blending.
    void clear(Color c) override {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
    }

    void drawTexture(TextureId id, RectF src, RectF dst, const Affine& xform, Color tint) override {
        if (clipIsEmpty_ || isEmpty(dst) || tint.a == 0)
            return;
        auto it = textures_.find(id);
        if (it == textures_.end())
            return;
        const Texture& tex = it->second;
        if (isEmpty(src))
            src = RectF{0, 0, tex.size.x, tex.size.y};
        // Texture coordinates are fractions of `size`, so the same formula serves images measured
        // in pixels and targets measured in design units: src.x = 50 in a texture 200 wide gives
        // 0.25.
        const float u0 = src.x / tex.size.x, v0 = src.y / tex.size.y;
        const float u1 = (src.x + src.w) / tex.size.x, v1 = (src.y + src.h) / tex.size.y;
        const Vec2 corners[4] = {{dst.x, dst.y},
                                 {dst.x + dst.w, dst.y},
                                 {dst.x + dst.w, dst.y + dst.h},
                                 {dst.x, dst.y + dst.h}};
        const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = vertex(xform.apply(corners[i]), tint, uv[i]);
        // Two triangles that share the diagonal from corner 0 to corner 2; `corners` and `uv` must
        // list their points in the same order.
        static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, tex.texture, v, 4, kQuad, 6);
    }

    void fillRect(RectF r, const Affine& xform, Color c, float cornerRadius) override {
        if (clipIsEmpty_ || isEmpty(r) || c.a == 0)
            return;
        // Positive scales without rotation or shear keep the top-left corner at the top left, so
        // the width and height computed below stay positive. Mirrored or rotated rectangles go
        // through the triangles.
        if (cornerRadius <= 0.0f && xform.b == 0.0f && xform.c == 0.0f && xform.a > 0.0f &&
            xform.d > 0.0f) {
            // Square, unrotated rectangles (backgrounds, dimming layers) take SDL's own
            // fill: the software renderer fills them many times faster than triangles.
            const float s = targetScale();
            const Vec2 p0 = xform.apply({r.x, r.y});
            const Vec2 p1 = xform.apply({r.x + r.w, r.y + r.h});
            const SDL_FRect rect{p0.x * s, p0.y * s, (p1.x - p0.x) * s, (p1.y - p0.y) * s};
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            // An opaque fill replaces what is below: no blending to pay for.
            if (c.a == 255)
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(renderer_, &rect);
            // The draw blend mode is renderer state that untextured geometry uses as well, so
            // leaving it at NONE would make later translucent shapes overwrite what is below them.
            if (c.a == 255)
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            return;
        }
        roundedOutline(r, cornerRadius, pointsPerCorner(cornerRadius, xform), outline_);
        vertices_.clear();
        indices_.clear();
        const Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        // The shape is convex, so a fan of triangles around its centre covers it. The centre is
        // vertex 0 and the outline starts at 1; the modulo closes the ring, so with four points
        // the last triangle is 0, 4, 1.
        vertices_.push_back(vertex(xform.apply(centre), c));
        for (const Vec2& p : outline_)
            vertices_.push_back(vertex(xform.apply(p), c));
        const int n = static_cast<int>(outline_.size());
        for (int i = 0; i < n; ++i) {
            indices_.push_back(0);
            indices_.push_back(1 + i);
            indices_.push_back(1 + (i + 1) % n);
        }
        flushGeometry();
    }

    // The line lies inside `r`: its outer edge is the rectangle's edge.
    void strokeRect(RectF r, const Affine& xform, Color c, float lineWidth,
                    float cornerRadius) override {
        if (clipIsEmpty_ || isEmpty(r) || c.a == 0 || lineWidth <= 0.0f)
            return;
        // Once the two sides of the line meet there is no hole left: a 10-unit line in a
        // 20-unit-high box is a plain fill. This also guarantees that `inner` below has a positive
        // size.
        if (lineWidth * 2.0f >= std::min(r.w, r.h)) {
            fillRect(r, xform, c, cornerRadius);
            return;
        }
        const int perCorner = pointsPerCorner(cornerRadius, xform);
        roundedOutline(r, cornerRadius, perCorner, outline_);
        const RectF inner{r.x + lineWidth, r.y + lineWidth, r.w - 2 * lineWidth,
                          r.h - 2 * lineWidth};
        // The inner radius shrinks by the line width to keep the band even around the corner:
        // radius 12 with a line of 3 gives 9. It uses the outer perCorner, since both outlines
        // must have equally many points.
        roundedOutline(inner, std::max(0.0f, cornerRadius - lineWidth), perCorner, inner_);
        vertices_.clear();
        indices_.clear();
        const int n = static_cast<int>(outline_.size());
        for (int i = 0; i < n; ++i) {
            // Outer points take the even indices and inner points the odd ones, which the index
            // arithmetic below relies on.
            vertices_.push_back(vertex(xform.apply(outline_[i]), c));
            vertices_.push_back(vertex(xform.apply(inner_[i]), c));
        }
        for (int i = 0; i < n; ++i) {
            const int o0 = 2 * i, i0 = 2 * i + 1;
            // Each step joins one pair to the next with two triangles. The last pair wraps to the
            // first: with n = 4 and i = 3, o0 = 6 and i0 = 7 join o1 = 0 and i1 = 1.
            const int o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
            indices_.insert(indices_.end(), {o0, o1, i1, o0, i1, i0});
        }
        flushGeometry();
    }

    void pushClip(RectF r) override {
        // Stores the clip already cut down by the outer ones, so the top entry alone is the
        // effective clip and popping it brings the outer one back.
        clips_.push_back(clips_.empty() ? r : intersect(clips_.back(), r));
        applyClip();
    }

    void popClip() override {
        if (clips_.empty()) {
            logWarn("render", "popClip without a matching pushClip");
            return;
        }
        clips_.pop_back();
        applyClip();
    }

    // Describes the screen even while a target is set: 1080x1920 pixels give 720x1280 units.
    Vec2 designSize() const override { return Vec2{kDesignWidth, kDesignWidth * ph_ / pw_}; }
    float pixelScale() const override { return scale_; }
    Vec2 pixelSize() const override {
        return Vec2{static_cast<float>(pw_), static_cast<float>(ph_)};
    }

    void setPixelSize(int pixelWidth, int pixelHeight) override {
        if (pixelWidth <= 0 || pixelHeight <= 0)
            return;
        if (surface_ != nullptr) {
            // The software surface is allocated once; a headless run picks
            // its size up front.
            if (pixelWidth != pw_ || pixelHeight != ph_) {
                logWarn("render", "software renderer keeps its size ", pw_, "x", ph_);
            }
            return;
        }
        // Targets created earlier keep their pixel size and their own ratio, so they still draw in
        // the right place but at the old sharpness until they are created again.
        resize(pixelWidth, pixelHeight);
    }

    // Reads the screen (not the current target). With an accelerated
    // renderer, call it before present(): the back buffer is undefined after.
    Image readPixels() override {
        Image image(pw_, ph_);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(),
                                 pw_ * 4) != 0) {
            // A failed read is only logged; the caller still receives an image of the screen's
            // size.
            logWarn("render", "cannot read pixels: ", SDL_GetError());
        }
        SDL_SetRenderTarget(renderer_, previous);
        // The clip was lifted for the read, so it has to be set again for the restored target.
        applyClip();
        return image;
    }

    void present() override { SDL_RenderPresent(renderer_); }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        Vec2 size;                // texture units: pixels for images, design units for targets
        float pixelsPerUnit = 1;  // pixels of the texture per unit of `size`
        bool isTarget = false;
    };

    TextureId remember(Texture t) {
        // Counting starts at 1, which leaves 0 free to mean "no texture".
        const TextureId id = nextId_++;
        textures_.emplace(id, t);
        return id;
    }

    void resize(int pixelWidth, int pixelHeight) {
        // At least one pixel each way keeps the division in designSize() away from zero, even when
        // the output size came back as 0x0. A width of 1080 gives a scale of 1.5.
        pw_ = std::max(1, pixelWidth);
        ph_ = std::max(1, pixelHeight);
        scale_ = pw_ / kDesignWidth;
        applyClip();
    }

    // Pixels per design unit of whatever is drawn into now.
    float targetScale() const {
        if (target_ == 0)
            return scale_;
        auto it = textures_.find(target_);
        return it == textures_.end() ? scale_ : it->second.pixelsPerUnit;
    }

    int pointsPerCorner(float radius, const Affine& xform) const {
        if (radius <= 0.0f)
            return 1;
        // The square root of the determinant is the mean scale of the transform: doubling both
        // axes gives sqrt(4) = 2, and a pure rotation gives 1.
        const float stretch = std::sqrt(std::fabs(xform.a * xform.d - xform.b * xform.c));
        const float px = radius * stretch * targetScale();
        // About one point for two pixels of radius, plus two: 24 pixels give 14 points, 1 pixel
        // gives 3, and 60 pixels would give 32 but stop at 24.
        return std::clamp(static_cast<int>(std::ceil(px * 0.5f)) + 2, 3, 24);
    }

    // `design` has already been through the caller's transform; only the pixel scale is applied
    // here. `uv` matters only when a texture is drawn.
    SDL_Vertex vertex(Vec2 design, Color c, SDL_FPoint uv = {0, 0}) const {
        const float s = targetScale();
        return SDL_Vertex{SDL_FPoint{design.x * s, design.y * s}, toSdl(c), uv};
    }

    void flushGeometry() {
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }

    // Has to run after a change to the clip stack, the target or the scale, since SDL's rectangle
    // and clipIsEmpty_ are both derived from them.
    void applyClip() {
        clipIsEmpty_ = false;
        if (clips_.empty()) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        const RectF& c = clips_.back();
        const float s = targetScale();
        // The edges are rounded, not the width, so clips that share an edge meet without a gap or
        // overlap: at scale 1.5, units 1..3 become pixels 2..5 and units 3..5 become 5..8.
        const int x0 = static_cast<int>(std::lround(c.x * s));
        const int y0 = static_cast<int>(std::lround(c.y * s));
        const int x1 = static_cast<int>(std::lround((c.x + c.w) * s));
        const int y1 = static_cast<int>(std::lround((c.y + c.h) * s));
        // SDL reads an empty clip rectangle as "no clipping", so an empty
        // intersection is handled here by drawing nothing.
        if (x1 <= x0 || y1 <= y0) {
            // SDL keeps its old rectangle in this case, so a draw method must test this flag
            // before it draws.
            clipIsEmpty_ = true;
            return;
        }
        const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderSetClipRect(renderer_, &rect);
    }

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // owned; only for the software renderer
    int pw_ = 1, ph_ = 1;
    float scale_ = 1;
    std::unordered_map<TextureId, Texture> textures_;
    TextureId nextId_ = 1;
    TextureId target_ = 0;
    std::vector<RectF> clips_;
    bool clipIsEmpty_ = false;
    // Scratch buffers reused from draw to draw.
    std::vector<Vec2> outline_, inner_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace

std::unique_ptr<Renderer> createSdlRenderer(SDL_Window* window) {
    if (window == nullptr) {
        logError("render", "no window to render into");
        return nullptr;
    }
    // Target texture support is requested because createTarget() depends on it.
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (r == nullptr) {
        logWarn("render", "no accelerated renderer (", SDL_GetError(), "), using software");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (r == nullptr) {
        logError("render", "cannot create a renderer: ", SDL_GetError());
        return nullptr;
    }
    // Asks for the size in pixels, which on a high-density display can be larger than the window's
    // own size.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    return std::make_unique<SdlRenderer>(r, nullptr, w, h);
}

std::unique_ptr<Renderer> createSoftwareRenderer(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        logError("render", "bad software surface size ", pixelWidth, "x", pixelHeight);
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        logError("render", "cannot create software surface: ", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (r == nullptr) {
        logError("render", "cannot create software renderer: ", SDL_GetError());
        // No SdlRenderer exists yet to own the surface, so it is freed here; after the line below,
        // the destructor does it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(r, surface, pixelWidth, pixelHeight);
}

}  // namespace engine
