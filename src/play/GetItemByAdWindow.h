#pragma once
// GetItemByAdWindow: offers one unit of an item (Rotate, Swap or SuperShape)
// for a rewarded ad.
//
// A modal full-screen FadeWindow with panel sounds (see RewardOfferWindow
// for its buttons and its one answer per showing). An ad that did not pay
// leaves the window open for another try. The owner creates it once, sets
// onResult then and keeps it.

#include "play/RewardOfferWindow.h"
#include "shell/FadeWindow.h"
#include "shell/WindowCallback.h"

namespace play {

class GetItemByAdWindow : public RewardOfferWindow<shell::FadeWindow> {
public:
    static constexpr const char* kUrl = "ui://Main/GetItemByAdWindow";

    GetItemByAdWindow();

    // (granted, item kind), after the window has hidden. Set once by the
    // owner, with its lifetime.
    shell::WindowCallback<bool, int> onResult;

    // Shows the offer of item `itemKind` (0 Rotate, 1 Swap, 2 SuperShape);
    // shareMode 1 shows the share layout instead of the watch one. Showing
    // already: nothing changes.
    void show(int itemKind, int shareMode);
    int itemKind() const { return itemKind_; }

protected:
    void onInit() override;
    void deliver(bool granted) override;

private:
    int itemKind_ = 0;
};

}  // namespace play
