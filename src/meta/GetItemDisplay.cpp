/*
 * Hands the icon operations to one RewardItemIcon child, whose pointer is null until onConstruct
 * has run, so no other method may be called before it.
 */
#include "meta/GetItemDisplay.h"

#include "meta/RewardItemIcon.h"

namespace meta {

void GetItemDisplay::onConstruct() {
    icon_ = child<RewardItemIcon>("icon");
}

void GetItemDisplay::SetIcon(const std::string& url) {
    icon_->SetIcon(url);
}

const std::string& GetItemDisplay::GetIcon() const {
    return icon_->GetIcon();
}

void GetItemDisplay::SetCount(int n) {
    icon_->SetCount(n);
    icon_->setVisible(n > 0);
}

int GetItemDisplay::GetCount() const {
    return icon_->GetCount();
}

void GetItemDisplay::PlayThen(std::function<void()> action) {
    icon_->PlayThen(std::move(action));
}

std::shared_ptr<RewardItemIcon> GetItemDisplay::MakeFlyingCopy() const {
    auto copy = RewardItemIcon::Create();
    if (!copy)
        return nullptr;
    // Set on the copy itself, so the hiding rule in SetCount does not touch the copy.
    copy->SetCount(0);
    copy->SetIcon(icon_->GetIcon());
    copy->setPosition(icon_->position());
    return copy;
}

}  // namespace meta
