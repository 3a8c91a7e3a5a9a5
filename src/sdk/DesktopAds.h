#pragma once
// DesktopAds: an ads client that never touches the network.
//
// Loads answer from the desktop settings (`ads.start`, `ads.fill`), shows go
// to an AdPresenter (placeholder cards and a banner strip), and every shown ad
// reports a simulated paid impression (`ads.paidMicros`, `ads.currency`).

#include <memory>

#include "arch/Signal.h"
#include "sdk/AdPresenter.h"
#include "sdk/AdsSdk.h"
#include "sdk/MediationPrivacy.h"

namespace sdk {

class DesktopSettings;

// Logs each privacy signal at debug level.
class LoggingMediationPrivacy final : public MediationPrivacy {
public:
    void setConsentMap(const std::map<std::string, std::string>& entries) override;
    void setProtectionStatus(bool consent, const std::string& consentText) override;
    void setOptOutStatus(bool optedOut) override;
    void setMetadataEntry(const std::string& key, bool value) override;
    void setConsentFlag(bool consent) override;
    void setMetadataPair(const std::string& key, const std::string& value) override;
    void setDoNotSell(bool doNotSell) override;
};

class DesktopAds final : public AdsSdk {
public:
    // `settings` must outlive the client.
    explicit DesktopAds(const DesktopSettings& settings);
    ~DesktopAds() override;

    // The presenter must outlive its use; nullptr restores ImmediatePresenter.
    void setPresenter(AdPresenter* presenter);
    AdPresenter& presenter();
    // The app reports focus changes here.
    void notifyAppState(AppState state) { appState_.emit(state); }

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
    MediationPrivacy& mediationPrivacy() override { return privacy_; }
    void openAdInspector(std::function<void(std::optional<AdError>)> done) override;

    // A simulated paid impression, as the settings give it.
    AdValue simulatedPaidEvent() const;
    // The outcome the settings give for a load: nothing = an ad.
    std::optional<AdError> loadOutcome(bool& empty) const;

private:
    const DesktopSettings& settings_;
    ImmediatePresenter immediate_;
    AdPresenter* presenter_ = nullptr;
    LoggingMediationPrivacy privacy_;
    arch::Signal<AppState> appState_;
    int nextBannerId_ = 1;
};

}  // namespace sdk

namespace sdk {
// The desktop stand-in that ads() answers while nothing else is installed;
// the app gives it a presenter and reports focus changes to it.
DesktopAds& desktopAds();
}  // namespace sdk
