#pragma once
// ConsentSdk: the privacy-consent client that settles whether ads may be requested.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirement { Unknown = 0, NotRequired = 1, Required = 2 };

const char* consentStatusName(ConsentStatus status);
const char* privacyOptionsName(PrivacyOptionsRequirement requirement);

// Keys under which the client stores the player's choice in the platform's
// default preferences (the transparency-and-consent framework, version 2).
// The purpose-consent string has one character per purpose, '1' = consented;
// the applies value is the integer 1 when the framework applies to the player.
inline constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";
inline constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";

struct ConsentRequest {
    bool tagUnderAgeOfConsent = false;
    bool debugGeographyDisabled = true;
    std::vector<std::string> testDeviceIds;
};

struct FormError {
    std::string message;
};

// Every callback runs on the main thread, through engine::dispatcher().
// The client keeps its state between runs until reset().
class ConsentSdk {
public:
    using Done = std::function<void(std::optional<FormError>)>;

    virtual ~ConsentSdk() = default;

    // Asks what the player must be asked; answers an error or nothing.
    virtual void requestConsentInfoUpdate(const ConsentRequest& request, Done done) = 0;
    virtual bool canRequestAds() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual PrivacyOptionsRequirement privacyOptionsRequirement() const = 0;
    // Shows the consent form when the last update said one is required;
    // otherwise answers at once.
    virtual void loadAndShowConsentFormIfRequired(Done done) = 0;
    virtual void showPrivacyOptionsForm(Done done) = 0;
    // Forgets the stored choice; the form is asked for again at the next update.
    virtual void reset() = 0;
};

}  // namespace sdk
