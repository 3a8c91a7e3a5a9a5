/*
 * Answers ad loads from the desktop settings and turns shows into presenter calls plus posted
 * events. A load takes its result from loadOutcome at once and posts it to the caller; showing an
 * ad goes to whichever presenter is current at that moment. Full-screen ads and banners keep a
 * reference to the client, so it must outlive them. Their handlers sit in a shared state that
 * queued work holds only weakly, so destroying an ad drops the events still waiting for it.
 */
#include "sdk/DesktopAds.h"

#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdk/DesktopSettings.h"

namespace sdk {

namespace {

constexpr const char* kTag = "ads";

// Runs `fn` on the main thread unless the ad state has gone meanwhile.
template <typename State, typename Fn>
void postIfAlive(const std::shared_ptr<State>& state, Fn fn) {
    // The queued callable holds no ownership, so it never prolongs an ad's life. While `fn` runs,
    // `s` owns the state, so a handler may destroy the ad it belongs to without pulling the state
    // from under the call.
    engine::dispatcher().post([weak = std::weak_ptr<State>(state), fn = std::move(fn)]() mutable {
        if (auto s = weak.lock())
            fn(*s);
    });
}

PlaceholderCard cardFor(FullScreenKind kind) {
    switch (kind) {
        case FullScreenKind::Interstitial:
            return PlaceholderCard::Interstitial;
        case FullScreenKind::Rewarded:
            return PlaceholderCard::Rewarded;
        case FullScreenKind::AppOpen:
            return PlaceholderCard::AppOpen;
    }
    // Reached only by a value outside the three enumerators; a new kind needs its own case above,
    // or it is drawn as an interstitial.
    return PlaceholderCard::Interstitial;
}

// Kept apart from the ad object so that queued events can test whether the ad still exists.
// Handlers are looked up when an event runs, so a set installed after show() but before the event
// still receives it.
struct FullScreenState {
    AdHandlers handlers;
    bool shown = false;
};

// A single-use ad: `shown` goes from false to true on the first show and is not reset here, so
// another show needs another load.
class DesktopFullScreenAd final : public FullScreenAd {
public:
    DesktopFullScreenAd(DesktopAds& owner, FullScreenKind kind, std::string unitId)
        : owner_(owner), kind_(kind), unitId_(std::move(unitId)) {}

    void setHandlers(AdHandlers handlers) override { state_->handlers = std::move(handlers); }
    bool canShow() const override { return !state_->shown; }
    std::string responseInfo() const override { return "desktop placeholder for " + unitId_; }

    void show(std::function<void(const Reward&)> onEarned) override {
        // A repeated show reaches neither the presenter nor `onEarned`; its one result is a posted
        // onShowFailed.
        if (state_->shown) {
            postIfAlive(state_, [](FullScreenState& s) {
                if (s.handlers.onShowFailed)
                    s.handlers.onShowFailed({1, "ad already shown"});
            });
            return;
        }
        state_->shown = true;
        // Taken now and captured by value, so the event carries the settings as they were at the
        // show.
        AdValue paid = owner_.simulatedPaidEvent();
        // Must be queued before presentCard below: ImmediatePresenter calls back before it
        // returns, and the closed event would otherwise be posted ahead of the opened one.
        postIfAlive(state_, [paid](FullScreenState& s) {
            if (s.handlers.onOpened)
                s.handlers.onOpened();
            if (s.handlers.onImpression)
                s.handlers.onImpression();
            if (s.handlers.onPaid)
                s.handlers.onPaid(paid);
        });
        std::weak_ptr<FullScreenState> weak = state_;
        // The presenter may call this from inside presentCard, so the reward is posted rather than
        // given on the caller's stack. It is granted only if the ad still exists when the post
        // runs; the ad must therefore be kept until then.
        auto earned = [weak, onEarned = std::move(onEarned)] {
            engine::dispatcher().post([weak, onEarned] {
                if (weak.lock() && onEarned)
                    onEarned(Reward{1, "reward"});
            });
        };
        auto closed = [weak] {
            engine::dispatcher().post([weak] {
                if (auto s = weak.lock(); s && s->handlers.onClosed)
                    s->handlers.onClosed();
            });
        };
        owner_.presenter().presentCard(cardFor(kind_), std::move(earned), std::move(closed));
    }

private:
    DesktopAds& owner_;
    FullScreenKind kind_;
    std::string unitId_;
    std::shared_ptr<FullScreenState> state_ = std::make_shared<FullScreenState>();
};

// What a banner shares with its queued events. `loaded` and `collapsible` change when a posted
// load result runs, whereas `visible` and `paid` change directly in show() and hide().
struct BannerState {
    BannerView::Handlers handlers;
    bool loaded = false;
    bool collapsible = false;
    bool visible = false;
    bool paid = false;
};

class DesktopBannerView final : public BannerView {
public:
    DesktopBannerView(DesktopAds& owner, int id, std::string unitId, AdSize size)
        : owner_(owner), id_(id), unitId_(std::move(unitId)), size_(size) {}
    // Takes a strip still on screen down with its view. This calls into the client, which is why
    // the client has to be alive here.
    ~DesktopBannerView() override {
        if (state_->visible)
            owner_.presenter().hideBanner(id_);
    }

    void setHandlers(Handlers handlers) override { state_->handlers = std::move(handlers); }
    bool isCollapsible() const override { return state_->collapsible; }
    std::string responseInfo() const override { return "desktop banner for " + unitId_; }

    void load(const AdRequest& request) override {
        bool empty = false;
        auto error = owner_.loadOutcome(empty);
        // Banners have no ad pointer to leave null, so an empty fill has to become an error. The
        // full-screen and overlay loads report it as a null ad without an error.
        if (!error && empty)
            error = AdError{3, "no fill"};
        // Only the presence of the key counts; its value is not looked at.
        bool collapsible = request.extras.count("collapsible") > 0;
        // The state changes here and not in load(), so until the post runs the view still answers
        // from its previous load. A failure clears `loaded` but keeps `collapsible` from the last
        // success.
        postIfAlive(state_, [error, collapsible](BannerState& s) {
            if (error) {
                s.loaded = false;
                if (s.handlers.onLoadFailed)
                    s.handlers.onLoadFailed(*error);
                return;
            }
            s.loaded = true;
            s.collapsible = collapsible;
            if (s.handlers.onLoaded)
                s.handlers.onLoaded();
        });
    }

    void show() override {
        state_->visible = true;
        owner_.presenter().showBanner(id_, size_);
        // The paid event needs a load whose result has already arrived, and comes at most once per
        // view: load, show, hide, show reports one impression. The strip itself is presented on
        // every show.
        if (state_->loaded && !state_->paid) {
            state_->paid = true;
            AdValue paid = owner_.simulatedPaidEvent();
            postIfAlive(state_, [paid](BannerState& s) {
                if (s.handlers.ad.onImpression)
                    s.handlers.ad.onImpression();
                if (s.handlers.ad.onPaid)
                    s.handlers.ad.onPaid(paid);
            });
        }
    }

    void hide() override {
        // Keeps hideBanner from reaching the presenter for a strip that is not up, as when hide()
        // is called twice.
        if (!state_->visible)
            return;
        state_->visible = false;
        owner_.presenter().hideBanner(id_);
    }

private:
    DesktopAds& owner_;
    int id_;
    std::string unitId_;
    AdSize size_;
    std::shared_ptr<BannerState> state_ = std::make_shared<BannerState>();
};

class DesktopNativeOverlay final : public NativeOverlayAd {
public:
    explicit DesktopNativeOverlay(std::string unitId) : unitId_(std::move(unitId)) {}
    void setHandlers(AdHandlers handlers) override { handlers_ = std::move(handlers); }
    void render(const NativeTemplateStyle& style) override {
        engine::logDebug(kTag, "native overlay ", unitId_, " rendered with ", style.templateId);
    }
    void hide() override { engine::logDebug(kTag, "native overlay ", unitId_, " hidden"); }
    std::string responseInfo() const override { return "desktop native overlay for " + unitId_; }

private:
    std::string unitId_;
    AdHandlers handlers_;
};

}  // namespace

// Calls back before returning, reward first and then closed, so a caller must have its own state
// in order before presenting. Only a rewarded card earns; the other kinds just close.
void ImmediatePresenter::presentCard(PlaceholderCard card, std::function<void()> onEarned,
                                     std::function<void()> onClosed) {
    engine::logInfo(kTag, "placeholder card ", static_cast<int>(card), " shown and closed");
    if (card == PlaceholderCard::Rewarded && onEarned)
        onEarned();
    if (onClosed)
        onClosed();
}

void ImmediatePresenter::showBanner(int bannerId, AdSize size) {
    engine::logDebug(kTag, "banner ", bannerId, " shown (", size.width, "x", size.height, ")");
}

void ImmediatePresenter::hideBanner(int bannerId) {
    engine::logDebug(kTag, "banner ", bannerId, " hidden");
}

// Logs the number of entries and leaves keys and values out of the log.
void LoggingMediationPrivacy::setConsentMap(const std::map<std::string, std::string>& entries) {
    engine::logDebug(kTag, "network 1 consent map with ", entries.size(), " entries");
}
// The consent text is left unnamed and does not appear in the log.
void LoggingMediationPrivacy::setProtectionStatus(bool consent, const std::string&) {
    engine::logDebug(kTag, "network 2 protection status ", consent);
}
void LoggingMediationPrivacy::setOptOutStatus(bool optedOut) {
    engine::logDebug(kTag, "network 2 opt-out ", optedOut);
}
void LoggingMediationPrivacy::setMetadataEntry(const std::string& key, bool value) {
    engine::logDebug(kTag, "network 3 ", key, " = ", value);
}
void LoggingMediationPrivacy::setConsentFlag(bool consent) {
    engine::logDebug(kTag, "network 4 consent ", consent);
}
void LoggingMediationPrivacy::setMetadataPair(const std::string& key, const std::string& value) {
    engine::logDebug(kTag, "network 4 ", key, " = ", value);
}
void LoggingMediationPrivacy::setDoNotSell(bool doNotSell) {
    engine::logDebug(kTag, "network 5 do-not-sell ", doNotSell);
}

DesktopAds::DesktopAds(const DesktopSettings& settings) : settings_(settings) {}
DesktopAds::~DesktopAds() = default;

void DesktopAds::setPresenter(AdPresenter* presenter) {
    presenter_ = presenter;
}
// Resolved on every call, so a presenter set later also serves ads loaded earlier, and a null one
// falls back to the built-in member.
AdPresenter& DesktopAds::presenter() {
    return presenter_ ? *presenter_ : immediate_;
}

// Neither setting changes anything here: ad handlers are reached through the dispatcher whatever
// the value.
void DesktopAds::setAppPauseOnBackground(bool) {}
void DesktopAds::setRaiseAdEventsOnMainThread(bool) {}

void DesktopAds::setRequestConfiguration(const RequestConfiguration& config) {
    engine::logDebug(kTag, "request configuration with ", config.testDeviceIds.size(),
                     " test devices");
}

void DesktopAds::initialize(std::function<void(std::optional<InitStatus>)> done) {
    // Read before posting, because the posted callable does not capture the client and may run
    // after it is gone.
    bool ok = settings_.getBool("ads.start", true);
    engine::dispatcher().post([ok, done = std::move(done)] {
        if (!done)
            return;
        if (ok)
            done(InitStatus{{{"desktop placeholders", true, "local"}}});
        else
            done(std::nullopt);
    });
}

// Sorts `ads.fill` into three outcomes: "error" returns an error with `empty` false, "empty"
// returns nothing with `empty` true, and any other text, a misspelled one included, counts as an
// ad. Callers must check both results before creating one.
std::optional<AdError> DesktopAds::loadOutcome(bool& empty) const {
    auto fill = settings_.getString("ads.fill", "ok");
    empty = fill == "empty";
    if (fill == "error")
        return AdError{2, "desktop load error"};
    return std::nullopt;
}

// With no settings given this is 2000 micros, that is 0.002 USD, marked as an estimate.
AdValue DesktopAds::simulatedPaidEvent() const {
    return {settings_.getInt("ads.paidMicros", 2000), settings_.getString("ads.currency", "USD"),
            AdPrecision::Estimated};
}

void DesktopAds::load(FullScreenKind kind, const std::string& unitId, const AdRequest&,
                      LoadDone done) {
    bool empty = false;
    auto error = loadOutcome(empty);
    std::unique_ptr<FullScreenAd> ad;
    if (!error && !empty)
        ad = std::make_unique<DesktopFullScreenAd>(*this, kind, unitId);
    // std::function needs a copyable callable: hand the ad over through a shared box.
    auto box = std::make_shared<std::unique_ptr<FullScreenAd>>(std::move(ad));
    // `done` gets an ad, a null ad with an error, or a null ad with no error when the fill is
    // empty, so it must test the pointer too. The move empties the box; with no `done`, the ad
    // dies with it.
    engine::dispatcher().post([box, error, done = std::move(done)] {
        if (done)
            done(std::move(*box), error);
    });
}

std::unique_ptr<BannerView> DesktopAds::createBanner(const std::string& unitId, AdSize size) {
    // Ids count up from 1 and are not reused, so the presenter can tell two banners apart even if
    // they share a unit id.
    return std::make_unique<DesktopBannerView>(*this, nextBannerId_++, unitId, size);
}

void DesktopAds::loadNativeOverlay(const std::string& unitId, const AdRequest&,
                                   const NativeAdOptions&, NativeLoadDone done) {
    bool empty = false;
    auto error = loadOutcome(empty);
    std::unique_ptr<NativeOverlayAd> ad;
    if (!error && !empty)
        ad = std::make_unique<DesktopNativeOverlay>(unitId);
    // Same hand-over and same three outcomes as load(), but the overlay keeps no reference to the
    // client.
    auto box = std::make_shared<std::unique_ptr<NativeOverlayAd>>(std::move(ad));
    engine::dispatcher().post([box, error, done = std::move(done)] {
        if (done)
            done(std::move(*box), error);
    });
}

arch::Connection DesktopAds::onAppStateChanged(std::function<void(AppState)> handler) {
    return appState_.connect(std::move(handler));
}

void DesktopAds::openAdInspector(std::function<void(std::optional<AdError>)> done) {
    engine::logInfo(kTag, "the desktop build has no ad inspector");
    // The optional is always filled, though its code is 0, so a caller has to test for an error
    // being present and not for a nonzero code.
    engine::dispatcher().post([done = std::move(done)] {
        if (done)
            done(AdError{0, "no ad inspector on desktop"});
    });
}

}  // namespace sdk
