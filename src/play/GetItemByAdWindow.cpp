#include "play/GetItemByAdWindow.h"

#include <array>

#include "engine/Log.h"
#include "play/internal/RewardedOffer.h"
#include "play/internal/Texts.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Factory.h"

namespace play {

namespace {

// The item names, by item kind.
constexpr std::array<const char*, 3> kItemNames = {"item_rotate", "item_swap",
                                                   "item_super_shape"};

}  // namespace

void GetItemByAdWindow::show(int itemKind, int shareMode) {
    if (isShowing())
        return;
    ui::Window::show();
    if (!isShowing() || !contentPane())
        return;
    answer_.begin();
    shareMode_->setSelectedIndex(shareMode);
    item_->setSelectedIndex(itemKind);
    itemKind_ = itemKind;
    const bool known = itemKind >= 0 && itemKind < static_cast<int>(kItemNames.size());
    const std::string name = known ? internal::message(kItemNames[std::size_t(itemKind)]) : "";
    internal::setText(*contentPane(), "body/text",
                      internal::fillValue(internal::message("item_get_text"), name));
}

void GetItemByAdWindow::onInit() {
    setContentPane(ui::createObject(kUrl));
    FadeWindow::onInit();
    makeFullScreen();
    setModal(true);
    playSounds = true;
    ui::Component* pane = contentPane();
    if (!pane) {
        engine::logError("play", kUrl, " could not be built");
        return;
    }
    close_ = pane->child<ui::Button>("body/closeButton");
    watch_ = pane->child<ui::Button>("body/watchButton");
    share_ = pane->child<ui::Button>("body/shareButton");
    shareMode_ = pane->controller("share");
    item_ = pane->controller("item");
    if (!shareMode_ || !item_)
        throw ui::MissingChildError(std::string(kUrl) + ": controllers 'share' and 'item'");
    internal::setMessage(*pane, "body/title", "item_get_title");
    internal::setMessage(*pane, "body/watchButton", "button_watch");
    internal::setMessage(*pane, "body/shareButton", "button_share");
    close_->onClick(lifetime(), [this] { answer(false); });
    watch_->onClick(lifetime(), [this] { watch(); });
    share_->onClick(lifetime(), [this] { answer(true); });
}

void GetItemByAdWindow::onHide() {
    FadeWindow::onHide();
    if (auto granted = answer_.take(); granted && onResult)
        onResult(*granted, itemKind_);
}

void GetItemByAdWindow::watch() {
    if (!isShowing() || answer_.isGiven())
        return;
    internal::showRewardedFor(*this, [this, showing = answer_.showing()](bool paid) {
        if (paid && showing == answer_.showing())
            answer(true);
    });
}

void GetItemByAdWindow::answer(bool granted) {
    if (answer_.give(*this, granted))
        hide();
}

}  // namespace play
