#include "ui/TextField.h"

#include "engine/Log.h"
#include "ui/Settings.h"
#include "ui/internal/Draw.h"

namespace ui {

void TextField::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    fitSize();
}

void TextField::setFontSize(float size) {
    style_.size = size;
    fitSize();
}

void TextField::setFont(std::string name) {
    style_.font = std::move(name);
    fitSize();
}

void TextField::setOutline(float width, engine::Color c) {
    style_.outlineWidth = width;
    style_.outlineColor = c;
}

void TextField::setSingleLine(bool s) {
    singleLine_ = s;
    fitSize();
}

void TextField::setAutoSize(bool a) {
    autoSize_ = a;
    fitSize();
}

void TextField::copyLook(const TextField& other) {
    style_ = other.style_;
    valign_ = other.valign_;
    readingAlign_ = other.readingAlign_;
    singleLine_ = other.singleLine_;
    fitSize();
}

engine::TextStyle TextField::effectiveStyle() const {
    engine::TextStyle s = style_;
    if (s.font.empty())
        s.font = settings().defaultFont;
    s.rtl = settings().rightToLeft;
    if (readingAlign_ != ReadingAlign::Fixed) {
        const bool left = (readingAlign_ == ReadingAlign::Start) != s.rtl;
        s.align = left ? engine::TextAlign::Left : engine::TextAlign::Right;
    }
    s.wrapWidth = singleLine_ || autoSize_ ? 0 : width();
    return s;
}

engine::Vec2 TextField::textSize() const {
    const std::string& t = shownText();
    if (t.empty())
        return {};
    auto m = engine::text().measure(t, effectiveStyle());
    return {m.width, m.height};
}

void TextField::fitSize() {
    if (!autoSize_)
        return;
    setSize(textSize());
}

void TextField::draw(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray) {
    const std::string& t = shownText();
    if (t.empty() || !engine::hasTextCache())
        return;
    engine::TextStyle s = effectiveStyle();
    s.color = internal::shade(shownColor(), 1.0f, gray);
    s.outlineColor = internal::shade(s.outlineColor, 1.0f, gray);
    engine::TextTexture tex = engine::textCache().get(t, s);
    if (!tex.id)
        return;
    float x = 0, y = 0;
    switch (s.align) {
        case engine::TextAlign::Left:
            break;
        case engine::TextAlign::Center:
            x = (width() - tex.size.x) * 0.5f;
            break;
        case engine::TextAlign::Right:
            x = width() - tex.size.x;
            break;
    }
    switch (valign_) {
        case VAlign::Top:
            break;
        case VAlign::Middle:
            y = (height() - tex.size.y) * 0.5f;
            break;
        case VAlign::Bottom:
            y = height() - tex.size.y;
            break;
    }
    r.drawTexture(tex.id, {}, {x, y, tex.size.x, tex.size.y}, xform,
                  internal::shade({255, 255, 255, 255}, alpha, 0));
}

}  // namespace ui
