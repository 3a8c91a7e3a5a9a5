#include "play/UnlockByAdWindow.h"

#include "engine/Log.h"
#include "play/internal/RewardedOffer.h"
#include "play/internal/Texts.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Factory.h"

namespace play {

void UnlockByAdWindow::show(AdUnlockKind kind, int shareMode) {
    if (isShowing())
        return;
    ui::Window::show();
    if (!isShowing() || !contentPane())
        return;
    answer_.begin();
    kind_->setSelectedIndex(static_cast<int>(kind));
    shareMode_->setSelectedIndex(shareMode);
}

void UnlockByAdWindow::onInit() {
    setContentPane(ui::createObject(kUrl));
    PopupWindow::onInit();
    makeFullScreen();
    setModal(true);
    ui::Component* pane = contentPane();
    if (!pane) {
        engine::logError("play", kUrl, " could not be built");
        return;
    }
    close_ = pane->child<ui::Button>("body/closeButton");
    watch_ = pane->child<ui::Button>("body/watchButton");
    share_ = pane->child<ui::Button>("body/shareButton");
    kind_ = pane->controller("kind");
    shareMode_ = pane->controller("share");
    if (!kind_ || !shareMode_)
        throw ui::MissingChildError(std::string(kUrl) + ": controllers 'kind' and 'share'");
    internal::setMessage(*pane, "body/reviveTitle", "revive_title");
    internal::setMessage(*pane, "body/reviveText", "revive_text");
    internal::setMessage(*pane, "body/holdTitle", "unlock_hold_title");
    internal::setMessage(*pane, "body/holdText", "item_unlock_text");
    internal::setMessage(*pane, "body/watchButton", "button_watch");
    internal::setMessage(*pane, "body/shareButton", "button_share");
    close_->onClick(lifetime(), [this] { answer(false); });
    watch_->onClick(lifetime(), [this] { watch(); });
    share_->onClick(lifetime(), [this] { answer(true); });
}

void UnlockByAdWindow::onHide() {
    PopupWindow::onHide();
    if (auto granted = answer_.take(); granted && onResult)
        onResult(*granted);
}

void UnlockByAdWindow::watch() {
    if (!isShowing() || answer_.isGiven())
        return;
    internal::showRewardedFor(*this, [this, showing = answer_.showing()](bool paid) {
        if (showing == answer_.showing())
            answer(paid);
    });
}

void UnlockByAdWindow::answer(bool granted) {
    if (answer_.give(*this, granted))
        hide();
}

}  // namespace play
