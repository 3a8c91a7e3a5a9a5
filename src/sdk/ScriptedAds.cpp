/*
 * Splits each ad into two ends that share one record: the game holds a wrapper that writes its
 * calls into the record, and the test holds the record and fires events from it. Requests wait in
 * vectors until the test answers them by position. Answers and events are posted to the engine
 * dispatcher, so the game sees nothing until it runs. Destroying a wrapper marks the record as
 * destroyed, and queued events check that mark when they run, not when they are fired.
 */
#include "sdk/ScriptedAds.h"

#include "engine/Dispatcher.h"
#include "engine/Engine.h"

namespace sdk {

namespace scripted {
// Repeats because a callback may post further work. Rounds that run 2, 1 and 0 callbacks return 3.
int deliver() {
    int total = 0;
    // The cap makes the call return even when callbacks keep posting new ones; work may then still
    // be pending.
    for (int round = 0; round < 100; ++round) {
        int ran = engine::dispatcher().runPending();
        total += ran;
        if (ran == 0)
            break;
    }
    return total;
}
}  // namespace scripted

namespace {

template <typename T, typename Fn>
void post(const std::shared_ptr<T>& target, Fn fn) {
    engine::dispatcher().post([target, fn = std::move(fn)] {
        if (!target->destroyed)
            fn(*target);
    });
}

// The game's end of a full-screen ad. It shares the record with the test, so dropping the wrapper
// leaves the record readable and only sets its destroyed mark.
class GameSideAd final : public FullScreenAd {
public:
    explicit GameSideAd(std::shared_ptr<ScriptedAd> ad) : ad_(std::move(ad)) {}
    ~GameSideAd() override { ad_->destroyed = true; }
    void setHandlers(AdHandlers handlers) override { ad_->handlers = std::move(handlers); }
    bool canShow() const override { return ad_->canShow; }
    // Counts the call whatever canShow says and fires no event; the test decides what follows.
    // Each show replaces the reward callback of the one before.
    void show(std::function<void(const Reward&)> onEarned) override {
        ++ad_->shows;
        ad_->onEarned = std::move(onEarned);
    }
    std::string responseInfo() const override { return "scripted " + ad_->unitId; }

private:
    std::shared_ptr<ScriptedAd> ad_;
};

class GameSideBanner final : public BannerView {
public:
    explicit GameSideBanner(std::shared_ptr<ScriptedBanner> b) : b_(std::move(b)) {}
    // Clears visible as well, so a test that looks for banners on screen does not count one the
    // game dropped without hiding.
    ~GameSideBanner() override {
        b_->destroyed = true;
        b_->visible = false;
    }
    void setHandlers(Handlers handlers) override { b_->handlers = std::move(handlers); }
    // Only records the request. The answer comes from completeLoad() or failLoad() on the record,
    // and entries are never removed.
    void load(const AdRequest& request) override { b_->loads.push_back(request); }
    void show() override {
        b_->visible = true;
        ++b_->shows;
    }
    void hide() override { b_->visible = false; }
    bool isCollapsible() const override { return b_->collapsible; }
    std::string responseInfo() const override { return "scripted banner " + b_->unitId; }

private:
    std::shared_ptr<ScriptedBanner> b_;
};

class GameSideNative final : public NativeOverlayAd {
public:
    explicit GameSideNative(std::shared_ptr<ScriptedNative> n) : n_(std::move(n)) {}
    ~GameSideNative() override { n_->destroyed = true; }
    void setHandlers(AdHandlers handlers) override { n_->handlers = std::move(handlers); }
    void render(const NativeTemplateStyle&) override { ++n_->renders; }
    void hide() override { ++n_->hides; }
    std::string responseInfo() const override { return "scripted native " + n_->unitId; }

private:
    std::shared_ptr<ScriptedNative> n_;
};

}  // namespace

// --- the test's ends -----------------------------------------------------------

void ScriptedAd::firePaid(std::int64_t micros, std::string currency, AdPrecision precision) {
    AdValue v{micros, std::move(currency), precision};
    engine::dispatcher().post([self = shared_from_this(), v] {
        if (!self->destroyed && self->handlers.onPaid)
            self->handlers.onPaid(v);
    });
}
void ScriptedAd::fireImpression() {
    engine::dispatcher().post([self = shared_from_this()] {
        if (!self->destroyed && self->handlers.onImpression)
            self->handlers.onImpression();
    });
}
void ScriptedAd::fireOpened() {
    engine::dispatcher().post([self = shared_from_this()] {
        if (!self->destroyed && self->handlers.onOpened)
            self->handlers.onOpened();
    });
}
// Goes to the callback of the latest show at the time of delivery. Without a show, or after one
// with an empty callback, the reward is dropped. Closing does not clear the callback, so a reward
// may also be fired after fireClosed().
void ScriptedAd::fireEarned(double amount, std::string type) {
    Reward r{amount, std::move(type)};
    engine::dispatcher().post([self = shared_from_this(), r] {
        if (!self->destroyed && self->onEarned)
            self->onEarned(r);
    });
}
void ScriptedAd::fireClosed() {
    engine::dispatcher().post([self = shared_from_this()] {
        if (!self->destroyed && self->handlers.onClosed)
            self->handlers.onClosed();
    });
}
void ScriptedAd::fireShowFailed(std::string message) {
    engine::dispatcher().post([self = shared_from_this(), message] {
        if (!self->destroyed && self->handlers.onShowFailed)
            self->handlers.onShowFailed({1, message});
    });
}

void ScriptedBanner::completeLoad(bool collapsibleBanner) {
    engine::dispatcher().post([self = shared_from_this(), collapsibleBanner] {
        if (self->destroyed)
            return;
        // Set before onLoaded runs, so a handler that asks isCollapsible() gets the answer for
        // this load. Until delivery the old value stands.
        self->collapsible = collapsibleBanner;
        if (self->handlers.onLoaded)
            self->handlers.onLoaded();
    });
}
void ScriptedBanner::failLoad(std::string message) {
    engine::dispatcher().post([self = shared_from_this(), message] {
        if (!self->destroyed && self->handlers.onLoadFailed)
            self->handlers.onLoadFailed({3, message});
    });
}
void ScriptedBanner::firePaid(std::int64_t micros, std::string currency) {
    AdValue v{micros, std::move(currency), AdPrecision::Precise};
    engine::dispatcher().post([self = shared_from_this(), v] {
        if (!self->destroyed && self->handlers.ad.onPaid)
            self->handlers.ad.onPaid(v);
    });
}

// --- mediation -------------------------------------------------------------------

void ScriptedMediationPrivacy::setConsentMap(const std::map<std::string, std::string>& entries) {
    std::string text;
    for (const auto& [k, v] : entries)
        text += (text.empty() ? "" : ",") + k + "=" + v;
    signals.push_back("1:consentMap:" + text);
}
// std::to_string turns the bool into 1 or 0, here and in the setters below: true with "abc" gives
// "2:protection:1:abc".
void ScriptedMediationPrivacy::setProtectionStatus(bool consent, const std::string& consentText) {
    signals.push_back("2:protection:" + std::to_string(consent) + ":" + consentText);
}
void ScriptedMediationPrivacy::setOptOutStatus(bool optedOut) {
    signals.push_back("2:optOut:" + std::to_string(optedOut));
}
void ScriptedMediationPrivacy::setMetadataEntry(const std::string& key, bool value) {
    signals.push_back("3:" + key + ":" + std::to_string(value));
}
void ScriptedMediationPrivacy::setConsentFlag(bool consent) {
    signals.push_back("4:consent:" + std::to_string(consent));
}
void ScriptedMediationPrivacy::setMetadataPair(const std::string& key, const std::string& value) {
    signals.push_back("4:" + key + ":" + value);
}
void ScriptedMediationPrivacy::setDoNotSell(bool doNotSell) {
    signals.push_back("5:doNotSell:" + std::to_string(doNotSell));
}

// --- the client --------------------------------------------------------------------

void ScriptedAdsSdk::setAppPauseOnBackground(bool pause) {
    calls.push_back("pauseOnBackground:" + std::to_string(pause));
}
void ScriptedAdsSdk::setRaiseAdEventsOnMainThread(bool mainThread) {
    calls.push_back("eventsOnMainThread:" + std::to_string(mainThread));
}
// The name goes into calls to show its place among the other calls; the content goes into
// requestConfigurations.
void ScriptedAdsSdk::setRequestConfiguration(const RequestConfiguration& config) {
    calls.push_back("requestConfiguration");
    requestConfigurations.push_back(config);
}
// Start-up stays open until completeInit(). Repeated calls are not merged: each one needs its own
// answer.
void ScriptedAdsSdk::initialize(std::function<void(std::optional<InitStatus>)> done) {
    calls.push_back("initialize");
    pendingInits.push_back(std::move(done));
}

void ScriptedAdsSdk::completeInit(bool success) {
    if (pendingInits.empty())
        return;
    // Removed from the queue at once, not at delivery, so two calls in a row answer two different
    // start-ups.
    auto done = std::move(pendingInits.front());
    pendingInits.erase(pendingInits.begin());
    engine::dispatcher().post([done = std::move(done), success] {
        if (!done)
            return;
        // Success reports a single ready adapter; failure is an empty optional.
        if (success)
            done(InitStatus{{{"scripted adapter", true, "ready"}}});
        else
            done(std::nullopt);
    });
}

// The history entry carries no callback, since that belongs to the outstanding entry alone.
// Answering a load erases it from loads but not from loadHistory, which is what lets loadCount()
// include answered ones.
void ScriptedAdsSdk::load(FullScreenKind kind, const std::string& unitId, const AdRequest& request,
                          LoadDone done) {
    loadHistory.push_back({kind, unitId, request, nullptr});
    loads.push_back({kind, unitId, request, std::move(done)});
}

int ScriptedAdsSdk::loadCount(FullScreenKind kind) const {
    int n = 0;
    for (const auto& l : loadHistory)
        n += l.kind == kind ? 1 : 0;
    return n;
}

// Returns the record before the game has its ad, so the test can still set canShow or queue events
// first. An index past the end returns null and queues nothing.
std::shared_ptr<ScriptedAd> ScriptedAdsSdk::completeLoad(std::size_t index) {
    if (index >= loads.size())
        return nullptr;
    auto pending = std::move(loads[index]);
    // Later loads move down by one: after index 0 is answered, the former index 1 is the new 0.
    // Answering the two oldest takes index 0 twice.
    loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(index));
    auto ad = std::make_shared<ScriptedAd>();
    ad->kind = pending.kind;
    ad->unitId = pending.unitId;
    ads.push_back(ad);
    engine::dispatcher().post([ad, done = std::move(pending.done)] {
        // The wrapper is created at delivery. If there is no callback to take it, it dies at the
        // end of this block and marks the ad as destroyed.
        auto gameSide = std::make_unique<GameSideAd>(ad);
        if (done)
            done(std::move(gameSide), std::nullopt);
    });
    return ad;
}

// Unlike completeLoad(), this leaves no record in ads; the game gets a null ad with the error.
void ScriptedAdsSdk::failLoad(std::size_t index, std::string message) {
    if (index >= loads.size())
        return;
    auto pending = std::move(loads[index]);
    loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(index));
    engine::dispatcher().post([message, done = std::move(pending.done)] {
        if (done)
            done(nullptr, AdError{2, message});
    });
}

// Lets a test check that the game looks at the ad pointer too, since a missing error does not
// imply an ad here.
void ScriptedAdsSdk::completeLoadEmpty(std::size_t index) {
    if (index >= loads.size())
        return;
    auto pending = std::move(loads[index]);
    loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(index));
    engine::dispatcher().post([done = std::move(pending.done)] {
        if (done)
            done(nullptr, std::nullopt);
    });
}

// Returned directly, without the dispatcher; the loads made on the view are what the test answers
// later. The shared record stays in banners after the game drops the view.
std::unique_ptr<BannerView> ScriptedAdsSdk::createBanner(const std::string& unitId, AdSize size) {
    auto b = std::make_shared<ScriptedBanner>();
    b->unitId = unitId;
    b->size = size;
    banners.push_back(b);
    return std::make_unique<GameSideBanner>(b);
}

// Request and options are not recorded, and there is no history: once answered, a native load
// leaves no trace here.
void ScriptedAdsSdk::loadNativeOverlay(const std::string& unitId, const AdRequest&,
                                       const NativeAdOptions&, NativeLoadDone done) {
    nativeLoads.push_back({unitId, std::move(done)});
}

// The client keeps no reference of its own, so the test must hold the returned record to read
// renders, hides or destroyed later.
std::shared_ptr<ScriptedNative> ScriptedAdsSdk::completeNativeLoad(std::size_t index) {
    if (index >= nativeLoads.size())
        return nullptr;
    auto pending = std::move(nativeLoads[index]);
    nativeLoads.erase(nativeLoads.begin() + static_cast<std::ptrdiff_t>(index));
    auto n = std::make_shared<ScriptedNative>();
    n->unitId = pending.unitId;
    engine::dispatcher().post([n, done = std::move(pending.done)] {
        if (done)
            done(std::make_unique<GameSideNative>(n), std::nullopt);
    });
    return n;
}

void ScriptedAdsSdk::failNativeLoad(std::size_t index) {
    if (index >= nativeLoads.size())
        return;
    auto pending = std::move(nativeLoads[index]);
    nativeLoads.erase(nativeLoads.begin() + static_cast<std::ptrdiff_t>(index));
    engine::dispatcher().post([done = std::move(pending.done)] {
        if (done)
            done(nullptr, AdError{2, "native load failed"});
    });
}

arch::Connection ScriptedAdsSdk::onAppStateChanged(std::function<void(AppState)> handler) {
    return appState_.connect(std::move(handler));
}

void ScriptedAdsSdk::changeAppState(AppState state) {
    // Captures this, so the client must live until the change has been delivered.
    engine::dispatcher().post([this, state] { appState_.emit(state); });
}

// Needs no answer from the test: success is queued at once for the next delivery.
void ScriptedAdsSdk::openAdInspector(std::function<void(std::optional<AdError>)> done) {
    calls.push_back("adInspector");
    engine::dispatcher().post([done = std::move(done)] {
        if (done)
            done(std::nullopt);
    });
}

}  // namespace sdk
