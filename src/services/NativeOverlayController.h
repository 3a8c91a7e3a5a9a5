#pragma once
// NativeOverlayController: native ads rendered from a template at the bottom
// of the screen, shared by reference count like banners.
//
// Loads lazily (when a show finds nothing loaded), reloads after 3500 s and
// retries failed loads every 30 s, up to 1000 times. The game passes it no
// placement today; it is ready for a caller. One instance lives across
// scenes; a duplicate destroys its own object. Main thread only.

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

struct NativeOverlaySlot {
    int id = 0;
    std::string placeName;
    std::string adUnitId;
    bool loadFailed = false;
    bool isLoading = false;
    bool isLoaded = false;
    std::int64_t loadedAt = 0;
    int refCount = 0;
    std::unique_ptr<sdk::NativeOverlayAd> ad;
    int retryCount = 0;
    std::int64_t lastRetryAt = 0;
};

class NativeOverlayController final : public engine::SingletonComponent<NativeOverlayController>,
                                      public AdControllerBase {
public:
    static constexpr const char* kTemplateId = "small";
    static constexpr int kRetryLimit = 1000;
    static constexpr std::int64_t kRetryWaitSeconds = 30;

    static NativeOverlayController* Instance() { return instance(); }

    void ShowNativeOverlay(const std::string& placeName);
    void HideNativeOverlay(int slotId);
    bool IsNativeOverlayLoaded(const std::string& placeName);

    NativeOverlaySlot* PickNativeOverlaySlot(const std::string& placeName, bool preferLoaded);
    NativeOverlaySlot* FindNativeOverlaySlot(int id);
    void LoadNativeOverlay(NativeOverlaySlot& slot);
    void RenderNativeOverlay(NativeOverlaySlot& slot);
    void DestroyNativeOverlay(NativeOverlaySlot& slot);
    void CheckNativeOverlayExpiry();
    void RetryFailedNativeOverlays();

    std::vector<NativeOverlaySlot>& Slots() { return slots_; }

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void OnLoaded(NativeOverlaySlot& slot, std::unique_ptr<sdk::NativeOverlayAd> ad,
                  std::optional<sdk::AdError> error);
    void RegisterNativeOverlayEvents(NativeOverlaySlot& slot);

    std::vector<NativeOverlaySlot> slots_;
    arch::Lifetime timers_;
    CallbackGuard guard_;  // last
};

}  // namespace services
