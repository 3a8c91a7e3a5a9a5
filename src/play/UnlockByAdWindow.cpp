#include "play/UnlockByAdWindow.h"

#include "play/internal/Texts.h"

namespace play {

void UnlockByAdWindow::onInit() {
    RewardOfferWindow::onInit();
    ui::Component* pane = contentPane();
    if (!pane)
        return;
    internal::setMessage(*pane, "body/reviveTitle", "revive_title");
    internal::setMessage(*pane, "body/reviveText", "revive_text");
    internal::setMessage(*pane, "body/holdTitle", "unlock_hold_title");
    internal::setMessage(*pane, "body/holdText", "item_unlock_text");
}

void UnlockByAdWindow::deliver(bool granted) {
    if (onResult)
        onResult(granted);
}

}  // namespace play
