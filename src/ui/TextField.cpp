/*
 * Lays out, measures and draws one text. effectiveStyle is the common source for measuring and
 * drawing, so both agree on font, direction and wrapping. Setters that can change the text's
 * extent call fitSize, which resizes the field when auto-size is on; draw then fetches a texture
 * for the text and style and places it in the rectangle.
 */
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
        // Start means left unless the UI is right-to-left, and End the reverse: Start with rtl
        // gives true != true, so right.
        const bool left = (readingAlign_ == ReadingAlign::Start) != s.rtl;
        s.align = left ? engine::TextAlign::Left : engine::TextAlign::Right;
    }
    // An auto-sized field can't wrap at its width, because that width is itself taken from the
    // measured text.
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

float TextField::drawScale() const {
    return scaleFor(textSize().x);
}

float TextField::scaleFor(float textWidth) const {
    // A field 100 wide with a text of 125 gives 0.8. The last test keeps a zero text width out of
    // the division.
    if (!shrink_ || !singleLine_ || autoSize_ || textWidth <= width() || textWidth <= 0)
        return 1;
    return width() / textWidth;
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
    // Colour and gray go into the texture's style but alpha does not, so a fade keeps asking the
    // cache for the same style.
    s.color = internal::shade(shownColor(), 1.0f, gray);
    s.outlineColor = internal::shade(s.outlineColor, 1.0f, gray);
    engine::TextTexture tex = engine::textCache().get(t, s);
    if (!tex.id)
        return;
    // Alignment below uses the scaled size, so a shrunk line is still centred vertically by its
    // drawn height.
    const float k = scaleFor(tex.size.x);
    const float w = tex.size.x * k, h = tex.size.y * k;
    float x = 0, y = 0;
    switch (s.align) {
        case engine::TextAlign::Left:
            break;
        case engine::TextAlign::Center:
            x = (width() - w) * 0.5f;
            break;
        case engine::TextAlign::Right:
            x = width() - w;
            break;
    }
    switch (valign_) {
        case VAlign::Top:
            break;
        case VAlign::Middle:
            y = (height() - h) * 0.5f;
            break;
        case VAlign::Bottom:
            y = height() - h;
            break;
    }
    // White tint, as the texture already carries the text's colours; only alpha is applied here.
    r.drawTexture(tex.id, {}, {x, y, w, h}, xform,
                  internal::shade({255, 255, 255, 255}, alpha, 0));
}

}  // namespace ui
