/*
 * Shows one exchange entry and reports presses on its buy buttons together with the bound skin id.
 * SetEntry can be called again to rebind the item, because it rewrites each page, the picture and
 * the price. It needs the controllers and buttons that onConstruct looks up.
 */
#include "meta/ExchangeItemComponent.h"

#include "data/GameModel.h"
#include "data/MessageFormat.h"
#include "data/TileDropGame.h"
#include "meta/SkinExchangeEntry.h"
#include "meta/internal/Packages.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/TextField.h"

namespace meta {

arch::Connection ExchangeItemComponent::onBuy(BuyHandler handler) {
    return buy_.connect(std::move(handler));
}

void ExchangeItemComponent::onConstruct() {
    lockController_ = &requireController("lock");
    selectController_ = &requireController("select");
    buyKindController_ = &requireController("buyKind");
    pointsButton_ = child<ui::Button>("buy/points");
    adButton_ = child<ui::Button>("buy/ad");
    data::GameModel& m = data::TileDropGame::Instance().gameModel();
    // These captions do not depend on the entry, so they are set once here and SetEntry leaves
    // them alone.
    child<ui::TextField>("inUse")->setText(m.GetMessage("button_in_use"));
    child<ui::TextField>("owned/use")->setText(m.GetMessage("button_use"));
    adButton_->setTitle(m.GetMessage("button_unlock"));

    clicks_.add(pointsButton_->onClick([this](ui::InputEvent& e) { OnPointsClicked(e); }));
    clicks_.add(adButton_->onClick([this](ui::InputEvent& e) { OnAdClicked(e); }));
}

void ExchangeItemComponent::onDispose() {
    // Once the handlers are dropped, an emit reaches nobody. Releasing the click connections next
    // keeps the buttons from calling back through the captured pointer.
    buy_.disconnectAll();
    clicks_.reset();
    ui::Label::onDispose();
}

void ExchangeItemComponent::SetEntry(const SkinExchangeEntry& entry, int currentSkin) {
    skinId_ = entry.id;
    SetLocked(entry.locked);
    // With skin 7 in use, entry 7 shows page 1 and all others page 0.
    SetSelected(currentSkin == entry.id);
    setIcon(entry.res);
    buyKindController_->setSelectedIndex(static_cast<int>(entry.buyKind));
    // The price is written for every buy kind, even when the page shown does not offer this
    // button.
    pointsButton_->setTitle(data::FormatMessage(kPriceFormat, entry.price));
}

void ExchangeItemComponent::SetLocked(bool locked) {
    locked_ = locked;
    lockController_->setSelectedIndex(locked ? 1 : 0);
}

void ExchangeItemComponent::SetSelected(bool selected) {
    selected_ = selected;
    selectController_->setSelectedIndex(selected ? 1 : 0);
}

void ExchangeItemComponent::OnPointsClicked(ui::InputEvent& e) {
    e.stopPropagation();
    buy_.emit(data::SkinBuyKind::Points, skinId_);
}

void ExchangeItemComponent::OnAdClicked(ui::InputEvent& e) {
    e.stopPropagation();
    buy_.emit(data::SkinBuyKind::Ad, skinId_);
}

}  // namespace meta
