#pragma once
// BannerViewController: banner ads at the bottom of the screen, shared by
// reference count between the screens and page windows that ask for them.
//
// A banner loads on the first request of its placement, shows while at least
// one asker holds it and hides when the last gives it back. Collapsible
// banners (remote switch) are requested again after a remote timeout.
// Expired banners are reloaded and failed loads retried by two 10 s timers.
// One instance lives across scenes; a duplicate destroys its own object.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arch/Connection.h"
#include "engine/Singleton.h"
#include "services/AdControllerBase.h"
#include "services/CallbackGuard.h"

namespace services {

struct BannerSlot {
    int id = 0;  // from 1; 0 is never a slot
    std::string placeName;
    std::string adUnitId;
    bool loadFailed = false;
    bool isLoading = false;
    bool isLoaded = false;
    std::int64_t loadedAt = 0;
    std::unique_ptr<sdk::BannerView> bannerView;
    int refCount = 0;
    int retryCount = 0;
    std::int64_t lastRetryAt = 0;
    std::int64_t lastCollapsibleAt = 0;
};

class BannerViewController final : public engine::SingletonComponent<BannerViewController>,
                                   public AdControllerBase {
public:
    // The extra that asks the ads SDK for a collapsible banner.
    static constexpr const char* kCollapsibleKey = "collapsible";
    static constexpr const char* kCollapsibleValue = "bottom";

    static BannerViewController* Instance() { return instance(); }

    // Shows the placement's banner and takes one reference; returns the slot
    // id to give back, or 0 when the placement has no slot.
    int RequestBanner(const std::string& placeName);
    // Gives one reference back; the banner hides at zero. Unknown ids do nothing.
    void ReleaseBanner(int slotId);
    std::optional<bool> IsBannerLoaded(const std::string& placeName);

    BannerSlot* PickBannerSlot(const std::string& placeName, bool preferLoaded);
    BannerSlot* FindBannerSlot(int id);
    void LoadBanner(BannerSlot& slot, bool collapsible);
    void DestroyBanner(BannerSlot& slot);
    void CheckBannerExpiry();
    void RetryFailedBanners();

    // Width / height of the screen at most 0.56: a phone (adaptive banners).
    static bool IsPhoneAspect();
    // Replaces the screen's width / height (tests); nullopt uses the app's.
    static void SetScreenAspect(std::optional<float> aspect) { aspectOverride_ = aspect; }

    std::vector<BannerSlot>& Slots() { return slots_; }

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void OnBannerLoaded(BannerSlot& slot);
    void OnBannerLoadFailed(BannerSlot& slot, const sdk::AdError& error);

    static inline std::optional<float> aspectOverride_;

    std::vector<BannerSlot> slots_;
    arch::Lifetime timers_;
    CallbackGuard guard_;  // last
};

}  // namespace services
