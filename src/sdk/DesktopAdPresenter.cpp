/*
 * Draws placeholder ads as UI windows: full-screen cards that end through their buttons, and
 * banner strips along the bottom edge. A card is built, bound to its content, given its callbacks
 * and only then shown; from there its buttons and a countdown drive it. A rewarded card moves from
 * the offer page through watching to earned, and closing it earlier gives no reward. The presenter
 * holds its windows weakly, so it checks that one is still alive and showing before counting on
 * it. Without an installed UI root, the show requests go to the fallback presenter.
 */
#include "sdk/DesktopAdPresenter.h"

#include <string_view>
#include <utility>

#include "engine/Log.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Factory.h"
#include "ui/Root.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"
#include "ui/Window.h"

namespace sdk {

namespace {

constexpr const char* kTag = "ads";
constexpr const char* kPackage = "Ads";
constexpr const char* kCountdownTimer = "countdown";

const char* componentFor(PlaceholderCard card) {
    switch (card) {
        case PlaceholderCard::Interstitial:
            return "Interstitial";
        case PlaceholderCard::AppOpen:
            return "AppOpen";
        case PlaceholderCard::Rewarded:
            return "Rewarded";
    }
    // Reached only by a value outside the enumerators, which a cast can produce.
    return "Interstitial";
}

// Fills the "{0}" of a message with a number of seconds.
std::string withSeconds(std::string pattern, int seconds) {
    constexpr std::string_view kSlot = "{0}";
    auto at = pattern.find(kSlot);
    // A pattern without the slot comes back unchanged, so a translation may leave the number out.
    if (at != std::string::npos)
        pattern.replace(at, kSlot.size(), std::to_string(seconds));
    return pattern;
}

// A full-screen placeholder card. Its buttons are the only way it ends with
// its callbacks; disposed any other way it calls neither.
class AdCardWindow final : public ui::Window {
public:
    AdCardWindow(PlaceholderCard kind, DesktopAdPresenter::MessageLookup messages,
                 int rewardSeconds)
        : kind_(kind), messages_(std::move(messages)), rewardSeconds_(rewardSeconds) {}

    // Called only after bind() succeeds; when it fails, the callbacks stay with presentCard, which
    // runs the close callback itself.
    void setCallbacks(std::function<void()> onEarned, std::function<void()> onClosed) {
        onEarned_ = std::move(onEarned);
        onClosed_ = std::move(onClosed);
    }

    // Takes the card's content and finds its parts; false when the package
    // lacks one (the card is then not shown).
    bool bind(std::shared_ptr<ui::Component> content) {
        // All required parts are looked up before the window is changed, so a false return leaves
        // no pane set and no handler attached.
        auto* badge = content->find<ui::Label>("body/badge");
        close_ = content->find<ui::Button>("body/close");
        if (!badge || !close_)
            return false;
        if (kind_ == PlaceholderCard::Rewarded) {
            watch_ = content->find<ui::Button>("body/watch");
            skip_ = content->find<ui::Button>("body/skip");
            status_ = content->find<ui::TextField>("body/status");
            // This controller holds the card's progress, and its pages must be named "offer",
            // "watching" and "earned" for the steps below to work.
            state_ = content->controller("state");
            if (!watch_ || !skip_ || !status_ || !state_)
                return false;
        }
        setName(DesktopAdPresenter::kCardName);
        content->setName("content");
        setModal(true);
        setContentPane(std::move(content));

        badge->setTitle(text("ad_label"));
        close_->setTitle(text("button_close"));
        close_->onClick(lifetime(), [this] { finish(); });
        if (kind_ == PlaceholderCard::Rewarded) {
            watch_->setTitle(text("button_watch"));
            skip_->setTitle(text("button_skip"));
            status_->setText(withSeconds(text("ad_reward_in"), rewardSeconds_));
            watch_->onClick(lifetime(), [this] { startWatching(); });
            skip_->onClick(lifetime(), [this] { finish(); });
        }
        return true;
    }

protected:
    void onInit() override { makeFullScreen(); }

private:
    // Without a lookup function the message id itself is shown.
    std::string text(const std::string& id) const { return messages_ ? messages_(id) : id; }

    void startWatching() {
        // Only the offer page starts a count, so a further click on the watch button cannot
        // restart it or earn twice.
        if (state_->selectedPage() != "offer")
            return;
        state_->setSelectedPage("watching");
        remaining_ = rewardSeconds_;
        // A reward time of zero or less pays out at once, with no timer started.
        if (remaining_ <= 0) {
            earn();
            return;
        }
        // Owned by the window: disposing the card stops the count.
        ui::timers().add(*this, kCountdownTimer, 1.0f, remaining_, [this] { tick(); });
    }

    void tick() {
        // With 3 seconds to wait, the ticks leave 2, 1 and 0: the first two refresh the text and
        // the third earns the reward.
        if (--remaining_ > 0) {
            status_->setText(withSeconds(text("ad_reward_in"), remaining_));
            return;
        }
        earn();
    }

    void earn() {
        state_->setSelectedPage("earned");
        status_->setText(text("ad_reward_earned"));
        // Emptying the member before the call means the reward callback can run at most once. The
        // card stays on its earned page until a button closes it.
        if (auto earned = std::exchange(onEarned_, nullptr))
            earned();
    }

    // Closes the card: the close callback runs once, after the card is gone.
    void finish() {
        // Close and skip both lead here, so a second click after the first is dropped.
        if (finished_)
            return;
        finished_ = true;
        // Leaving before the count ends forfeits the reward; after earn() this is already empty.
        onEarned_ = nullptr;
        // Taken into a local before dispose(), so the call below does not depend on a member of
        // the disposed window.
        auto closed = std::exchange(onClosed_, nullptr);
        dispose();
        if (closed)
            closed();
    }

    PlaceholderCard kind_;
    DesktopAdPresenter::MessageLookup messages_;
    int rewardSeconds_;
    // Seconds left to count, set when watching starts.
    int remaining_ = 0;
    bool finished_ = false;
    std::function<void()> onEarned_;
    std::function<void()> onClosed_;
    // Parts of the content pane, owned by the tree.
    ui::Button* close_ = nullptr;
    // This and the three pointers below are set only for a rewarded card; the methods that use
    // them are reached only from its watch button.
    ui::Button* watch_ = nullptr;
    ui::Button* skip_ = nullptr;
    ui::TextField* status_ = nullptr;
    ui::Controller* state_ = nullptr;
};

// A banner strip along the bottom edge of the screen.
class AdBannerWindow final : public ui::Window {
public:
    bool bind(std::shared_ptr<ui::Component> content, const std::string& label) {
        // The headline is optional: a banner without one still shows, just with no label.
        if (auto* headline = content->find<ui::TextField>("headline"))
            headline->setText(label);
        content->setName("content");
        setContentPane(std::move(content));
        return true;
    }

protected:
    // The strip must follow changes of the screen's size as well as its own, which onSizeChanged()
    // covers.
    void onInit() override {
        if (ui::Root* root = ui::installedRoot())
            lifetime().add(root->onSizeChanged([this] { placeAtBottom(); }));
    }
    void onSizeChanged() override { placeAtBottom(); }

private:
    void placeAtBottom() {
        // Centres the strip and rests it on the bottom edge: a 320x50 strip on a 1080x1920 root
        // goes to x 380, y 1870.
        if (ui::Root* root = ui::installedRoot())
            setPosition((root->width() - width()) * 0.5f, root->height() - height());
    }
};

}  // namespace

DesktopAdPresenter::DesktopAdPresenter(MessageLookup messages, int rewardSeconds)
    : messages_(std::move(messages)), rewardSeconds_(rewardSeconds) {}

DesktopAdPresenter::~DesktopAdPresenter() {
    // Disposed, not closed: nothing of a card outlives its presenter.
    if (auto card = card_.lock())
        card->dispose();
    for (auto& [id, weak] : banners_) {
        if (auto banner = weak.lock())
            banner->dispose();
    }
}

bool DesktopAdPresenter::isCardShowing() const {
    return card() != nullptr;
}

ui::Window* DesktopAdPresenter::card() const {
    auto card = card_.lock();
    // The pointer returned owns nothing, since the lock ends with this call; use it at once and do
    // not store it.
    return card && !card->isDisposed() && card->isShowing() ? card.get() : nullptr;
}

int DesktopAdPresenter::bannersShowing() const {
    int n = 0;
    for (const auto& [id, weak] : banners_) {
        auto banner = weak.lock();
        // The condition adds 0 or 1, so entries whose window is gone or hidden stay in the map
        // without being counted.
        n += banner && !banner->isDisposed() && banner->isShowing();
    }
    return n;
}

void DesktopAdPresenter::presentCard(PlaceholderCard card, std::function<void()> onEarned,
                                     std::function<void()> onClosed) {
    if (!ui::installedRoot()) {
        fallback_.presentCard(card, std::move(onEarned), std::move(onClosed));
        return;
    }
    // Cards never stack: the second one ends at once, with no reward.
    if (isCardShowing()) {
        engine::logWarn(kTag, "a placeholder card is already up; the new one closes unseen");
        if (onClosed)
            onClosed();
        return;
    }
    auto content = ui::create(kPackage, componentFor(card));
    auto window = ui::make<AdCardWindow>(card, messages_, rewardSeconds_);
    if (!content || !window->bind(std::move(content))) {
        engine::logError(kTag, "ui://", kPackage, "/", componentFor(card),
                         " cannot be shown; the ad closes unseen");
        // The window was made even if its content was not, so it is disposed here; the close
        // callback still runs, so a caller waiting for the ad's end can go on.
        window->dispose();
        if (onClosed)
            onClosed();
        return;
    }
    // The callbacks go in before the card shows, so that no click can find them unset.
    window->setCallbacks(std::move(onEarned), std::move(onClosed));
    window->show();
    card_ = window;
    engine::logInfo(kTag, "placeholder ", componentFor(card), " card shown");
}

void DesktopAdPresenter::showBanner(int bannerId, AdSize size) {
    ui::Root* root = ui::installedRoot();
    if (!root) {
        fallback_.showBanner(bannerId, size);
        return;
    }
    // A strip already up under this id is left as it is; otherwise the stale entry goes before a
    // new strip is built.
    if (auto it = banners_.find(bannerId); it != banners_.end()) {
        auto shown = it->second.lock();
        if (shown && !shown->isDisposed() && shown->isShowing())
            return;
        banners_.erase(it);
    }
    auto content = ui::create(kPackage, "Banner");
    if (!content) {
        engine::logError(kTag, "ui://", kPackage, "/Banner cannot be shown");
        return;
    }
    auto banner = ui::make<AdBannerWindow>();
    banner->setName(kBannerNamePrefix + std::to_string(bannerId));
    banner->bind(std::move(content), messages_ ? messages_("ad_label") : "ad_label");
    banner->show();
    banners_[bannerId] = banner;
    // A card stays over everything, banners included.
    if (ui::Window* up = card())
        root->bringToFront(up);
    engine::logDebug(kTag, "banner ", bannerId, " shown (", size.width, "x", size.height, ")");
}

void DesktopAdPresenter::hideBanner(int bannerId) {
    auto it = banners_.find(bannerId);
    // An id with no entry is ignored, so hiding twice does nothing more. Hiding disposes the
    // strip, and the next showBanner() builds a new one.
    if (it == banners_.end())
        return;
    if (auto banner = it->second.lock())
        banner->dispose();
    banners_.erase(it);
}

}  // namespace sdk
