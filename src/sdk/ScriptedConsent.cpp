/*
 * Holds each consent request's callback until the test answers it, so a test decides when and how
 * consent resolves. Requests wait in one queue per kind, and the complete methods post the oldest
 * callback of their queue to the dispatcher. An answer carries only the error: status, privacy and
 * canRequest change only when the test sets them, or through storeChoice() and reset().
 */
#include "sdk/ScriptedConsent.h"

#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"

namespace sdk {

namespace {

void answerOldest(std::vector<ConsentSdk::Done>& pending, std::optional<FormError> error) {
    // With nothing outstanding the answer is dropped, not kept for a later request.
    if (pending.empty())
        return;
    auto done = std::move(pending.front());
    // Taken off the queue before posting, so the next answer goes to the next request.
    pending.erase(pending.begin());
    engine::dispatcher().post([done = std::move(done), error = std::move(error)] {
        if (done)
            done(error);
    });
}

}  // namespace

void ScriptedConsentSdk::requestConsentInfoUpdate(const ConsentRequest& request, Done done) {
    calls.push_back("update");
    requests.push_back(request);
    pendingUpdates.push_back(std::move(done));
}

void ScriptedConsentSdk::loadAndShowConsentFormIfRequired(Done done) {
    calls.push_back("form");
    pendingForms.push_back(std::move(done));
}

void ScriptedConsentSdk::showPrivacyOptionsForm(Done done) {
    calls.push_back("privacyForm");
    pendingPrivacyForms.push_back(std::move(done));
}

// Pending callbacks and recorded calls stay; the reported state and the two stored keys are
// cleared.
void ScriptedConsentSdk::reset() {
    calls.push_back("reset");
    status = ConsentStatus::Unknown;
    privacy = PrivacyOptionsRequirement::Unknown;
    canRequest = false;
    store_.remove(kPurposeConsentsKey);
    store_.remove(kGdprAppliesKey);
}

void ScriptedConsentSdk::completeUpdate(std::optional<FormError> error) {
    answerOldest(pendingUpdates, std::move(error));
}
void ScriptedConsentSdk::completeForm(std::optional<FormError> error) {
    answerOldest(pendingForms, std::move(error));
}
void ScriptedConsentSdk::completePrivacyForm(std::optional<FormError> error) {
    answerOldest(pendingPrivacyForms, std::move(error));
}

void ScriptedConsentSdk::storeChoice(const std::string& purposes, int applies, bool allowsAds) {
    store_.setString(kPurposeConsentsKey, purposes);
    store_.setInt(kGdprAppliesKey, applies);
    canRequest = allowsAds;
}

}  // namespace sdk
