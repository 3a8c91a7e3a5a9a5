#pragma once
// Graph: a rectangle with a fill, a line and rounded corners; it can also
// host an engine object (a particle effect) drawn at a display scale.

#include <memory>

#include "engine/Image.h"
#include "ui/Object.h"

namespace ui {

// Something drawn inside a graph, centred on it. Updated every frame while
// hosted; destroyed with the graph (or when replaced).
class Hosted {
public:
    virtual ~Hosted() = default;
    virtual void update(float /*dtSec*/) {}
    // `xform` maps the hosted object's coordinates (origin at the graph's
    // centre, already scaled by the display scale) to the screen.
    virtual void draw(engine::Renderer& r, const engine::Affine& xform, float alpha) = 0;
};

class Graph : public Object {
public:
    engine::Color fillColor() const { return fill_; }
    void setFillColor(engine::Color c) { fill_ = c; }
    engine::Color lineColor() const { return line_; }
    void setLineColor(engine::Color c) { line_ = c; }
    float lineWidth() const { return lineWidth_; }
    void setLineWidth(float w) { lineWidth_ = w; }
    float cornerRadius() const { return corner_; }
    void setCornerRadius(float r) { corner_ = r; }

    // Takes `hosted` (replacing and destroying the previous one); nullptr
    // clears it.
    void host(std::unique_ptr<Hosted> hosted, float displayScale = 1.0f);
    Hosted* hosted() const { return hosted_.get(); }

protected:
    void draw(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray) override;
    void onDispose() override;

private:
    engine::Color fill_{255, 255, 255, 255};
    engine::Color line_{0, 0, 0, 0};
    float lineWidth_ = 0;
    float corner_ = 0;
    std::unique_ptr<Hosted> hosted_;
    float hostedScale_ = 1;
};

}  // namespace ui
