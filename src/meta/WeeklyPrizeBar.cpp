/*
 * Binds the week's prize stages to a row of chests, shows the points on a bar and previews a
 * chest's contents on a tap. FillPrizes fills stages_, which ShowPrizePopup later reads by the
 * tapped chest's index, together with claimedStage and shownPoints_. PreviewItems turns the stage
 * into the item list for a popup that is reused between taps.
 */
#include "meta/WeeklyPrizeBar.h"

#include <string>

#include "data/MessageFormat.h"
#include "data/tables/ItemTable.h"
#include "data/tables/WeeklyPrizeTable.h"
#include "engine/Log.h"
#include "shell/RewardPreviewPopup.h"
#include "ui/Button.h"
#include "ui/Factory.h"
#include "ui/Image.h"
#include "ui/ProgressBar.h"
#include "ui/Root.h"

namespace meta {

void WeeklyPrizeBar::onConstruct() {
    progressBar_ = child<ui::ProgressBar>("progress");
    pointsIcon_ = child<ui::Image>("progress/pointsIcon");
    for (int i = 0; i < kChests; ++i) {
        ui::Button* chest = child<ui::Button>("chest" + std::to_string(i + 1));
        chests_[static_cast<std::size_t>(i)] = chest;
        // The index is captured by value, so each chest keeps its own number after the loop has
        // moved on.
        chest->onClick(lifetime(), [this, i] { ShowPrizePopup(i); });
    }
    progressBar_->setMin(0);
    progressBar_->setMax(data::WeeklyPrizeTable::kWeekTopPoints);
    progressBar_->setValue(0);
}

void WeeklyPrizeBar::FillPrizes(const std::vector<data::WeeklyPrizeDetail>& details, int points) {
    // Every chest is cleared first, so a shorter list or an unknown item cannot leave a stage from
    // the previous fill behind.
    for (int i = 0; i < kChests; ++i) {
        stages_[static_cast<std::size_t>(i)].reset();
        chests_[static_cast<std::size_t>(i)]->setIcon({});
    }
    const auto& items = data::ItemTable::Instance();
    for (std::size_t i = 0; i < details.size() && i < kChests; ++i) {
        const data::ItemData* item = items.GetById(details[i].itemId);
        // Skipping does not shift later stages: if the second of three items is unknown, chests 0
        // and 2 are bound and chest 1 stays empty.
        if (!item)
            continue;
        chests_[i]->setIcon(item->url);
        stages_[i] = details[i];
    }
    SetPoints(points);
}

void WeeklyPrizeBar::SetPoints(int points) {
    // The target is stored at once while the bar is still moving, so a preview opened during the
    // tween already shows the new total.
    shownPoints_ = points;
    progressBar_->tweenValue(points, kPointsTweenSec);
}

std::vector<data::ItemInfo> WeeklyPrizeBar::PreviewItems(const data::WeeklyPrizeDetail& stage) {
    const auto& items = data::ItemTable::Instance();
    const data::ItemData* item = items.GetById(stage.itemId);
    if (!item)
        return {};
    auto info = [](const data::ItemData& row, int num) {
        data::ItemInfo i;
        i.id = row.id;
        i.name = row.name;
        i.url = row.url;
        i.num = num;
        return i;
    };
    if (item->itemKind != data::ItemKind::Package)
        return {info(*item, stage.num)};
    std::vector<data::ItemInfo> out;
    for (std::size_t j = 0; j < item->itemIds.size(); ++j) {
        // A content the table lacks has nothing to show.
        if (const data::ItemData* content = items.GetById(item->itemIds[j]))
            out.push_back(info(*content, item->CountAt(j) * stage.num));
    }
    return out;
}

void WeeklyPrizeBar::ShowPrizePopup(int index) {
    const auto& stage = stages_[static_cast<std::size_t>(index)];
    // Stages up to and including claimedStage count as granted: with 2 granted, stage 2 stays
    // closed and stage 3 opens.
    if (!stage || stage->idx <= claimedStage)
        return;  // unbound, or granted: nothing to preview
    ui::Root* root = ui::installedRoot();
    if (!root)
        return;
    if (!previewPopup_) {
        previewPopup_ = std::dynamic_pointer_cast<shell::RewardPreviewPopup>(
            ui::createObject(shell::RewardPreviewPopup::kUrl));
        if (!previewPopup_) {
            engine::logError("tasks", shell::RewardPreviewPopup::kUrl, " cannot be built");
            return;
        }
    }
    previewPopup_->SetPreviewItems(PreviewItems(*stage));
    previewPopup_->SetPreviewIcon(kPointsIconUrl);
    // The popup is reused, so the line from the last preview is emptied before it is shown; the
    // new one follows after placement.
    previewPopup_->SetPreviewText({});
    root->showPopup(*previewPopup_);
    const ui::Button& chest = *chests_[static_cast<std::size_t>(index)];
    const engine::Vec2 corner = chest.localToRoot({0, 0});
    // Half the width moves the point from the chest's left edge to its middle: a corner at x 100
    // with width 60 gives 130.
    previewPopup_->PlaceAbovePoint(corner.x + chest.width() * 0.5f, corner.y);
    previewPopup_->SetPreviewText(data::FormatMessage(kProgressFormat, shownPoints_, stage->point));
}

void WeeklyPrizeBar::onDispose() {
    if (previewPopup_) {
        // The popup is shown on the root, not inside the bar, so it has to be taken down here
        // explicitly.
        previewPopup_->removeFromParent();
        previewPopup_->dispose();
        previewPopup_.reset();
    }
    ui::Component::onDispose();
}

}  // namespace meta
