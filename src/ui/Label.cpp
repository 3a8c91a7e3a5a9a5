/*
 * Stores the title and icon and passes them to the named children at the time of the call, so
 * children added later do not receive them from here.
 */
#include "ui/Label.h"

#include "ui/Image.h"
#include "ui/Loader.h"
#include "ui/TextField.h"

namespace ui {

TextField* Label::titleField() const {
    return find<TextField>("title");
}

void Label::setTitle(std::string title) {
    title_ = std::move(title);
    if (auto* t = titleField())
        t->setText(title_);
}

void Label::setIcon(std::string url) {
    icon_ = std::move(url);
    if (auto* l = find<Loader>("icon")) {
        l->setUrl(icon_);
    } else if (auto* i = find<Image>("icon")) {
        i->setUrl(icon_);
    }
}

}  // namespace ui
