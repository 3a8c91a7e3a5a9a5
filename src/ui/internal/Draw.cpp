/*
 * Each call submits zero, one or two draws; a missing texture skips only its own layer.
 */
#include "ui/internal/Draw.h"

#include "ui/TextureCache.h"

namespace ui::internal {

void drawPicture(engine::Renderer& r, const std::string& address, engine::RectF dst,
                 const engine::Affine& xform, engine::Color tint, float alpha, float gray) {
    if (address.empty())
        return;
    const float k = std::clamp(gray, 0.0f, 1.0f);
    // At full gray the coloured layer is left out, or it would show through a translucent copy.
    if (k < 1) {
        if (const engine::TextureId tex = textureCache().texture(address))
            r.drawTexture(tex, {}, dst, xform, shade(tint, alpha, 0));
    }
    // Drawn second to blend on top: tint alpha 255, alpha 0.8 and gray 0.25 give colour at 204,
    // copy at 51.
    if (k > 0) {
        // The copy is dimmed already; the tint only loses its colour.
        if (const engine::TextureId tex = textureCache().grayTexture(address))
            r.drawTexture(tex, {}, dst, xform, desaturated(shade(tint, alpha * k, 0)));
    }
}

}  // namespace ui::internal
