/*
 * Runs one rewarded-ad request for a window: it logs the request, checks readiness, then either
 * shows the ad or asks for a load and tells the player.
 */
#include "play/internal/RewardedOffer.h"

#include <memory>

#include "services/AdPlacements.h"
#include "services/AnalyticsService.h"
#include "services/RewardedAdController.h"
#include "shell/UIHelper.h"
#include "ui/Window.h"

namespace play::internal {

bool showRewardedFor(ui::Window& window, std::function<void(bool paid)> done) {
    using services::placements::kRewarded;
    services::AnalyticsService::LogRewardedRequested();
    services::RewardedAdController* ads = services::RewardedAdController::Instance();
    if (!ads || !ads->IsRewardedReady(kRewarded)) {
        services::AnalyticsService::LogRewardedNotReady();
        if (ads)
            ads->LoadRewarded(kRewarded);
        shell::UIHelper::ShowTranslatedToast(kAdNotReadyToast, kToastSec);
        return false;
    }
    // Held weakly so that a pending ad does not keep the window alive; the callback also checks
    // for disposal, because a disposed window can still be locked while something else owns it.
    std::weak_ptr<ui::Object> alive = window.weak_from_this();
    ads->ShowRewarded(kRewarded, [alive, done = std::move(done)](bool paid) {
        auto held = alive.lock();
        if (held && !held->isDisposed())
            done(paid);
    });
    return true;
}

}  // namespace play::internal
