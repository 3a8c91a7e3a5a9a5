/*
 * Runs the consent SDK's update and forms and passes each outcome to the caller, then to the error
 * popup. Both entry points build one finishing callable through finishWith and call it from
 * guarded SDK callbacks, after the privacy button has been refreshed. An absent error means
 * success all the way through, and it becomes an empty text only for the popup, which ignores it.
 */
#include "services/MobileAdsConsentController.h"

#include "engine/Log.h"
#include "sdk/ConsentSdk.h"
#include "sdk/Platform.h"
#include "ui/Object.h"
#include "ui/TextField.h"

namespace services {

namespace {
constexpr const char* kTag = "consent";

std::optional<std::string> textOf(const std::optional<sdk::FormError>& error) {
    if (!error)
        return std::nullopt;
    return error->message;
}
}  // namespace

void MobileAdsConsentController::BindUi(std::weak_ptr<ui::Object> privacyButton,
                                        std::weak_ptr<ui::Object> errorPopup,
                                        std::weak_ptr<ui::TextField> errorText) {
    privacyButton_ = std::move(privacyButton);
    errorPopup_ = std::move(errorPopup);
    errorText_ = std::move(errorText);
    // The button stays off until an SDK answer lets RefreshPrivacyButton decide.
    if (auto b = privacyButton_.lock()) {
        b->setTouchable(false);
        b->setGrayed(true);
    }
    if (auto p = errorPopup_.lock())
        p->setVisible(false);
}

// The result captures this unguarded, so it must be called only from inside a callback wrapped by
// guard_. The caller hears first and the popup follows; an empty onDone is skipped, but the popup
// still gets the error.
MobileAdsConsentController::Done MobileAdsConsentController::finishWith(Done onDone) {
    return [this, onDone = std::move(onDone)](std::optional<std::string> error) {
        if (onDone)
            onDone(error);
        ShowConsentError(error.value_or(""));
    };
}

void MobileAdsConsentController::UpdateConsent(Done onDone,
                                               const std::vector<std::string>& testDeviceIds) {
    engine::logInfo(kTag, "updating the consent information");
    sdk::ConsentRequest request;
    request.tagUnderAgeOfConsent = false;
    request.debugGeographyDisabled = true;
    request.testDeviceIds = testDeviceIds;
    auto finish = finishWith(std::move(onDone));
    sdk::consent().requestConsentInfoUpdate(
        request, guard_.wrap([this, finish](std::optional<sdk::FormError> error) {
            // The update can change whether privacy options are required, so the button is
            // refreshed on failure too.
            RefreshPrivacyButton();
            if (error) {
                finish(error->message);
                return;
            }
            // Ads may already be requested, so the player is not interrupted with a form.
            if (sdk::consent().canRequestAds()) {
                finish(std::nullopt);
                return;
            }
            // The form answers later than the update callback ends, so its callback needs a guard
            // wrap and a copy of finish of its own.
            sdk::consent().loadAndShowConsentFormIfRequired(
                guard_.wrap([this, finish](std::optional<sdk::FormError> formError) {
                    RefreshPrivacyButton();
                    finish(textOf(formError));
                }));
        }));
}

void MobileAdsConsentController::OpenPrivacyOptions(Done onDone) {
    engine::logInfo(kTag, "opening the privacy options");
    auto finish = finishWith(std::move(onDone));
    sdk::consent().showPrivacyOptionsForm(
        guard_.wrap([this, finish](std::optional<sdk::FormError> error) {
            RefreshPrivacyButton();
            finish(textOf(error));
        }));
}

void MobileAdsConsentController::RefreshPrivacyButton() {
    auto b = privacyButton_.lock();
    if (!b)
        return;
    bool required =
        sdk::consent().privacyOptionsRequirement() == sdk::PrivacyOptionsRequirement::Required;
    b->setTouchable(required);
    b->setGrayed(!required);
}

void MobileAdsConsentController::ShowConsentError(const std::string& message) {
    if (message.empty())
        return;
    auto text = errorText_.lock();
    auto popup = errorPopup_.lock();
    // Both parts are needed: a popup without its text field would open with no message set.
    if (!text || !popup)
        return;
    text->setText(message);
    popup->setVisible(true);
}

}  // namespace services
