/*
 * Works out a centred rectangle from the picture's size and the fill mode on each draw, so a new
 * address, size or mode needs no extra layout call.
 */
#include "ui/Loader.h"

#include <algorithm>

#include "ui/TextureCache.h"
#include "ui/internal/Draw.h"

namespace ui {

engine::RectF Loader::contentRect() {
    if (url_.empty())
        return {};
    engine::Vec2 s = textureCache().pictureSize(url_);
    if (s.x <= 0 || s.y <= 0)
        return {};
    float w = s.x, h = s.y;
    if (fill_ == LoaderFill::Fill) {
        w = width();
        h = height();
    } else if (fill_ == LoaderFill::ScaleToFit) {
        // The smaller ratio keeps both sides inside: a 400 x 400 picture in a 200 x 100 loader
        // gets 0.25, so 100 x 100 at x = 50.
        float k = std::min(width() / s.x, height() / s.y);
        w = s.x * k;
        h = s.y * k;
    }
    return {(width() - w) * 0.5f, (height() - h) * 0.5f, w, h};
}

void Loader::draw(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray) {
    if (url_.empty())
        return;
    internal::drawPicture(r, url_, contentRect(), xform, color_, alpha, gray);
}

}  // namespace ui
