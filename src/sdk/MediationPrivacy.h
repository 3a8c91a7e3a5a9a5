#pragma once
// MediationPrivacy: the privacy setters of the five mediation networks the ads SDK drives.

#include <map>
#include <string>

namespace sdk {

// One group of setters per network, numbered in the order the game applies
// them. Each call replaces that network's previous value.
class MediationPrivacy {
public:
    virtual ~MediationPrivacy() = default;

    // Network 1: a consent map.
    virtual void setConsentMap(const std::map<std::string, std::string>& entries) = 0;
    // Network 2: a data-protection status with a consent text, and an opt-out status.
    virtual void setProtectionStatus(bool consent, const std::string& consentText) = 0;
    virtual void setOptOutStatus(bool optedOut) = 0;
    // Network 3: consent metadata entries.
    virtual void setMetadataEntry(const std::string& key, bool value) = 0;
    // Network 4: a consent flag and metadata pairs.
    virtual void setConsentFlag(bool consent) = 0;
    virtual void setMetadataPair(const std::string& key, const std::string& value) = 0;
    // Network 5: a do-not-sell flag.
    virtual void setDoNotSell(bool doNotSell) = 0;
};

}  // namespace sdk
