#pragma once
// ExchangeItemComponent: one skin of the exchange list
// (ui://Main/ExchangeItemComponent): its picture, whether it is locked and
// in use, and the one buy button its buy kind offers.
//
// A buy button raises onBuy with its kind and the skin and stops the click
// there, so the list does not also take it as a tap on the item. Which
// button shows is the package's: the buy-kind page offers only the points
// button for Points and only the ad button for Ad. The window enables the
// points button; the item never checks a pressed kind. Disposing the item
// drops its onBuy handlers.

#include <functional>

#include "arch/Connection.h"
#include "arch/Signal.h"
#include "data/Enums.h"
#include "ui/Label.h"

namespace ui {
class Button;
class Controller;
}  // namespace ui

namespace meta {

struct SkinExchangeEntry;

class ExchangeItemComponent : public ui::Label {
public:
    static constexpr const char* kUrl = "ui://Main/ExchangeItemComponent";
    static constexpr const char* kPriceFormat = "{0}";

    using BuyHandler = std::function<void(data::SkinBuyKind kind, int skinId)>;
    [[nodiscard]] arch::Connection onBuy(BuyHandler handler);

    void onConstruct() override;

    // Binds the skin: lock and selection pages, picture, buy-kind page and
    // the price on the points button.
    void SetEntry(const SkinExchangeEntry& entry, int currentSkin);
    void SetLocked(bool locked);
    void SetSelected(bool selected);

    int skinId() const { return skinId_; }
    bool isLocked() const { return locked_; }
    bool isSelected() const { return selected_; }
    ui::Button& pointsButton() const { return *pointsButton_; }
    ui::Button& adButton() const { return *adButton_; }

protected:
    void onDispose() override;

private:
    void OnPointsClicked(ui::InputEvent& e);
    void OnAdClicked(ui::InputEvent& e);

    int skinId_ = 0;
    bool locked_ = false;
    bool selected_ = false;
    arch::Signal<data::SkinBuyKind, int> buy_;
    ui::Controller* lockController_ = nullptr;     // "lock": 0 owned, 1 locked
    ui::Controller* selectController_ = nullptr;   // "select": 0 no, 1 in use
    ui::Controller* buyKindController_ = nullptr;  // "buyKind": SkinBuyKind
    ui::Button* pointsButton_ = nullptr;           // "buy/points"
    ui::Button* adButton_ = nullptr;               // "buy/ad"
    arch::Lifetime clicks_;  // last
};

}  // namespace meta
