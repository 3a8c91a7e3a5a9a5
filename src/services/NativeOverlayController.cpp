/*
 * Keeps one slot per configured ad unit and moves it between empty, loading, loaded and failed. A
 * show raises the slot's reference count and then either renders the ad it holds or starts a load;
 * OnLoaded renders on arrival only if someone still wants the overlay. Hiding lowers the count and
 * takes the ad off screen at zero, but keeps it for the next show. Two periodic ticks, started in
 * onStart and ended in onDestroy, feed expired and failed slots back into LoadNativeOverlay. Load
 * callbacks hold raw slot pointers, so slots_ must not grow or shrink after onCreate.
 */
#include "services/NativeOverlayController.h"

#include "data/GameModel.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdk/Platform.h"
#include "services/AdsConfig.h"
#include "services/MobileAdsController.h"
#include "ui/TimerService.h"

namespace services {

namespace {
constexpr const char* kTag = "native";
}

void NativeOverlayController::onCreate() {
    if (!claimSingleton())
        return;
    const bool multiple = UsesMultipleUnits();
    const auto* config = AdsConfigLoader::GetAdsConfig(multiple);
    if (!config)
        return;
    const auto& places = config->native.android;
    // Two places with three and two unit ids give the numbers 1, 1, 1, 2, 2 when several units are
    // in use, and 1, 2 otherwise, where only the first id of each place is taken. In the first
    // mode a place without ids still uses up a number.
    int next = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // With several units per place, all of a place's slots share one number.
        if (multiple)
            ++next;
        const auto& ids = places[i].unitIds;
        for (std::size_t u = 0; u < ids.size() && (multiple || u == 0); ++u) {
            NativeOverlaySlot slot;
            slot.id = multiple ? next : ++next;
            slot.placeName = places[i].name;
            slot.adUnitId = ids[u];
            slots_.push_back(std::move(slot));
        }
    }
}

void NativeOverlayController::onStart() {
    // A duplicate that lost the claim in onCreate must not start a second set of ticks.
    if (Instance() != this)
        return;
    StartTicks(
        timers_, this, [this] { CheckNativeOverlayExpiry(); },
        [this] { RetryFailedNativeOverlays(); });
}

void NativeOverlayController::onDestroy() {
    // The ticks end first, so that none of them can start a new load for a slot that is being
    // emptied.
    timers_.reset();
    for (auto& slot : slots_)
        DestroyNativeOverlay(slot);
}

NativeOverlaySlot* NativeOverlayController::PickNativeOverlaySlot(const std::string& placeName,
                                                                  bool preferLoaded) {
    return PickSlot(slots_, placeName, preferLoaded);
}

NativeOverlaySlot* NativeOverlayController::FindNativeOverlaySlot(int id) {
    // The first slot with the number wins, which matters when a place's slots share one.
    for (auto& s : slots_)
        if (s.id == id)
            return &s;
    return nullptr;
}

bool NativeOverlayController::IsNativeOverlayLoaded(const std::string& placeName) {
    auto* slot = PickNativeOverlaySlot(placeName, true);
    return slot && slot->isLoaded;
}

void NativeOverlayController::ShowNativeOverlay(const std::string& placeName) {
    auto* slot = PickNativeOverlaySlot(placeName, true);
    if (!slot)
        return;
    for (auto& other : slots_) {
        if (other.placeName != placeName || other.id == slot->id || !other.isLoaded)
            continue;
        if (other.ad)
            other.ad->hide();
        other.refCount = 0;
    }
    // The count goes up before the load starts, because OnLoaded reads it to decide whether to
    // render.
    slot->refCount += 1;
    if (slot->isLoaded)
        RenderNativeOverlay(*slot);
    else
        LoadNativeOverlay(*slot);
}

void NativeOverlayController::HideNativeOverlay(int slotId) {
    auto* slot = FindNativeOverlaySlot(slotId);
    if (!slot)
        return;
    // Two shows and one hide leave 1, and the ad stays up; the second hide reaches 0 and hides it.
    // The floor at 0 keeps a surplus hide from cancelling out a later show.
    slot->refCount = std::max(slot->refCount - 1, 0);
    if (slot->refCount == 0 && slot->ad) {
        engine::logDebug(kTag, "hiding ", slot->placeName);
        slot->ad->hide();
    }
}

void NativeOverlayController::LoadNativeOverlay(NativeOverlaySlot& slot) {
    // Nothing in the slot has changed yet, so a count raised by ShowNativeOverlay survives and a
    // later successful load still renders.
    if (!MobileAdsController::IsAdsSdkStarted())
        return;
    slot.loadedAt = 0;
    if (slot.isLoading)
        return;
    slot.isLoading = true;
    slot.isLoaded = false;
    engine::logDebug(kTag, "loading ", slot.adUnitId, " (retry ", slot.retryCount, ")");
    // The old ad goes before the new one is requested, so a reload leaves the place empty until
    // the answer comes; OnLoaded then renders again if the count is above 0.
    DestroyNativeOverlay(slot);
    auto* s = &slot;
    sdk::ads().loadNativeOverlay(slot.adUnitId, sdk::AdRequest{}, sdk::NativeAdOptions{},
                                 guard_.wrap([this, s](std::unique_ptr<sdk::NativeOverlayAd> ad,
                                                       std::optional<sdk::AdError> error) {
                                     OnLoaded(*s, std::move(ad), std::move(error));
                                 }));
}

void NativeOverlayController::OnLoaded(NativeOverlaySlot& slot,
                                       std::unique_ptr<sdk::NativeOverlayAd> ad,
                                       std::optional<sdk::AdError> error) {
    // A missing ad without an error counts as a failure too. The reference count is left alone, so
    // a retry that succeeds can still satisfy the waiting show.
    if (error || !ad) {
        slot.loadFailed = true;
        slot.isLoading = false;
        slot.isLoaded = false;
        engine::logError(kTag, "load failed: ", error ? error->message : std::string("no ad"));
        return;
    }
    engine::logDebug(kTag, "loaded: ", ad->responseInfo());
    slot.ad = std::move(ad);
    slot.loadFailed = false;
    slot.loadedAt = NowSeconds();
    slot.isLoading = false;
    slot.isLoaded = true;
    slot.retryCount = 0;
    // The handlers are attached before any rendering, so that events from the first display
    // already reach them.
    RegisterNativeOverlayEvents(slot);
    // If the overlay was hidden while the load was running, the count is 0 and the ad just waits,
    // loaded, for the next show.
    if (slot.refCount > 0)
        RenderNativeOverlay(slot);
}

void NativeOverlayController::RegisterNativeOverlayEvents(NativeOverlaySlot& slot) {
    sdk::AdHandlers h;
    h.onPaid = [](const sdk::AdValue& v) {
        engine::logDebug(kTag, "paid ", v.valueMicros, " ", v.currencyCode);
        ReportAdRevenue(v);
    };
    h.onImpression = [] { engine::logDebug(kTag, "impression"); };
    h.onClick = [] { engine::logDebug(kTag, "clicked"); };
    h.onOpened = [] { engine::logDebug(kTag, "opened"); };
    h.onClosed = [] { engine::logDebug(kTag, "closed"); };
    slot.ad->setHandlers(std::move(h));
}

void NativeOverlayController::RenderNativeOverlay(NativeOverlaySlot& slot) {
    // When ads may not be shown, the ad and the count are both kept, so a later call can render
    // without loading again.
    if (!slot.isLoaded || !slot.ad || !MobileAdsController::MayShowAds())
        return;
    engine::logDebug(kTag, "rendering ", slot.placeName);
    sdk::NativeTemplateStyle style;
    style.templateId = kTemplateId;
    slot.ad->render(style);
    if (engine::hasApp())
        engine::logWarn(kTag, "screen ", engine::app().pixelWidth(), "x",
                        engine::app().pixelHeight(), " px");
}

void NativeOverlayController::DestroyNativeOverlay(NativeOverlaySlot& slot) {
    if (!slot.ad)
        return;
    engine::logDebug(kTag, "destroying the ad of ", slot.placeName);
    slot.ad.reset();
}

void NativeOverlayController::CheckNativeOverlayExpiry() {
    ReloadExpired(slots_, [this](NativeOverlaySlot& slot) { LoadNativeOverlay(slot); });
}

void NativeOverlayController::RetryFailedNativeOverlays() {
    // The wait is the same 30 s for every retry, however many have gone before.
    RetryFailed(
        slots_, kRetryLimit,
        [](const NativeOverlaySlot&) { return std::int64_t(kRetryWaitSeconds); },
        [this](NativeOverlaySlot& slot) { LoadNativeOverlay(slot); });
}

}  // namespace services
