#include "meta/BadgeButton.h"

#include <string>

#include "meta/internal/RightToLeft.h"
#include "ui/Label.h"
#include "ui/Settings.h"
#include "ui/TextField.h"

namespace meta {

void BadgeButton::onConstruct() {
    ui::Button::onConstruct();
    // The badge sits on the icon's leading corner.
    if (ui::settings().rightToLeft)
        internal::mirrorChildren(*this);
}

void BadgeButton::SetBadge(int count, bool visible) {
    // Looked up again: the package may rebuild the badge between calls.
    ui::Object* badge = find(kBadgeName);
    if (!badge)
        return;
    badge->setVisible(visible);
    if (auto* label = dynamic_cast<ui::Label*>(badge))
        label->setTitle(std::to_string(count));
    else if (auto* text = dynamic_cast<ui::TextField*>(badge))
        text->setText(std::to_string(count));
}

}  // namespace meta
