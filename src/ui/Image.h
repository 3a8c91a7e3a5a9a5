#pragma once
// Image: a package picture stretched over the object's rectangle.

#include <string>

#include "engine/Image.h"
#include "ui/Object.h"

namespace ui {

class Image : public Object {
public:
    const std::string& url() const { return url_; }
    // Sets the picture; an object without a size takes the picture's size.
    void setUrl(std::string url);
    engine::Color color() const { return color_; }
    // Multiplies the picture's colours.
    void setColor(engine::Color c) { color_ = c; }

protected:
    void draw(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray) override;

private:
    std::string url_;
    engine::Color color_{255, 255, 255, 255};
};

}  // namespace ui
