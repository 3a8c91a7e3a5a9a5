#pragma once
// DesktopAdPresenter: the desktop placeholder ads, drawn with the UI toolkit.
//
// Full-screen cards (interstitial, app-open, rewarded) show as modal windows
// over everything; banners as strips along the bottom of the screen. Looks
// come from the UI package "Ads"; texts from the message lookup given at
// construction (the game passes its message table).
//
// One card at a time: presenting a card while one is up refuses the second
// one, which closes at once without reward. A rewarded card grants only
// after its countdown has run for `rewardSeconds` of game time once the
// player chose to watch; skipping closes it with no reward.
//
// Lifetime: the windows are owned by the UI root while shown; the presenter
// only watches them. A card taken down by anything but its own buttons
// (the presenter's destruction, the root going away) is aborted: its
// countdown stops and neither of its callbacks runs. Needs an installed
// ui::Root; without one it behaves as ImmediatePresenter.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/AdPresenter.h"

namespace ui {
class Window;
}

namespace sdk {

class DesktopAdPresenter final : public AdPresenter {
public:
    // Message id ("ad_label", "button_close", ...) to the text shown.
    using MessageLookup = std::function<std::string(const std::string& id)>;
    static constexpr int kDefaultRewardSeconds = 5;
    // Names of the windows on the root (tests find them by these).
    static constexpr const char* kCardName = "adCard";
    static constexpr const char* kBannerNamePrefix = "adBanner";

    explicit DesktopAdPresenter(MessageLookup messages, int rewardSeconds = kDefaultRewardSeconds);
    // Takes down the card and banners it shows, without calling back.
    ~DesktopAdPresenter() override;
    DesktopAdPresenter(const DesktopAdPresenter&) = delete;
    DesktopAdPresenter& operator=(const DesktopAdPresenter&) = delete;

    void presentCard(PlaceholderCard card, std::function<void()> onEarned,
                     std::function<void()> onClosed) override;
    void showBanner(int bannerId, AdSize size) override;
    void hideBanner(int bannerId) override;

    bool isCardShowing() const;
    // The card on screen, or nullptr.
    ui::Window* card() const;
    int bannersShowing() const;

private:
    MessageLookup messages_;
    int rewardSeconds_;
    ImmediatePresenter fallback_;
    std::weak_ptr<ui::Window> card_;
    std::map<int, std::weak_ptr<ui::Window>> banners_;
};

}  // namespace sdk
