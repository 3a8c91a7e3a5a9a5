/*
 * Shows one item and gives it to the game model when a button is tapped. The optional item_ links
 * the two steps: ShowItem fills it only for an id the table knows, and OnConfirm empties it as it
 * grants, so an empty item_ makes a tap do nothing.
 */
#include "meta/ItemRewardPopup.h"

#include <vector>

#include "data/GameModel.h"
#include "data/MessageFormat.h"
#include "data/TileDropGame.h"
#include "data/tables/ItemTable.h"
#include "meta/internal/Packages.h"
#include "ui/Button.h"
#include "ui/Loader.h"
#include "ui/TextField.h"

namespace meta {

void ItemRewardPopup::onInit() {
    ui::Component& content = internal::setFullScreenContent(*this, kContentUrl);
    shell::FadeWindow::onInit();
    playSounds = true;
    pictureLoader_ = content.child<ui::Loader>("body/picture");
    countText_ = content.child<ui::TextField>("body/count");
    data::GameModel& m = data::TileDropGame::Instance().gameModel();
    content.child<ui::TextField>("body/title")->setText(m.GetMessage("reward_title"));
    for (const char* name : {"body/claim", "body/claimDouble"}) {
        auto* button = content.child<ui::Button>(name);
        button->setTitle(m.GetMessage("button_claim"));
        button->onClick(lifetime(), [this] { OnConfirm(); });
    }
}

void ItemRewardPopup::ShowItem(const data::ItemInfo& item) {
    // Comes before the texts are set, because the child pointers used below stay null until onInit
    // has run.
    show();
    const data::ItemData* row = data::ItemTable::Instance().GetById(item.id);
    if (!row) {
        // Nothing to hand out: forget what an earlier showing kept.
        item_.reset();
        countText_->setText({});
        pictureLoader_->setUrl({});
        return;
    }
    countText_->setText(data::FormatMessage(internal::kCountFormat, item.num));
    pictureLoader_->setUrl(row->url);
    item_ = item;
}

void ItemRewardPopup::OnConfirm() {
    if (!item_)
        return;
    std::vector<data::ItemInfo> grant;
    // The row is looked up again for the id and picture, while the count comes from the shown
    // item. If the row is missing, the grant list stays empty and the window still closes.
    if (const data::ItemData* row = data::ItemTable::Instance().GetById(item_->id)) {
        data::ItemInfo info;
        info.id = row->id;
        info.num = item_->num;
        info.url = row->url;
        grant.push_back(info);
    }
    // Granted once: a second tap while the window fades grants nothing more.
    item_.reset();
    data::TileDropGame::Instance().gameModel().GrantItems(grant);
    hide();
}

}  // namespace meta
