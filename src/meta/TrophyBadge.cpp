/*
 * Finds its picture and label children once in onConstruct; the setters and Icon() work through
 * those pointers, so the badge has to be constructed before they are called.
 */
#include "meta/TrophyBadge.h"

#include "meta/internal/RightToLeft.h"
#include "ui/Loader.h"
#include "ui/Settings.h"
#include "ui/TextField.h"

namespace meta {

void TrophyBadge::onConstruct() {
    icon_ = child<ui::Loader>("icon");
    label_ = child<ui::TextField>("label");
    if (ui::settings().rightToLeft)
        internal::mirrorChildren(*this);
}

void TrophyBadge::SetIcon(const std::string& url) {
    if (!url.empty())
        icon_->setUrl(url);
}

const std::string& TrophyBadge::Icon() const {
    return icon_->url();
}

void TrophyBadge::SetLabel(std::string text) {
    label_->setText(std::move(text));
}

}  // namespace meta
