// Display names of the platform enumerations, for log lines.

#include <cctype>
#include <sstream>

#include "sdk/AdsSdk.h"
#include "sdk/AnalyticsClient.h"
#include "sdk/AppStore.h"
#include "sdk/ConsentSdk.h"
#include "sdk/RemoteConfigClient.h"

namespace sdk {

const char* consentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    // Reached only by a value that matches no case above, such as one cast from a number.
    // Returning a printable mark keeps the result non-null for the code that streams it.
    return "?";
}

const char* privacyOptionsName(PrivacyOptionsRequirement requirement) {
    switch (requirement) {
        case PrivacyOptionsRequirement::Unknown:
            return "Unknown";
        case PrivacyOptionsRequirement::NotRequired:
            return "NotRequired";
        case PrivacyOptionsRequirement::Required:
            return "Required";
    }
    return "?";
}

const char* precisionName(AdPrecision precision) {
    switch (precision) {
        case AdPrecision::Unknown:
            return "Unknown";
        case AdPrecision::Estimated:
            return "Estimated";
        case AdPrecision::PublisherProvided:
            return "PublisherProvided";
        case AdPrecision::Precise:
            return "Precise";
    }
    return "?";
}

// A two-way test with no "?" branch: any value other than Foreground is reported as Background.
const char* appStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

const char* dependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::Missing:
            return "Missing";
        case DependencyStatus::Disabled:
            return "Disabled";
        case DependencyStatus::Updating:
            return "Updating";
        case DependencyStatus::Other:
            return "Other";
    }
    return "?";
}

const char* fetchStatusName(FetchStatus status) {
    switch (status) {
        case FetchStatus::NoFetchYet:
            return "NoFetchYet";
        case FetchStatus::Success:
            return "Success";
        case FetchStatus::Failure:
            return "Failure";
        case FetchStatus::Throttled:
            return "Throttled";
    }
    return "?";
}

// installStatusFromName() matches its input against these strings, so editing one changes both the
// log text and the names accepted there.
const char* installStatusName(InstallStatus status) {
    switch (status) {
        case InstallStatus::Unknown:
            return "Unknown";
        case InstallStatus::Pending:
            return "Pending";
        case InstallStatus::Downloading:
            return "Downloading";
        case InstallStatus::Downloaded:
            return "Downloaded";
        case InstallStatus::Installing:
            return "Installing";
        case InstallStatus::Installed:
            return "Installed";
        case InstallStatus::Failed:
            return "Failed";
        case InstallStatus::Canceled:
            return "Canceled";
    }
    return "?";
}

// Works as the inverse of installStatusName(): it tries one status after another and accepts the
// name as spelled or wholly in lower case. "Downloaded" and "downloaded" both give Downloaded,
// while "DOWNLOADED", an empty text or an unlisted word gives nullopt.
std::optional<InstallStatus> installStatusFromName(std::string_view text) {
    // The bound relies on the values starting at 0 and on Canceled being the highest; a status
    // numbered above it would never be found.
    for (int i = 0; i <= static_cast<int>(InstallStatus::Canceled); ++i) {
        const auto status = static_cast<InstallStatus>(i);
        const std::string_view name = installStatusName(status);
        // Comparing sizes first keeps text[c] in range in the loop and stops a mere prefix such as
        // "install" from matching "Installed".
        bool lowerMatch = name.size() == text.size();
        // Only the name is lowered, never the text, which is why mixed spellings fail. The
        // unsigned char cast keeps the argument within the range std::tolower is defined for.
        for (std::size_t c = 0; lowerMatch && c < name.size(); ++c)
            lowerMatch = text[c] == std::tolower(static_cast<unsigned char>(name[c]));
        if (text == name || lowerMatch)
            return status;
    }
    return std::nullopt;
}

const char* updateAvailabilityName(UpdateAvailability availability) {
    switch (availability) {
        case UpdateAvailability::Unknown:
            return "Unknown";
        case UpdateAvailability::NotAvailable:
            return "NotAvailable";
        case UpdateAvailability::Available:
            return "Available";
        case UpdateAvailability::InProgress:
            return "InProgress";
    }
    return "?";
}

// An empty allowedTypes gives false for either type.
bool UpdateInfo::isAllowed(UpdateType type) const {
    for (auto t : allowedTypes) {
        if (t == type)
            return true;
    }
    return false;
}

// The isAllowed() results print as 1 or 0 because the stream is not set to boolalpha: an update
// that allows only Flexible ends in "flexible=1, immediate=0}".
std::string UpdateInfo::describe() const {
    std::ostringstream out;
    out << "{availableVersionCode=" << availableVersionCode
        << ", availability=" << updateAvailabilityName(availability)
        << ", installStatus=" << installStatusName(installStatus)
        << ", stalenessDays=" << stalenessDays << ", flexible=" << isAllowed(UpdateType::Flexible)
        << ", immediate=" << isAllowed(UpdateType::Immediate) << "}";
    return out.str();
}

// A stored number passes through unchanged. For text, a result of 0 may mean either a real "0" or
// a failed parse, and the caller cannot tell which.
std::int64_t configAsInt(const ConfigValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value))
        return *n;
    // ConfigValue has just two alternatives, so with the integer ruled out this get finds the
    // string.
    const auto& text = std::get<std::string>(value);
    try {
        std::size_t used = 0;
        long long n = std::stoll(text, &used);
        // std::stoll stops at the first character it cannot use, so the count must reach the end:
        // "42" uses 2 of 2 and gives 42, "42px" uses 2 of 4 and gives 0.
        return used == text.size() ? n : 0;
    } catch (...) {
        // std::stoll throws when no number can be read, as with empty text, and when the number
        // does not fit a long long; both cases end as 0.
        return 0;
    }
}

std::string configAsString(const ConfigValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value))
        return std::to_string(*n);
    return std::get<std::string>(value);
}

}  // namespace sdk
