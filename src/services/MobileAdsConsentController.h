#pragma once
// MobileAdsConsentController: talks to the consent client for the ads start-up
// and shows consent errors.
//
// Owned by MobileAdsController. The settings screen may bind its privacy
// button and the error popup; every use of them is skipped while they are
// unbound or gone (they are held weakly). Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/CallbackGuard.h"

namespace ui {
class Object;
class TextField;
}  // namespace ui

namespace services {

class MobileAdsConsentController {
public:
    using Done = std::function<void(std::optional<std::string>)>;

    // Binds the optional UI; the button starts not interactable and the popup hidden.
    void BindUi(std::weak_ptr<ui::Object> privacyButton, std::weak_ptr<ui::Object> errorPopup,
                std::weak_ptr<ui::TextField> errorText);

    // Updates the consent information and, when ads may not be requested yet,
    // shows the consent form if one is required. `onDone` gets the error text
    // or nothing; ShowConsentError gets the same afterwards.
    void UpdateConsent(Done onDone, const std::vector<std::string>& testDeviceIds);
    void OpenPrivacyOptions(Done onDone);
    // The privacy button is interactable exactly when privacy options are required.
    void RefreshPrivacyButton();
    void ShowConsentError(const std::string& message);

private:
    Done finishWith(Done onDone);

    std::weak_ptr<ui::Object> privacyButton_;
    std::weak_ptr<ui::Object> errorPopup_;
    std::weak_ptr<ui::TextField> errorText_;
    CallbackGuard guard_;  // last
};

}  // namespace services
