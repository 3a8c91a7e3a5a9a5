#include "ui/Image.h"

#include "ui/TextureCache.h"
#include "ui/internal/Draw.h"

namespace ui {

void Image::setUrl(std::string url) {
    url_ = std::move(url);
    if (!url_.empty() && width() == 0 && height() == 0)
        setSize(textureCache().pictureSize(url_));
}

void Image::draw(engine::Renderer& r, const engine::Affine& xform, float alpha, bool grayed) {
    if (url_.empty())
        return;
    if (auto tex = textureCache().texture(url_)) {
        r.drawTexture(tex, {}, {0, 0, width(), height()}, xform,
                      internal::textureTint(color_, alpha, grayed));
    }
}

}  // namespace ui
