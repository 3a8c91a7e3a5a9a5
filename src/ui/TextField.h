#pragma once
// TextField: a text, single- or multi-line, aligned inside its rectangle,
// with colour and outline, drawn through the engine's text service.
//
// Multi-line fields wrap at their width. With auto-size a field takes the
// size of its text whenever the text or style changes. With shrink-to-fit a
// single line wider than the field is drawn smaller, just wide enough, so a
// long translation stays inside its button; the font size itself stays. Without fonts (or
// without a text cache) the field keeps its text and draws nothing.

#include <string>

#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/Object.h"

namespace ui {

enum class VAlign { Top = 0, Middle = 1, Bottom = 2 };
// Alignment that follows the reading order of the UI: Start is left in a
// left-to-right UI and right in a right-to-left one (Settings::rightToLeft),
// End the other way round. Fixed keeps the text's own alignment.
enum class ReadingAlign { Fixed = 0, Start = 1, End = 2 };

class TextField : public Object {
public:
    const std::string& text() const { return text_; }
    virtual void setText(std::string text);

    float fontSize() const { return style_.size; }
    void setFontSize(float size);
    engine::Color color() const { return style_.color; }
    void setColor(engine::Color c) { style_.color = c; }
    const std::string& font() const { return style_.font; }
    // Empty: the UI's default font.
    void setFont(std::string name);
    void setOutline(float width, engine::Color c);
    float outlineWidth() const { return style_.outlineWidth; }
    engine::TextAlign align() const { return style_.align; }
    void setAlign(engine::TextAlign a) { style_.align = a; }
    ReadingAlign readingAlign() const { return readingAlign_; }
    void setReadingAlign(ReadingAlign a) { readingAlign_ = a; }
    VAlign verticalAlign() const { return valign_; }
    void setVerticalAlign(VAlign v) { valign_ = v; }
    bool isSingleLine() const { return singleLine_; }
    void setSingleLine(bool s);
    void setLineSpacing(float s) { style_.lineSpacing = s; }
    bool isAutoSize() const { return autoSize_; }
    void setAutoSize(bool a);
    bool isShrinkToFit() const { return shrink_; }
    void setShrinkToFit(bool s) { shrink_ = s; }
    // The scale the text is drawn at: 1, or less for a shrinking single line
    // wider than the field.
    float drawScale() const;

    // Takes font, size, colour, outline, alignment and line settings of
    // `other` (not its text or geometry).
    void copyLook(const TextField& other);
    // The style used to draw (default font, direction and a reading-order
    // alignment filled in).
    engine::TextStyle effectiveStyle() const;
    // Size of the laid-out text in design units ((0, 0) without fonts).
    engine::Vec2 textSize() const;

protected:
    void draw(engine::Renderer& r, const engine::Affine& xform, float alpha, float gray) override;
    // What is drawn (an input shows its placeholder when empty).
    virtual const std::string& shownText() const { return text_; }
    virtual engine::Color shownColor() const { return style_.color; }
    void fitSize();

private:
    float scaleFor(float textWidth) const;

    std::string text_;
    engine::TextStyle style_;
    VAlign valign_ = VAlign::Top;
    ReadingAlign readingAlign_ = ReadingAlign::Fixed;
    bool singleLine_ = true;
    bool autoSize_ = false;
    bool shrink_ = false;
};

}  // namespace ui
