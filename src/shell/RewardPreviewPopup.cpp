/*
 * Fills a reward bubble and places it above a point. Its children are looked up at construction,
 * so the setters can be called in any order after that.
 */
#include "shell/RewardPreviewPopup.h"

#include <string>

#include "ui/Image.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/TextField.h"

namespace shell {

void RewardPreviewPopup::onConstruct() {
    icon_ = child<ui::Loader>("rewardIcon");
    text_ = child<ui::TextField>("rewardText");
    items_ = child<ui::List>("items");
    arrow_ = child<ui::Image>("arrow");
}

void RewardPreviewPopup::SetPreviewItems(const std::vector<data::ItemInfo>& items) {
    // Old rows go first, so a second call replaces the list instead of adding to it.
    items_->removeChildren(true);
    for (const auto& item : items) {
        auto* row = dynamic_cast<ui::Component*>(items_->addItemFromPool(kRowUrl));
        if (!row)
            continue;  // logged by the list
        if (auto* icon = row->find<ui::Loader>(kRowIcon))
            icon->setUrl(item.url);
        if (auto* count = row->find<ui::TextField>(kRowCount))
            count->setText(std::to_string(item.num));
    }
}

void RewardPreviewPopup::SetPreviewIcon(const std::string& url) {
    icon_->setUrl(url);
}

void RewardPreviewPopup::SetPreviewText(const std::string& text) {
    text_->setText(text);
}

void RewardPreviewPopup::PlaceAbovePoint(float x, float y) {
    const float w = width();
    // Without a root the popup's own width stands in, which always puts left at 0.
    const float rootWidth = ui::installedRoot() ? ui::installedRoot()->width() : w;
    float left = x - 0.5f * w;
    if (left < 0)
        left = 0;
    else if (left + w > rootWidth)
        left = rootWidth - w;
    setPosition(left, y - height());
    // Converted after the move, since the local x depends on the popup's position. With w 300, a
    // root 720 wide and x 650, left goes from 500 to 420 and the arrow of an unscaled popup to
    // 230.
    arrow_->setX(rootToLocal({x, y}).x);
}

void RewardPreviewPopup::onDispose() {
    items_->removeChildren(true);
    ui::Component::onDispose();
}

}  // namespace shell
