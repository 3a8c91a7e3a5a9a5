/*
 * Takes and gives back banner slots through the banner controller, where slot 0 stands for holding
 * none.
 */
#include "shell/internal/BannerSlot.h"

#include "engine/Log.h"
#include "services/BannerViewController.h"

namespace shell::internal {

int requestBannerSlot(const std::string& placement) {
    auto* banners = services::BannerViewController::Instance();
    const int slot = banners ? banners->RequestBanner(placement) : 0;
    engine::logDebug("screen", "banner ", placement, " holds slot ", slot);
    return slot;
}

// The caller's variable is zeroed through the reference, so a second call gives nothing back
// twice. When the controller is already gone, the slot number is simply forgotten.
void releaseBannerSlot(int& slot) {
    if (slot > 0) {
        if (auto* banners = services::BannerViewController::Instance())
            banners->ReleaseBanner(slot);
    }
    engine::logDebug("screen", "banner slot ", slot, " released");
    slot = 0;
}

}  // namespace shell::internal
