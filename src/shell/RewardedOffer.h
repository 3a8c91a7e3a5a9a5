#pragma once
// RewardedOffer: how every reward button asks for a rewarded ad.
//
// Offer() reports the request to analytics. When an ad of the placement is
// ready it shows it and hands the outcome to `onResult` (true: the reward was
// earned). Otherwise it reports that none was ready, asks for one to load for
// the next try and shows the ad-not-ready toast for 1 s; `onResult` is then
// never called. The outcome reaches `onResult` only while `owner` lives: the
// ad holds the owner weakly, so a window disposed while its ad is on screen
// hears nothing. Main thread only.

#include <functional>
#include <string>

#include "services/AdPlacements.h"

namespace ui {
class Object;
}

namespace shell {

class RewardedOffer {
public:
    // The translated-strings key of the toast.
    static constexpr const char* kNotReadyKey = "toast.ad_not_ready";
    static constexpr float kToastSec = 1;

    // True when an ad was shown.
    static bool Offer(const ui::Object& owner, std::function<void(bool rewarded)> onResult,
                      const std::string& placement = services::placements::kRewarded);
};

}  // namespace shell
