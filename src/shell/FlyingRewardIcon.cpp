/*
 * Finds the icon, count and shine children once, when the component is constructed, and lets the
 * setters write straight to them.
 */
#include "shell/FlyingRewardIcon.h"

#include <string>

#include "ui/Factory.h"
#include "ui/Image.h"
#include "ui/Loader.h"
#include "ui/TextField.h"

namespace shell {

std::shared_ptr<FlyingRewardIcon> FlyingRewardIcon::Create() {
    // The cast also gives nullptr when the object built for the URL is of another class.
    return std::dynamic_pointer_cast<FlyingRewardIcon>(ui::createObject(kUrl));
}

void FlyingRewardIcon::onConstruct() {
    icon_ = child<ui::Loader>("icon");
    countText_ = child<ui::TextField>("amount");
    singleImage_ = child<ui::Image>("shine");
}

engine::Vec2 FlyingRewardIcon::SetIcon(const std::string& url) {
    // Set first, so that the size returned is read with the new picture's URL in place.
    icon_->setUrl(url);
    return icon_->size();
}

void FlyingRewardIcon::SetCount(int n) {
    countText_->setText(std::to_string(n));
}

void FlyingRewardIcon::SetSingle(bool single) {
    singleImage_->setVisible(single);
}

engine::Vec2 FlyingRewardIcon::GetIconSize() const {
    return icon_->size();
}

}  // namespace shell
