#pragma once
// DesktopConsent: a consent client that answers from the desktop settings.
//
// `consent.region` picks the rules: "none" (no consent needed, the default),
// "required" (the player is asked once; the answer is `consent.answer`,
// "accept" or "refuse") or "optout" (no form, but a privacy-options entry).
// `consent.updateError` and `consent.formError` make those steps fail with
// the given text. The choice is kept in the default preferences, under the
// framework's keys, until reset().

#include "sdk/ConsentSdk.h"

namespace engine {
class Prefs;
}

namespace sdk {

class DesktopSettings;

class DesktopConsent final : public ConsentSdk {
public:
    // Both must outlive this client.
    DesktopConsent(const DesktopSettings& settings, engine::Prefs& store);

    void requestConsentInfoUpdate(const ConsentRequest& request, Done done) override;
    bool canRequestAds() const override;
    ConsentStatus consentStatus() const override;
    PrivacyOptionsRequirement privacyOptionsRequirement() const override;
    void loadAndShowConsentFormIfRequired(Done done) override;
    void showPrivacyOptionsForm(Done done) override;
    void reset() override;

    // The client's own keys in the store, beside the framework's two.
    static constexpr const char* kStatusKey = "consent.desktop.status";
    static constexpr const char* kAllowedKey = "consent.desktop.allowsAds";

private:
    void answerForm(const std::string& answer);

    const DesktopSettings& settings_;
    engine::Prefs& store_;
    bool updated_ = false;
};

}  // namespace sdk
