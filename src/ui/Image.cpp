/*
 * Draws one picture over the object's rectangle; the picture gives its size only while width and
 * height are both zero, so a size set earlier stays.
 */
#include "ui/Image.h"

#include "ui/TextureCache.h"
#include "ui/internal/Draw.h"

namespace ui {

void Image::setUrl(std::string url) {
    url_ = std::move(url);
    if (!url_.empty() && width() == 0 && height() == 0)
        setSize(textureCache().pictureSize(url_));
}

void Image::draw(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray) {
    if (url_.empty())
        return;
    internal::drawPicture(r, url_, {0, 0, width(), height()}, xform, color_, alpha, gray);
}

}  // namespace ui
