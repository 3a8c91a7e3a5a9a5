/*
 * Lends banner slots to screens by reference count and keeps their ads loaded. A request picks a
 * slot, counts the asker and either shows the loaded view or starts a load, whose callback shows
 * the banner if someone still holds it. Releasing the last reference hides the view but keeps it
 * for the next request. Timer ticks reload expired slots and retry failed ones through the same
 * load path. Ad callbacks keep pointers into slots_, so the vector must not grow, shrink or be
 * reordered after onCreate.
 */
#include "services/BannerViewController.h"

#include "data/GameModel.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdk/Platform.h"
#include "services/AdsConfig.h"
#include "services/MobileAdsController.h"
#include "services/RemoteConfigManager.h"
#include "ui/TimerService.h"

namespace services {

namespace {
constexpr const char* kTag = "banner";
using RC = RemoteConfigManager;
}  // namespace

bool BannerViewController::IsPhoneAspect() {
    if (aspectOverride_)
        return *aspectOverride_ <= 0.56f;
    if (!engine::hasApp() || engine::app().pixelHeight() <= 0)
        return false;
    return static_cast<float>(engine::app().pixelWidth()) /
               static_cast<float>(engine::app().pixelHeight()) <=
           0.56f;
}

void BannerViewController::onCreate() {
    if (!claimSingleton())
        return;
    slots_ =
        MakeSlots<BannerSlot>([](const AdsConfig& c) -> const auto& { return c.banner.android; });
    int nextId = 1;
    // Ids start at 1 because RequestBanner returns 0 for "no slot". Starting lastCollapsibleAt at
    // the current time makes the first collapsible timeout run from creation.
    for (auto& slot : slots_) {
        slot.id = nextId++;
        slot.lastCollapsibleAt = NowSeconds();
    }
}

void BannerViewController::onStart() {
    if (Instance() != this)
        return;
    StartTicks(
        timers_, this, [this] { CheckBannerExpiry(); }, [this] { RetryFailedBanners(); });
}

void BannerViewController::onDestroy() {
    timers_.reset();
    for (auto& slot : slots_)
        DestroyBanner(slot);
}

BannerSlot* BannerViewController::PickBannerSlot(const std::string& placeName, bool preferLoaded) {
    return PickSlot(slots_, placeName, preferLoaded);
}

BannerSlot* BannerViewController::FindBannerSlot(int id) {
    for (auto& s : slots_)
        if (s.id == id)
            return &s;
    return nullptr;
}

// nullopt means the placement has no slot, while false means it has one whose banner is not
// loaded.
std::optional<bool> BannerViewController::IsBannerLoaded(const std::string& placeName) {
    auto* slot = PickBannerSlot(placeName, true);
    if (!slot)
        return std::nullopt;
    return slot->isLoaded;
}

int BannerViewController::RequestBanner(const std::string& placeName) {
    auto* slot = PickBannerSlot(placeName, true);
    if (!slot)
        return 0;
    // Only one loaded banner per placement stays visible. The others lose all their references, so
    // a holder of an old id may still release it later; ReleaseBanner stops the count at zero.
    for (auto& other : slots_) {
        if (other.placeName != placeName || other.id == slot->id || !other.isLoaded)
            continue;
        if (other.bannerView)
            other.bannerView->hide();
        other.refCount = 0;
    }
    // Counted before any load, since OnBannerLoaded reads refCount to decide whether to show. It
    // also counts when ads may not be shown, so each request still pairs with one release.
    slot->refCount += 1;
    if (!slot->isLoaded) {
        LoadBanner(*slot, true);
        return slot->id;
    }
    std::int64_t now = NowSeconds();
    // With a timeout of 60 s, a request 60 s after the last collapsible banner reuses the loaded
    // one and a request at 61 s loads anew.
    if (RC::GetConfigInt(RC::KCollapsibleAd) == 1 &&
        now - slot->lastCollapsibleAt > RC::GetConfigInt(RC::KCollapsibleAdTimeout)) {
        LoadBanner(*slot, true);
        // Restarts the timeout at the request itself, even if the banner that arrives is not
        // collapsible.
        slot->lastCollapsibleAt = now;
        return slot->id;
    }
    if (MobileAdsController::MayShowAds() && slot->bannerView) {
        engine::logDebug(kTag, "showing ", slot->placeName);
        slot->bannerView->show();
    }
    return slot->id;
}

void BannerViewController::ReleaseBanner(int slotId) {
    auto* slot = FindBannerSlot(slotId);
    if (!slot)
        return;
    slot->refCount = std::max(slot->refCount - 1, 0);
    if (slot->refCount == 0 && slot->bannerView) {
        engine::logDebug(kTag, "hiding ", slot->placeName);
        slot->bannerView->hide();
    }
}

void BannerViewController::LoadBanner(BannerSlot& slot, bool collapsible) {
    if (!MobileAdsController::IsAdsSdkStarted())
        return;
    engine::logDebug(kTag, "load ", slot.placeName, " collapsible=", collapsible);
    slot.loadedAt = 0;
    if (slot.isLoading)
        return;
    // Set before the request goes out, so further calls return above until a callback clears it.
    slot.isLoading = true;
    slot.isLoaded = false;
    engine::logDebug(kTag, "loading ", slot.adUnitId, " (retry ", slot.retryCount, ")");
    // The old view goes before its replacement has loaded, so the placement is empty until
    // OnBannerLoaded runs.
    DestroyBanner(slot);
    sdk::AdSize size = RC::GetConfigInt(RC::KBannerAdaptiveSize) == 1 && IsPhoneAspect()
                           ? sdk::AdSize::anchoredAdaptiveFullWidth()
                           : sdk::AdSize::standardBanner();
    slot.bannerView = sdk::ads().createBanner(slot.adUnitId, size);
    auto* s = &slot;
    sdk::BannerView::Handlers h;
    h.onLoaded = guard_.wrap([this, s] { OnBannerLoaded(*s); });
    h.onLoadFailed = guard_.wrap([this, s](const sdk::AdError& e) { OnBannerLoadFailed(*s, e); });
    h.ad.onPaid = [](const sdk::AdValue& v) {
        engine::logDebug(kTag, "paid ", v.valueMicros, " ", v.currencyCode);
        ReportAdRevenue(v);
    };
    h.ad.onImpression = [s] {
        engine::logDebug(kTag, "impression ", s->adUnitId, " ", s->placeName);
    };
    h.ad.onClick = [] { engine::logDebug(kTag, "clicked"); };
    h.ad.onOpened = [] { engine::logDebug(kTag, "full screen opened"); };
    h.ad.onClosed = [] { engine::logDebug(kTag, "full screen closed"); };
    slot.bannerView->setHandlers(std::move(h));
    sdk::AdRequest request;
    // The extra needs both the caller's wish and the remote switch. Only RequestBanner passes
    // true; timer reloads ask for a plain banner.
    if (collapsible && RC::GetConfigInt(RC::KCollapsibleAd) == 1)
        request.extras[kCollapsibleKey] = kCollapsibleValue;
    slot.bannerView->load(request);
}

void BannerViewController::DestroyBanner(BannerSlot& slot) {
    slot.bannerView.reset();
}

void BannerViewController::OnBannerLoaded(BannerSlot& slot) {
    std::int64_t t = NowSeconds();
    slot.loadFailed = false;
    slot.loadedAt = t;
    if (slot.bannerView && slot.bannerView->isCollapsible()) {
        slot.lastCollapsibleAt = t;
        engine::logDebug(kTag, "collapsible banner loaded for ", slot.placeName);
    } else {
        engine::logDebug(kTag, "banner loaded for ", slot.placeName);
    }
    slot.isLoading = false;
    slot.isLoaded = true;
    slot.retryCount = 0;
    if (!slot.bannerView)
        return;
    // Hidden first, so a banner whose askers all left during the load stays out of sight; it is
    // shown again only if a reference remains and ads are allowed.
    slot.bannerView->hide();
    if (slot.refCount > 0 && MobileAdsController::MayShowAds())
        slot.bannerView->show();
}

void BannerViewController::OnBannerLoadFailed(BannerSlot& slot, const sdk::AdError& error) {
    slot.isLoaded = false;
    slot.loadFailed = true;
    slot.isLoading = false;
    engine::logWarn(kTag, "load of ", slot.adUnitId, " failed: ", error.message);
}

void BannerViewController::CheckBannerExpiry() {
    ReloadExpired(slots_, [this](BannerSlot& slot) { LoadBanner(slot, false); });
}

// Limit and wait are read from remote config on every tick, so changed values apply without a
// restart. The wait is the same for every slot and does not grow with its retry count.
void BannerViewController::RetryFailedBanners() {
    RetryFailed(
        slots_, RC::GetConfigInt(RC::KBannerAdReloadTimes),
        [](const BannerSlot&) {
            return std::int64_t(RC::GetConfigInt(RC::KBannerAdReloadTimeout));
        },
        [this](BannerSlot& slot) { LoadBanner(slot, false); });
}

}  // namespace services
