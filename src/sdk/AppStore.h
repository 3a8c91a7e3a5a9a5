#pragma once
// AppStore: the store's in-app update and in-app review clients.
//
// Requests are polled (see AsyncOperation): the update check and the review
// flow run as per-frame steps of a screen and stop when the screen goes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/AsyncOperation.h"

namespace sdk {

enum class UpdateAvailability { Unknown = 0, NotAvailable = 1, Available = 2, InProgress = 3 };
enum class InstallStatus {
    Unknown = 0,
    Pending = 1,
    Downloading = 2,
    Downloaded = 3,
    Installing = 4,
    Installed = 5,
    Failed = 6,
    Canceled = 7,
};
enum class UpdateType { Flexible = 0, Immediate = 1 };

const char* installStatusName(InstallStatus status);
// The status named `text`, as installStatusName gives it or in lower case.
std::optional<InstallStatus> installStatusFromName(std::string_view text);
const char* updateAvailabilityName(UpdateAvailability availability);

struct UpdateInfo {
    int availableVersionCode = 0;
    UpdateAvailability availability = UpdateAvailability::Unknown;
    InstallStatus installStatus = InstallStatus::Unknown;
    int stalenessDays = -1;  // -1 = unknown
    std::vector<UpdateType> allowedTypes;

    bool isAllowed(UpdateType type) const;
    std::string describe() const;
};

struct UpdateOptions {
    UpdateType type = UpdateType::Flexible;
    bool allowAssetPackDeletion = false;
};

// A started update: done once the store's screen or download has ended, with
// the final install status.
struct UpdateRequest {
    bool done = false;
    InstallStatus status = InstallStatus::Unknown;
};

class AppUpdateClient {
public:
    virtual ~AppUpdateClient() = default;
    virtual AsyncOp<UpdateInfo> requestUpdateInfo() = 0;
    virtual std::shared_ptr<UpdateRequest> startUpdate(const UpdateInfo& info,
                                                       const UpdateOptions& options) = 0;
    // Installs a downloaded update (the store restarts the app on success).
    virtual AsyncOp<bool> completeUpdate() = 0;
};

// The token a review request hands to the launch; used once.
struct ReviewInfo {
    std::string token;
};

class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual AsyncOp<ReviewInfo> requestReviewFlow() = 0;
    // Done when the store's review card has closed (whether or not the player rated).
    virtual AsyncOp<bool> launchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace sdk
