/*
 * Shows the skin table against the player's owned skins and lets the player select or buy one.
 * BuildList copies each row into entries_, keyed by skin id, and hands the same entry to a list
 * item; later handlers find the entry by id, change it and let RefreshItems push the entries back
 * into the items. A points purchase finishes inside BuySkin, an ad purchase later in
 * SkinAdPurchase::OnAdResult, and both end alike: id in ownedSkins, entry unlocked, items redrawn.
 * The entries are only a copy, so ownership is also checked in the game model before a purchase.
 */
#include "meta/SkinExchangeWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/Currencies.h"
#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "data/tables/SkinExchangeTable.h"
#include "meta/ExchangeItemComponent.h"
#include "meta/SkinPointsInfoWindow.h"
#include "meta/internal/Packages.h"
#include "services/AnalyticsService.h"
#include "shell/RewardedOffer.h"
#include "ui/Button.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/TextField.h"

namespace meta {

void SkinAdPurchase::OnAdResult(bool rewarded) {
    if (!rewarded)
        return;
    model_.ownedSkins.edit().push_back(skinId_);
    model_.ownedSkins.notify();
    // The entry is looked up again by id instead of being held since the press, because a rebuild
    // of the list clears entries_ and would leave an older pointer dangling.
    if (SkinExchangeEntry* e = window_.entry(skinId_))
        e->locked = false;
    window_.RefreshItems();
}

data::GameModel& SkinExchangeWindow::model() const {
    return data::TileDropGame::Instance().gameModel();
}

int SkinExchangeWindow::currentSkin() const {
    // A stored id of 0 reads as skin 1, so the list has a current skin even then; other values
    // pass through unchanged.
    const int skin = model().skinId.get();
    return skin == 0 ? 1 : skin;
}

void SkinExchangeWindow::onInit() {
    ui::Component& content = internal::setFullScreenContent(*this, kContentUrl);
    shell::PopupWindow::onInit();

    pointsText_ = content.child<ui::TextField>("body/points");
    pointsIcon_ = content.child<ui::Loader>("body/pointsIcon");
    itemList_ = content.child<ui::List>("body/list");
    closeButton_ = content.child<ui::Button>("body/close");
    content.child<ui::TextField>("body/title")->setText(model().GetMessage("skins_title"));

    closeButton_->onClick(lifetime(), [this] { hide(); });
    pointsIcon_->onClick(lifetime(), [this] { ShowPointsInfo(); });
    pointsText_->onClick(lifetime(), [this] { ShowPointsInfo(); });
    lifetime().add(itemList_->onClickItem(
        [this](ui::Object& item, ui::InputEvent&) { SelectSkin(item); }));
}

void SkinExchangeWindow::onDispose() {
    itemLinks_.reset();
    if (infoWindow_) {
        infoWindow_->dispose();
        infoWindow_.reset();
    }
    shell::PopupWindow::onDispose();
}

void SkinExchangeWindow::OpenExchange() {
    // show() comes first because BuildList works through the child pointers that onInit fills in.
    show();
    BuildList();
}

SkinExchangeEntry* SkinExchangeWindow::entry(int skinId) {
    auto it = entries_.find(skinId);
    return it == entries_.end() ? nullptr : &it->second;
}

void SkinExchangeWindow::showPoints() {
    pointsText_->setText(std::to_string(model().skinPoints.get()));
}

void SkinExchangeWindow::BuildList() {
    showPoints();
    std::vector<const data::SkinExchangeData*> rows;
    for (const auto& row : data::SkinExchangeTable::Instance().All())
        rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->id < b->id; });
    const int current = currentSkin();
    const std::vector<int>& owned = model().ownedSkins.get();

    // The old buy links go before the items return to the pool: a pooled item can be handed out
    // again, and a link left on it would call BuySkin a second time for one press.
    itemLinks_.reset();
    itemList_->removeChildrenToPool();
    entries_.clear();
    for (const data::SkinExchangeData* row : rows) {
        SkinExchangeEntry e;
        e.id = row->id;
        e.locked = std::find(owned.begin(), owned.end(), row->id) == owned.end();
        e.res = row->res;
        e.price = row->price;
        e.buyKind = row->buyKind;
        auto* item = dynamic_cast<ExchangeItemComponent*>(
            itemList_->addItemFromPool(ExchangeItemComponent::kUrl));
        // A row skipped here gets no entry, so RefreshItems passes over it and BuySkin finds
        // nothing to sell.
        if (!item)
            continue;
        item->SetEntry(e, current);
        itemLinks_.add(item->onBuy([this](data::SkinBuyKind kind, int id) { BuySkin(kind, id); }));
        entries_[e.id] = e;
    }
    // The second pass sets each points button by the balance, which the loop above leaves to it.
    RefreshItems();
}

void SkinExchangeWindow::RefreshItems() {
    const int current = currentSkin();
    const int points = model().skinPoints.get();
    for (int i = 0; i < itemList_->numItems(); ++i) {
        auto* item = dynamic_cast<ExchangeItemComponent*>(itemList_->itemAt(i));
        const SkinExchangeEntry* e = item ? entry(item->skinId()) : nullptr;
        if (!e)
            continue;
        // A balance equal to the price is enough: with 100 points, a skin at 100 can be pressed
        // and one at 101 cannot.
        item->pointsButton().setEnabled(points >= e->price);
        item->SetEntry(*e, current);
    }
}

void SkinExchangeWindow::SelectSkin(ui::Object& clicked) {
    auto* item = dynamic_cast<ExchangeItemComponent*>(&clicked);
    if (!item || item->isLocked())
        return;
    model().skinId.set(item->skinId());
    RefreshItems();
}

void SkinExchangeWindow::BuySkin(data::SkinBuyKind kind, int skinId) {
    SkinExchangeEntry* e = entry(skinId);
    if (!e || !e->locked)
        return;
    const std::vector<int>& owned = model().ownedSkins.get();
    if (std::find(owned.begin(), owned.end(), skinId) != owned.end())
        return;
    // Only the skin's own way to pay: a points skin is never given for an ad.
    if (kind != e->buyKind)
        return;
    if (kind == data::SkinBuyKind::Ad) {
        // The ad answers after this call has returned, so the purchase is shared with the
        // callback, whose copy of the pointer keeps it alive until then.
        auto purchase = std::make_shared<SkinAdPurchase>(model(), skinId, *this);
        shell::RewardedOffer::Offer(*this,
                                    [purchase](bool rewarded) { purchase->OnAdResult(rewarded); });
        return;
    }
    data::GameModel& m = model();
    // The balance is read again at the press, whatever the button showed. With 120 points and a
    // price of 100 the player keeps 20; with 80 nothing changes.
    if (m.skinPoints.get() < e->price)
        return;
    m.skinPoints.set(m.skinPoints.get() - e->price);
    services::AnalyticsService::LogSpendCurrency(e->price, data::kSkinPointCurrency);
    m.ownedSkins.edit().push_back(skinId);
    m.ownedSkins.notify();
    e->locked = false;
    showPoints();
    RefreshItems();
}

void SkinExchangeWindow::ShowPointsInfo() {
    // Made at the first tap and reused for later ones; onDispose releases it.
    if (!infoWindow_)
        infoWindow_ = ui::make<SkinPointsInfoWindow>();
    infoWindow_->show();
}

}  // namespace meta
