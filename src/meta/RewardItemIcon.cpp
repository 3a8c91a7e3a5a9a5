/*
 * Wraps a picture loader and a count label, with a one-shot transition that can hand control on to
 * a callback.
 */
#include "meta/RewardItemIcon.h"

#include "data/MessageFormat.h"
#include "meta/internal/Packages.h"
#include "ui/Factory.h"
#include "ui/Image.h"
#include "ui/Loader.h"
#include "ui/TextField.h"
#include "ui/Transition.h"

namespace meta {

std::shared_ptr<RewardItemIcon> RewardItemIcon::Create() {
    return std::dynamic_pointer_cast<RewardItemIcon>(ui::createObject(kUrl));
}

void RewardItemIcon::onConstruct() {
    iconLoader_ = child<ui::Loader>("icon");
    countText_ = child<ui::TextField>("count");
    image_ = child<ui::Image>("image");
    // Follows the lookup of countText_, which it writes; a fresh icon starts with its label
    // hidden.
    SetCount(0);
}

void RewardItemIcon::SetIcon(const std::string& url) {
    iconLoader_->setUrl(url);
}

const std::string& RewardItemIcon::GetIcon() const {
    return iconLoader_->url();
}

void RewardItemIcon::SetCount(int n) {
    count_ = n;
    countText_->setText(data::FormatMessage(internal::kCountFormat, n));
    countText_->setVisible(count_ > 0);
}

// Leaves count_ alone; the next SetCount decides the visibility again.
void RewardItemIcon::ShowCount(bool visible) {
    countText_->setVisible(visible);
}

engine::Vec2 RewardItemIcon::GetIconSize() const {
    return iconLoader_->size();
}

void RewardItemIcon::PlayThen(std::function<void()> action) {
    if (ui::Transition* t = transition(kPlayTransition)) {
        t->playOnce(std::move(action));
        return;
    }
    // Without the transition the action runs at once, inside this call, so the caller's next step
    // is not lost.
    if (action)
        action();
}

}  // namespace meta
