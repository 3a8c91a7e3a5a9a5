/*
 * Brings up the ads SDK around the consent flow and tells the mediation networks what the player
 * chose. StartAds may start the SDK at once on consent already held, and it runs the consent flow
 * in either case; both paths share one Once, so the first result wins. The start state and the
 * refusal are static and belong to the process, and the ad controllers read them before loading or
 * showing. Privacy signals are applied before the SDK is initialized and again after a consent
 * answer that may change them.
 */
#include "services/MobileAdsController.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "sdk/ConsentSdk.h"
#include "sdk/DesktopSettings.h"
#include "sdk/MediationPrivacy.h"
#include "sdk/Platform.h"
#include "services/AppOpenAdController.h"
#include "services/InterstitialAdController.h"
#include "services/RewardedAdController.h"

namespace services {

namespace {

constexpr const char* kTag = "ads";

// The setting is read once, on first use, and a later SetTestDeviceIds replaces the list. Empty
// items are dropped: "a,,b," gives a and b, the last pass starting at the very end of the text and
// finding nothing.
std::vector<std::string>& testDevices() {
    static std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        std::string list = sdk::DesktopSettings::current().getString("ads.testDeviceIds", "");
        std::size_t start = 0;
        while (start <= list.size()) {
            auto end = list.find(',', start);
            auto item = list.substr(start, end == std::string::npos ? end : end - start);
            if (!item.empty())
                out.push_back(item);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return out;
    }();
    return ids;
}

}  // namespace

// The result callback of one StartAds call: runs at most once.
struct MobileAdsController::Once {
    ResultCallback fn;
    // InitializeAdsSdk also reads this, to learn whether the caller was already told Failed.
    std::optional<AdsStartResult> delivered;
    void operator()(AdsStartResult r) {
        if (delivered) {
            engine::logInfo(kTag, "start-up result ", static_cast<int>(r),
                            " after the first kept back");
            return;
        }
        // Recorded before fn runs, so a result that arrives during fn is held back too.
        delivered = r;
        if (fn)
            fn(r);
    }
};

const std::vector<std::string>& MobileAdsController::TestDeviceIds() {
    return testDevices();
}
void MobileAdsController::SetTestDeviceIds(std::vector<std::string> ids) {
    testDevices() = std::move(ids);
}

void MobileAdsController::ResetState() {
    sdkStartState_.reset();
    consentRefused_ = false;
}

void MobileAdsController::onCreate() {
    claimSingleton();
}

bool MobileAdsController::IsAdsSdkStarted() {
    // A start still in progress holds false, so it counts as not started, just like an absent
    // state.
    return sdkStartState_.has_value() && *sdkStartState_ && !consentRefused_;
}

bool MobileAdsController::IsPrivacyOptionsRequired() const {
    return sdk::consent().privacyOptionsRequirement() == sdk::PrivacyOptionsRequirement::Required;
}

void MobileAdsController::logConsentState() const {
    // The stored consent string is the player's private choice: only whether
    // it grants the ad purposes is logged.
    engine::logInfo(kTag, "consent status ", sdk::consentStatusName(sdk::consent().consentStatus()),
                    ", ad purposes consented: ", HasStoredAdsConsent() ? "yes" : "no");
}

void MobileAdsController::StartAds(ResultCallback onResult) {
    auto result = std::make_shared<Once>();
    result->fn = std::move(onResult);
    auto& ads = sdk::ads();
    ads.setAppPauseOnBackground(true);
    // The ad controllers change their slots without locks, so their events have to arrive on the
    // main thread.
    ads.setRaiseAdEventsOnMainThread(true);
    // Consent kept from earlier lets the SDK start without waiting for the flow below, which may
    // still end in a refusal.
    if (sdk::consent().canRequestAds())
        InitializeAdsSdk(result);
    RunConsentFlow(result);
}

void MobileAdsController::RunConsentFlow(std::shared_ptr<Once> result) {
    engine::logInfo(kTag, "running the consent flow");
    consentController_.UpdateConsent(guard_.wrap([this, result](std::optional<std::string> error) {
        if (error)
            engine::logWarn(kTag, "consent: ", *error);
        else
            logConsentState();
        if (sdk::consent().canRequestAds()) {
            // Started already: this run's form may have changed the choice.
            if (sdkStartState_)
                ApplyMediationPrivacy();
            // Does nothing if a start is pending or done. If the early start has failed, the state
            // is absent again and this call is the retry.
            InitializeAdsSdk(result);
            return;
        }
        // Stays set until ResetState, so IsAdsSdkStarted turns false even though the SDK itself
        // may be running.
        consentRefused_ = true;
        if (sdkStartState_)
            ApplyMediationPrivacy();
        (*result)(AdsStartResult::Refuse);
    }),
                                     TestDeviceIds());
}

void MobileAdsController::InitializeAdsSdk(std::shared_ptr<Once> result) {
    // Tests for presence, not value: a start in progress holds false and must block a second one
    // as well.
    if (sdkStartState_)
        return;
    engine::logInfo(kTag, "starting the ads SDK; consent ",
                    sdk::consentStatusName(sdk::consent().consentStatus()), ", privacy options ",
                    sdk::privacyOptionsName(sdk::consent().privacyOptionsRequirement()));
    sdk::RequestConfiguration config;
    config.testDeviceIds = TestDeviceIds();
    config.underAgeOfConsent = sdk::RequestTag::Unspecified;
    config.childDirected = sdk::RequestTag::Unspecified;
    sdk::ads().setRequestConfiguration(config);
    // Marked as starting before initialize is called, so a consent answer that arrives meanwhile
    // does not start the SDK twice.
    sdkStartState_ = false;
    // Sent ahead of initialize, so the networks have the player's choice before they start.
    ApplyMediationPrivacy();
    // Not guarded: the start state is the process's, whichever object asked.
    sdk::ads().initialize([result](std::optional<sdk::InitStatus> status) {
        if (!status) {
            engine::logWarn(kTag, "the ads SDK did not start");
            // Back to absent rather than false, otherwise no later attempt would get past the
            // check at the top.
            sdkStartState_.reset();
            (*result)(AdsStartResult::Failed);
            return;
        }
        for (const auto& a : status->adapters)
            engine::logInfo(kTag, "adapter ", a.name, ": ", a.ready ? "ready" : "not ready");
        sdkStartState_ = true;
        // Example: the early start fails and Failed is delivered, then the consent flow starts the
        // SDK again and it succeeds. The Success below is held back by Once, so the loads have to
        // run here.
        if (result->delivered == AdsStartResult::Failed) {
            // A retried start: the caller loaded on the failure, when nothing could load.
            engine::logInfo(kTag, "the retried start succeeded; loading the start-up ads");
            LoadStartupAds();
        }
        (*result)(AdsStartResult::Success);
    });
}

// The start state must already be true when this runs, since loads requested earlier are dropped
// and not queued.
void MobileAdsController::LoadStartupAds() {
    if (auto* appOpen = AppOpenAdController::Instance())
        appOpen->LoadAppOpenAd();
    if (auto* interstitials = InterstitialAdController::Instance())
        interstitials->LoadAllInterstitials();
    if (auto* rewarded = RewardedAdController::Instance())
        rewarded->LoadAllRewarded();
}

void MobileAdsController::ShowPrivacyOptions() {
    consentController_.OpenPrivacyOptions(guard_.wrap([this](std::optional<std::string> error) {
        // After an error the earlier choice stands, so neither the refusal nor the signals are
        // touched.
        if (error) {
            engine::logWarn(kTag, "privacy options: ", *error);
            return;
        }
        logConsentState();
        // The form can only add a refusal: consent granted here after a refusal does not bring ads
        // back in this run.
        if (!sdk::consent().canRequestAds())
            consentRefused_ = true;
        ApplyMediationPrivacy();
    }));
}

// Clears the SDK's stored consent but not consentRefused_, so a refusal still holds for this run.
void MobileAdsController::ResetConsent() {
    sdk::consent().reset();
    consentController_.RefreshPrivacyButton();
}

// The text holds one character per purpose, '1' meaning consented, with purpose 1 at index 0.
// "1111001011" passes, as the zeros at 4, 5 and 7 are not looked at; a missing or shorter text
// counts as no consent.
bool MobileAdsController::HasStoredAdsConsent() {
    auto purposes = sdk::defaultPrefs().getString(sdk::kPurposeConsentsKey, "");
    if (purposes.size() < 10)
        return false;
    for (int i : {0, 1, 2, 3, 6, 8, 9})
        if (purposes[static_cast<std::size_t>(i)] != '1')
            return false;
    return true;
}

// Privacy options that are required while consent itself is not mark a region where the player may
// opt out but is not asked first.
bool MobileAdsController::IsOptOutRegime() {
    return sdk::consent().privacyOptionsRequirement() == sdk::PrivacyOptionsRequirement::Required &&
           sdk::consent().consentStatus() == sdk::ConsentStatus::NotRequired;
}

// A missing framework key reads as 0, meaning it does not apply. Consent signals go out only where
// the framework applies, with yes or no, and opt-out signals only in an opt-out region; elsewhere
// the networks are told nothing.
void MobileAdsController::ApplyMediationPrivacy() {
    bool applies = sdk::defaultPrefs().getInt(sdk::kGdprAppliesKey, 0) == 1;
    bool consent = HasStoredAdsConsent();
    bool optOut = IsOptOutRegime();
    auto& privacy = sdk::ads().mediationPrivacy();
    // Network by network, in a fixed order.
    if (applies)
        privacy.setConsentMap({{kConsentMapKey, consent ? kYes : kNo}, {kAppliesKey, "1"}});
    if (applies)
        privacy.setProtectionStatus(consent, kConsentText);
    if (optOut)
        privacy.setOptOutStatus(true);
    if (applies)
        privacy.setMetadataEntry(kConsentMetadataKey, consent);
    if (optOut)
        privacy.setMetadataEntry(kOptOutMetadataKey, true);
    if (applies)
        privacy.setConsentFlag(consent);
    if (optOut)
        privacy.setMetadataPair(kDoNotSellKey, kYes);
    if (optOut)
        privacy.setDoNotSell(true);
    if (applies || optOut)
        engine::logInfo(kTag, "privacy signals sent: framework ", applies ? "applies" : "n/a",
                        ", consent ", consent ? "given" : "not given", ", opt-out ",
                        optOut ? "yes" : "no");
}

}  // namespace services
