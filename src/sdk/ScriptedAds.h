#pragma once
// ScriptedAds: an ads client for tests. Every call is recorded; every answer
// (start-up, load, ad event) is given by the test, at once or later, in any
// order. Answers reach the game through engine::dispatcher(), as on a device:
// run engine::dispatcher().runPending() (or scripted::deliver()) to hand them over.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arch/Signal.h"
#include "sdk/AdsSdk.h"
#include "sdk/MediationPrivacy.h"

namespace sdk {

namespace scripted {
// Runs the dispatcher until nothing is pending; returns how many ran.
int deliver();
}  // namespace scripted

// The test's end of one full-screen ad. It stays valid after the game drops
// the ad; events fired then are not delivered (as on a device).
struct ScriptedAd : std::enable_shared_from_this<ScriptedAd> {
    FullScreenKind kind = FullScreenKind::Interstitial;
    std::string unitId;
    AdHandlers handlers;
    std::function<void(const Reward&)> onEarned;  // of the last show
    bool canShow = true;
    int shows = 0;
    bool destroyed = false;

    // Each queues the event for the next delivery.
    void firePaid(std::int64_t micros, std::string currency = "USD",
                  AdPrecision precision = AdPrecision::Precise);
    void fireImpression();
    void fireOpened();
    void fireEarned(double amount = 1, std::string type = "coins");
    void fireClosed();
    void fireShowFailed(std::string message = "show failed");
};

struct ScriptedBanner : std::enable_shared_from_this<ScriptedBanner> {
    std::string unitId;
    AdSize size;
    BannerView::Handlers handlers;
    std::vector<AdRequest> loads;
    bool visible = false;
    bool collapsible = false;
    bool destroyed = false;
    int shows = 0;

    // Answers the last load.
    void completeLoad(bool collapsibleBanner = false);
    void failLoad(std::string message = "no fill");
    void firePaid(std::int64_t micros, std::string currency = "USD");
};

struct ScriptedNative {
    std::string unitId;
    AdHandlers handlers;
    int renders = 0;
    int hides = 0;
    bool destroyed = false;
};

class ScriptedMediationPrivacy final : public MediationPrivacy {
public:
    void setConsentMap(const std::map<std::string, std::string>& entries) override;
    void setProtectionStatus(bool consent, const std::string& consentText) override;
    void setOptOutStatus(bool optedOut) override;
    void setMetadataEntry(const std::string& key, bool value) override;
    void setConsentFlag(bool consent) override;
    void setMetadataPair(const std::string& key, const std::string& value) override;
    void setDoNotSell(bool doNotSell) override;

    // One text per signal, "network:setter:value", in call order.
    std::vector<std::string> signals;
};

class ScriptedAdsSdk final : public AdsSdk {
public:
    struct PendingLoad {
        FullScreenKind kind;
        std::string unitId;
        AdRequest request;
        LoadDone done;
    };
    struct PendingNativeLoad {
        std::string unitId;
        NativeLoadDone done;
    };

    void setAppPauseOnBackground(bool pause) override;
    void setRaiseAdEventsOnMainThread(bool mainThread) override;
    void setRequestConfiguration(const RequestConfiguration& config) override;
    void initialize(std::function<void(std::optional<InitStatus>)> done) override;
    void load(FullScreenKind kind, const std::string& unitId, const AdRequest& request,
              LoadDone done) override;
    std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size) override;
    void loadNativeOverlay(const std::string& unitId, const AdRequest& request,
                           const NativeAdOptions& options, NativeLoadDone done) override;
    [[nodiscard]] arch::Connection onAppStateChanged(
        std::function<void(AppState)> handler) override;
    MediationPrivacy& mediationPrivacy() override { return privacy; }
    void openAdInspector(std::function<void(std::optional<AdError>)> done) override;

    // Answers the oldest outstanding start-up: adapters' states, or a failure.
    void completeInit(bool success = true);
    // Answers outstanding load `index` (0 = oldest) with an ad; returns the
    // test's end of it. Answered loads leave `loads`.
    std::shared_ptr<ScriptedAd> completeLoad(std::size_t index = 0);
    void failLoad(std::size_t index = 0, std::string message = "load failed");
    // Answers neither an ad nor an error.
    void completeLoadEmpty(std::size_t index = 0);
    std::shared_ptr<ScriptedNative> completeNativeLoad(std::size_t index = 0);
    void failNativeLoad(std::size_t index = 0);
    // Queues an app-state change for the next delivery.
    void changeAppState(AppState state);

    // How many loads of `kind` were ever requested.
    int loadCount(FullScreenKind kind) const;

    std::vector<std::string> calls;  // setter and start-up calls, in order
    std::vector<RequestConfiguration> requestConfigurations;
    std::vector<std::function<void(std::optional<InitStatus>)>> pendingInits;
    std::vector<PendingLoad> loads;  // outstanding
    std::vector<PendingLoad> loadHistory;
    std::vector<PendingNativeLoad> nativeLoads;
    std::vector<std::shared_ptr<ScriptedBanner>> banners;  // every view created
    std::vector<std::shared_ptr<ScriptedAd>> ads;          // every ad handed out
    ScriptedMediationPrivacy privacy;

private:
    arch::Signal<AppState> appState_;
};

}  // namespace sdk
