#pragma once
// AdPresenter: what the desktop ads client shows in place of real ads.

#include <functional>

#include "sdk/AdsSdk.h"

namespace sdk {

enum class PlaceholderCard { Interstitial = 0, AppOpen = 1, Rewarded = 2 };

// The desktop ads client calls these on the main thread. A presenter that
// draws nothing (ImmediatePresenter) closes every card at once, so the game
// runs on without a window.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // Shows a full-screen card. `onEarned` (rewarded cards only) runs at most
    // once, before `onClosed`; `onClosed` runs once when the card goes.
    virtual void presentCard(PlaceholderCard card, std::function<void()> onEarned,
                             std::function<void()> onClosed) = 0;
    // Shows or hides the banner strip of one banner view (ids from 1).
    virtual void showBanner(int bannerId, AdSize size) = 0;
    virtual void hideBanner(int bannerId) = 0;
};

// Grants a rewarded card and closes every card at once; banners only log.
class ImmediatePresenter final : public AdPresenter {
public:
    void presentCard(PlaceholderCard card, std::function<void()> onEarned,
                     std::function<void()> onClosed) override;
    void showBanner(int bannerId, AdSize size) override;
    void hideBanner(int bannerId) override;
};

}  // namespace sdk
