#include "meta/BadgeButton.h"

#include <string>

#include "ui/Label.h"

namespace meta {

void BadgeButton::onConstruct() {
    ui::Button::onConstruct();
    badgeLabel_ = find<ui::Label>(kBadgeName);
}

void BadgeButton::SetBadge(int count, bool visible) {
    if (!badgeLabel_)
        return;
    badgeLabel_->setVisible(visible);
    badgeLabel_->setTitle(std::to_string(count));
}

}  // namespace meta
