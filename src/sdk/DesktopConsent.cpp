#include "sdk/DesktopConsent.h"

#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "sdk/DesktopSettings.h"

namespace sdk {

namespace {

constexpr const char* kTag = "consent";
// One character per purpose of the framework.
constexpr const char* kAllPurposes = "11111111111";
constexpr const char* kNoPurposes = "00000000000";

void answer(ConsentSdk::Done done, std::optional<FormError> error) {
    engine::dispatcher().post([done = std::move(done), error = std::move(error)] {
        if (done)
            done(error);
    });
}

std::optional<FormError> errorFrom(const DesktopSettings& settings, const std::string& key) {
    auto text = settings.getString(key, "");
    if (text.empty())
        return std::nullopt;
    return FormError{text};
}

}  // namespace

DesktopConsent::DesktopConsent(const DesktopSettings& settings, engine::Prefs& store)
    : settings_(settings), store_(store) {}

void DesktopConsent::requestConsentInfoUpdate(const ConsentRequest& request, Done done) {
    engine::logDebug(kTag, "update requested (", request.testDeviceIds.size(), " test devices)");
    if (auto error = errorFrom(settings_, "consent.updateError")) {
        answer(std::move(done), std::move(error));
        return;
    }
    updated_ = true;
    auto region = settings_.getString("consent.region", "none");
    auto stored = static_cast<ConsentStatus>(store_.getInt(kStatusKey, 0));
    if (region == "required") {
        if (stored != ConsentStatus::Obtained)
            store_.setInt(kStatusKey, int(ConsentStatus::Required));
    } else {
        store_.setInt(kStatusKey, int(ConsentStatus::NotRequired));
        store_.setInt(kAllowedKey, 1);
    }
    store_.save();
    answer(std::move(done), std::nullopt);
}

bool DesktopConsent::canRequestAds() const {
    auto status = consentStatus();
    return status == ConsentStatus::NotRequired ||
           (status == ConsentStatus::Obtained && store_.getInt(kAllowedKey, 0) == 1);
}

ConsentStatus DesktopConsent::consentStatus() const {
    return static_cast<ConsentStatus>(store_.getInt(kStatusKey, 0));
}

PrivacyOptionsRequirement DesktopConsent::privacyOptionsRequirement() const {
    if (!updated_)
        return PrivacyOptionsRequirement::Unknown;
    auto region = settings_.getString("consent.region", "none");
    return region == "none" ? PrivacyOptionsRequirement::NotRequired
                            : PrivacyOptionsRequirement::Required;
}

void DesktopConsent::loadAndShowConsentFormIfRequired(Done done) {
    if (consentStatus() != ConsentStatus::Required) {
        answer(std::move(done), std::nullopt);
        return;
    }
    if (auto error = errorFrom(settings_, "consent.formError")) {
        answer(std::move(done), std::move(error));
        return;
    }
    answerForm(settings_.getString("consent.answer", "accept"));
    answer(std::move(done), std::nullopt);
}

void DesktopConsent::showPrivacyOptionsForm(Done done) {
    if (auto error = errorFrom(settings_, "consent.formError")) {
        answer(std::move(done), std::move(error));
        return;
    }
    auto choice = settings_.getString("consent.privacyAnswer",
                                      settings_.getString("consent.answer", "accept"));
    if (settings_.getString("consent.region", "none") == "required") {
        answerForm(choice);
    } else {
        // Outside the consent regions the options form only records an opt-out.
        store_.setInt(kAllowedKey, choice == "refuse" ? 0 : 1);
        store_.save();
    }
    answer(std::move(done), std::nullopt);
}

void DesktopConsent::answerForm(const std::string& choice) {
    bool accepted = choice != "refuse";
    engine::logInfo(kTag, "desktop consent form answered: ", accepted ? "accept" : "refuse");
    store_.setInt(kStatusKey, int(ConsentStatus::Obtained));
    store_.setInt(kAllowedKey, accepted ? 1 : 0);
    store_.setString(kPurposeConsentsKey, accepted ? kAllPurposes : kNoPurposes);
    store_.setInt(kGdprAppliesKey, 1);
    store_.save();
}

void DesktopConsent::reset() {
    for (const char* key : {kStatusKey, kAllowedKey, kPurposeConsentsKey, kGdprAppliesKey})
        store_.remove(key);
    store_.save();
    updated_ = false;
}

}  // namespace sdk
