#pragma once
// Loader: shows a picture by address inside its rectangle, centred, either
// at its own size, scaled to fit (aspect kept) or stretched to fill.

#include <string>

#include "engine/Image.h"
#include "ui/Object.h"

namespace ui {

enum class LoaderFill { None = 0, ScaleToFit = 1, Fill = 2 };

class Loader : public Object {
public:
    const std::string& url() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    LoaderFill fill() const { return fill_; }
    void setFill(LoaderFill f) { fill_ = f; }
    engine::Color color() const { return color_; }
    void setColor(engine::Color c) { color_ = c; }
    // Where the picture lands inside the loader, in its coordinates.
    engine::RectF contentRect();

protected:
    void draw(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray) override;

private:
    std::string url_;
    LoaderFill fill_ = LoaderFill::None;
    engine::Color color_{255, 255, 255, 255};
};

}  // namespace ui
