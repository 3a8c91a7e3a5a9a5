#pragma once
// ScriptedConsentSdk: a consent client for tests. The test sets the state the
// client reports and answers each request when it likes; answers reach the
// game through engine::dispatcher() (see scripted::deliver()).

#include <string>
#include <vector>

#include "sdk/ConsentSdk.h"

namespace engine {
class Prefs;
}

namespace sdk {

class ScriptedConsentSdk final : public ConsentSdk {
public:
    // The choice is written to `store` as the real client writes it.
    explicit ScriptedConsentSdk(engine::Prefs& store) : store_(store) {}

    void requestConsentInfoUpdate(const ConsentRequest& request, Done done) override;
    bool canRequestAds() const override { return canRequest; }
    ConsentStatus consentStatus() const override { return status; }
    PrivacyOptionsRequirement privacyOptionsRequirement() const override { return privacy; }
    void loadAndShowConsentFormIfRequired(Done done) override;
    void showPrivacyOptionsForm(Done done) override;
    void reset() override;

    // Answer the oldest outstanding request of each kind (no text = success).
    void completeUpdate(std::optional<FormError> error = std::nullopt);
    void completeForm(std::optional<FormError> error = std::nullopt);
    void completePrivacyForm(std::optional<FormError> error = std::nullopt);

    // The player's choice as the client stores it: purpose-consent string and
    // the applies integer; also sets what canRequestAds() answers.
    void storeChoice(const std::string& purposes, int applies, bool allowsAds);

    ConsentStatus status = ConsentStatus::Unknown;
    PrivacyOptionsRequirement privacy = PrivacyOptionsRequirement::Unknown;
    bool canRequest = false;

    std::vector<std::string> calls;  // in order
    std::vector<ConsentRequest> requests;
    std::vector<Done> pendingUpdates;
    std::vector<Done> pendingForms;
    std::vector<Done> pendingPrivacyForms;

private:
    engine::Prefs& store_;
};

}  // namespace sdk
