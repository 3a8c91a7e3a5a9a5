#pragma once
// SkinExchangeWindow: the block skins, bought with skin points or by a
// rewarded ad, and the skin in use (content ui://Main/SkinExchange).
//
// Every row of the skin table is one ExchangeItemComponent; the list is
// rebuilt from the table and the game model at every OpenExchange. A tap on
// an owned skin puts it in use; a tap on a locked one does nothing. A buy
// button pays the skin's price in points or shows an ad, as its buy kind
// says; a press whose kind is not the skin's is ignored. A bought skin is
// owned but not put in use. The points at the top open the skin-points
// information. The home page creates the window once and disposes it with
// itself, the information window with it; an ad answering after the window
// went unlocks nothing.

#include <map>
#include <memory>

#include "arch/Connection.h"
#include "data/Enums.h"
#include "meta/SkinExchangeEntry.h"
#include "shell/PopupWindow.h"

namespace data {
class GameModel;
}

namespace ui {
class Button;
class List;
class Loader;
class TextField;
}  // namespace ui

namespace meta {

class ExchangeItemComponent;
class SkinPointsInfoWindow;
class SkinExchangeWindow;

// One purchase by ad: what its answer unlocks. Reached only through the
// window's weakly held ad callback, so the window is alive when it runs.
class SkinAdPurchase {
public:
    SkinAdPurchase(data::GameModel& model, int skinId, SkinExchangeWindow& window)
        : model_(model), skinId_(skinId), window_(window) {}
    // With a reward: the skin becomes owned (saved) and the items redraw.
    void OnAdResult(bool rewarded);

private:
    data::GameModel& model_;
    int skinId_;
    SkinExchangeWindow& window_;
};

class SkinExchangeWindow : public shell::PopupWindow {
public:
    static constexpr const char* kContentUrl = "ui://Main/SkinExchange";

    // Shows the window and builds the list.
    void OpenExchange();
    void BuildList();
    void RefreshItems();
    // The list's item-click handler.
    void SelectSkin(ui::Object& clicked);
    // Every item's buy handler.
    void BuySkin(data::SkinBuyKind kind, int skinId);
    void ShowPointsInfo();

    // The entry of `skinId` from the last build; nullptr when none.
    SkinExchangeEntry* entry(int skinId);
    SkinPointsInfoWindow* infoWindow() const { return infoWindow_.get(); }

protected:
    void onInit() override;
    void onDispose() override;

private:
    data::GameModel& model() const;
    int currentSkin() const;
    void showPoints();

    std::map<int, SkinExchangeEntry> entries_;
    std::shared_ptr<SkinPointsInfoWindow> infoWindow_;
    ui::TextField* pointsText_ = nullptr;  // "body/points"
    ui::Loader* pointsIcon_ = nullptr;     // "body/pointsIcon"
    ui::List* itemList_ = nullptr;         // "body/list"
    ui::Button* closeButton_ = nullptr;    // "body/close"
    arch::Lifetime itemLinks_;  // the items' onBuy of the last build; last
};

}  // namespace meta
