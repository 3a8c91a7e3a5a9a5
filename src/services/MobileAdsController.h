#pragma once
// MobileAdsController: settles privacy consent and starts the ads SDK, once per run.
//
// No ad is requested before consent is settled and the SDK has started;
// every ad controller asks IsAdsSdkStarted() before it loads. The start-up
// result reaches the caller of StartAds exactly once, whatever order the
// SDK start and the consent answer arrive in. The caller runs the start-up
// loads on that result; when it was Failed and the start retried after the
// consent flow succeeds, the controller runs them itself, since the caller's
// loads found no SDK and its result is not given twice. Once the player refuses
// consent, no further ad is requested or shown in this run (ads already
// loaded stay held but are never shown). The mediation networks get their
// privacy signals at the SDK start and again whenever the player's choice
// changes (the consent form of this run, the privacy-options form).
//
// One instance lives across scenes; a duplicate destroys its own object.
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "sdk/AdsSdk.h"
#include "services/AdControllerBase.h"
#include "services/CallbackGuard.h"
#include "services/MobileAdsConsentController.h"

namespace services {

enum class AdsStartResult { Success = 0, Failed = 1, Refuse = 2 };

class MobileAdsController final : public engine::SingletonComponent<MobileAdsController>,
                                  public AdControllerBase {
public:
    using ResultCallback = std::function<void(AdsStartResult)>;

    // Texts of the privacy signals.
    static constexpr const char* kConsentMapKey = "consent_purposes_given";
    static constexpr const char* kAppliesKey = "gdpr";
    static constexpr const char* kYes = "true";
    static constexpr const char* kNo = "false";
    static constexpr const char* kConsentText = "tcf_v2";
    static constexpr const char* kConsentMetadataKey = "gdpr.consent";
    static constexpr const char* kOptOutMetadataKey = "privacy.opt_out";
    static constexpr const char* kDoNotSellKey = "do_not_sell";

    static MobileAdsController* Instance() { return instance(); }

    // Runs the consent flow and starts the SDK when ads may be requested.
    // `onResult` runs once, on the main thread.
    void StartAds(ResultCallback onResult);
    // The start-up's ad loads: the app-open ad, every interstitial and every
    // rewarded slot, through their controllers (those that exist). Each loads
    // nothing unless the SDK has started.
    static void LoadStartupAds();

    // True once the SDK has started, unless the player refused consent.
    static bool IsAdsSdkStarted();
    // False once the player refused consent in this run.
    static bool MayShowAds() { return !consentRefused_; }
    bool IsPrivacyOptionsRequired() const;
    void ShowPrivacyOptions();
    void ResetConsent();

    // The stored purposes 1, 2, 3, 4, 7, 9 and 10 are all consented.
    static bool HasStoredAdsConsent();
    static bool IsOptOutRegime();
    static void ApplyMediationPrivacy();

    // Test-device identifiers handed to the consent and ads SDKs. Empty unless
    // set; the desktop build reads them from the `ads.testDeviceIds` setting.
    static const std::vector<std::string>& TestDeviceIds();
    static void SetTestDeviceIds(std::vector<std::string> ids);

    MobileAdsConsentController& ConsentController() { return consentController_; }

    // Back to process start (nothing started, nothing refused), for tests.
    static void ResetState();

protected:
    void onCreate() override;

private:
    struct Once;
    void RunConsentFlow(std::shared_ptr<Once> result);
    void InitializeAdsSdk(std::shared_ptr<Once> result);
    void logConsentState() const;

    // absent = not started; false = starting; true = started
    static inline std::optional<bool> sdkStartState_;
    static inline bool consentRefused_ = false;

    MobileAdsConsentController consentController_;
    CallbackGuard guard_;  // last
};

}  // namespace services
