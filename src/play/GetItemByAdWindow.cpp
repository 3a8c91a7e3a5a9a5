/*
 * Offers one item for an ad and reports the answer together with the item's kind. show() stores
 * the kind and deliver() hands it to onResult, so one window serves all the items.
 */
#include "play/GetItemByAdWindow.h"

#include <array>
#include <string>

#include "data/MessageFormat.h"
#include "shell/WindowContent.h"
#include "ui/TextField.h"

namespace play {

namespace {

// The item names, by item kind.
constexpr std::array<const char*, 3> kItemNames = {"item_rotate", "item_swap",
                                                   "item_super_shape"};

}  // namespace

GetItemByAdWindow::GetItemByAdWindow() : RewardOfferWindow(kUrl, "item", false) {
    playSounds = true;
}

void GetItemByAdWindow::show(int itemKind, int shareMode) {
    if (!showOffer(itemKind, shareMode))
        return;
    // Stored only after showOffer accepts, so a refused call cannot change the kind being
    // answered.
    itemKind_ = itemKind;
    // A kind outside 0 to 2 still shows the offer, with an empty name.
    const bool known = itemKind >= 0 && itemKind < static_cast<int>(kItemNames.size());
    const std::string name = known ? shell::message(kItemNames[std::size_t(itemKind)]) : "";
    contentPane()->child<ui::TextField>("body/text")->setText(
        data::FormatMessage(shell::message("item_get_text"), name));
}

void GetItemByAdWindow::onInit() {
    RewardOfferWindow::onInit();
    shell::setMessageTexts(*contentPane(), {{"body/title", "item_get_title"}});
}

void GetItemByAdWindow::deliver(bool granted) {
    onResult(granted, itemKind_);
}

}  // namespace play
