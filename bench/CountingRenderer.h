/*
 * Answers texture and target requests with fresh ids and size queries with fixed values, and draws
 * nothing. Textured quads and filled or outlined rectangles each add one to a public counter;
 * clears, clips and target switches do not. Nothing here resets the counter between frames.
 */
#pragma once
// A renderer that only counts its draw calls, so a benchmark measures the
// UI's own work per frame and not the pixels.

#include "engine/Image.h"
#include "engine/Renderer.h"

namespace bench {

class CountingRenderer final : public engine::Renderer {
public:
    long calls = 0;
    // The first id is 1, and createTarget takes from the same counter, so a texture and a target
    // get different ids.
    engine::TextureId createTexture(const engine::Image&) override { return ++next_; }
    void destroyTexture(engine::TextureId) override {}
    engine::Vec2 textureSize(engine::TextureId) const override { return {80, 80}; }
    engine::TextureId createTarget(int, int) override { return ++next_; }
    void setTarget(engine::TextureId) override {}
    void clear(engine::Color) override {}
    void drawTexture(engine::TextureId, engine::RectF, engine::RectF, const engine::Affine&,
                     engine::Color) override {
        ++calls;
    }
    void fillRect(engine::RectF, const engine::Affine&, engine::Color, float) override { ++calls; }
    void strokeRect(engine::RectF, const engine::Affine&, engine::Color, float, float) override {
        ++calls;
    }
    void pushClip(engine::RectF) override {}
    void popClip() override {}
    engine::Vec2 designSize() const override { return {720, 1280}; }
    engine::Image readPixels() override { return {}; }
    void present() override {}

private:
    engine::TextureId next_ = 0;
};

}  // namespace bench
