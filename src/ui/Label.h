#pragma once
// Label: a component with a title and an icon, shown by its children named
// "title" (a text field) and "icon" (a loader or an image) when it has them.

#include <string>

#include "ui/Component.h"

namespace ui {

class Label : public Component {
public:
    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::string& icon() const { return icon_; }
    void setIcon(std::string url);
    // The "title" child, when it is a text field.
    class TextField* titleField() const;

private:
    std::string title_;
    std::string icon_;
};

}  // namespace ui
