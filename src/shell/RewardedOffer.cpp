/*
 * Answers a press on a reward button with an ad or a toast. A null controller and an ad that is
 * not ready share the fallback path, where the return is false.
 */
#include "shell/RewardedOffer.h"

#include <memory>

#include "services/AnalyticsService.h"
#include "services/RewardedAdController.h"
#include "shell/UIHelper.h"
#include "ui/Object.h"

namespace shell {

bool RewardedOffer::Offer(const ui::Object& owner, std::function<void(bool)> onResult,
                          const std::string& placement) {
    services::AnalyticsService::LogRewardedRequested();
    services::RewardedAdController* ads = services::RewardedAdController::Instance();
    if (ads && ads->IsRewardedReady(placement)) {
        // The ad may finish after the owner is gone, and an object still referenced elsewhere may
        // already be disposed, so both are tested.
        ads->ShowRewarded(placement, [owner = owner.weak_from_this(),
                                      onResult = std::move(onResult)](bool rewarded) {
            const auto alive = owner.lock();
            if (alive && !alive->isDisposed() && onResult)
                onResult(rewarded);
        });
        return true;
    }
    services::AnalyticsService::LogRewardedNotReady();
    if (ads)
        ads->LoadRewarded(placement);
    UIHelper::ShowTranslatedToast(kNotReadyKey, kToastSec);
    return false;
}

}  // namespace shell
