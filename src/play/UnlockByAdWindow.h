#pragma once
// UnlockByAdWindow: offers something for a rewarded ad (a revive, or the
// hold slot) and answers with one bool.
//
// A modal full-screen PopupWindow: its panel grows in from its centre (see
// RewardOfferWindow for its buttons and its one answer per showing). Unlike
// the item offer, an ad that did not pay closes the window with false. The
// owner creates it once, sets onResult then and keeps it.

#include "play/RewardOfferWindow.h"
#include "shell/PopupWindow.h"
#include "shell/WindowCallback.h"

namespace play {

enum class AdUnlockKind { UnlockHold = 0, Revive = 1 };

class UnlockByAdWindow : public RewardOfferWindow<shell::PopupWindow> {
public:
    static constexpr const char* kUrl = "ui://Main/UnlockByAdWindow";

    UnlockByAdWindow() : RewardOfferWindow(kUrl, "kind", true) {}

    // Set once by the owner, with its lifetime.
    shell::WindowCallback<bool> onResult;

    // Shows the offer of `kind`; shareMode 1 shows the share layout. Showing
    // already: nothing changes.
    void show(AdUnlockKind kind, int shareMode) { showOffer(static_cast<int>(kind), shareMode); }

protected:
    void onInit() override;
    void deliver(bool granted) override;
};

}  // namespace play
