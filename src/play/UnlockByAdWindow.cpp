/*
 * Adds its own texts to the shared reward offer and passes the answer on to onResult.
 */
#include "play/UnlockByAdWindow.h"

#include "shell/WindowContent.h"

namespace play {

void UnlockByAdWindow::onInit() {
    RewardOfferWindow::onInit();
    // The revive and hold texts are both set once here, so switching between the offers needs no
    // new text.
    shell::setMessageTexts(*contentPane(), {{"body/reviveTitle", "revive_title"},
                                               {"body/reviveText", "revive_text"},
                                               {"body/holdTitle", "unlock_hold_title"},
                                               {"body/holdText", "item_unlock_text"}});
}

void UnlockByAdWindow::deliver(bool granted) {
    onResult(granted);
}

}  // namespace play
