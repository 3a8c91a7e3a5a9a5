#pragma once
// AdControllerBase: what every ad controller shares: revenue reporting, the
// clock in Unix seconds, the game model, and the slot mechanics of the
// banner, interstitial, rewarded and native-overlay controllers.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "arch/Connection.h"
#include "sdk/AdsSdk.h"
#include "services/AdsConfig.h"

namespace data {
class GameModel;
}

namespace services {

struct AdsPlace;

class AdControllerBase {
public:
    virtual ~AdControllerBase() = default;

    // Reports one paid impression, and the accumulated revenue once it
    // reaches 0.01 currency units.
    static void ReportAdRevenue(const sdk::AdValue& paid);

    // Unix seconds (the game clock in ms, divided by 1000).
    static std::int64_t NowSeconds();
    static data::GameModel& Model();

    // One full-screen ad at a time, whatever its kind: a show while another
    // is on screen is refused.
    static bool IsFullScreenAdShowing() { return fullScreenShowing_; }
    static void SetFullScreenAdShowing(bool showing) { fullScreenShowing_ = showing; }

    static constexpr std::int64_t kExpirySeconds = 3500;
    static constexpr float kTickSeconds = 10.0f;

protected:
    // Picks a slot of `placeName`: a random loaded one when `preferLoaded` and
    // any is loaded, else a random one; nullptr when the placement has none.
    template <typename Slot>
    static Slot* PickSlot(std::vector<Slot>& slots, const std::string& placeName,
                          bool preferLoaded);
    static int RandomIndex(std::size_t count);
    // The remote switch for several ad units a place.
    static bool UsesMultipleUnits();

    // One entry per unit id of each place (all of them when `multipleUnits`,
    // else the first only), in configuration order.
    struct SlotSeed {
        std::string placeName;
        std::string adUnitId;
        int placeIndex;
    };
    static std::vector<SlotSeed> SeedSlots(const std::vector<AdsPlace>& places, bool multipleUnits);

    // The slots of one ad kind, from the places that `section` picks out of
    // the shipped configuration (several units a place when the remote switch
    // allows it); empty without a configuration.
    template <typename Slot, typename Section>
    static std::vector<Slot> MakeSlots(Section section);

    // Starts the controller's two ticks, every kTickSeconds for as long as
    // `timers` holds them: the expiry check, then the retry check.
    static void StartTicks(arch::Lifetime& timers, const void* owner, std::function<void()> expiry,
                           std::function<void()> retry);

    // The expiry tick: reloads every slot whose ad was loaded more than
    // kExpirySeconds ago (the reload itself leaves an ad on screen alone).
    template <typename Slot, typename Reload>
    static void ReloadExpired(std::vector<Slot>& slots, Reload reload);

    // The retry tick over failed slots, at most `maxRetries` retries a slot.
    // A failed slot without a retry clock starts its clock and ends the tick;
    // one whose wait (`waitSeconds(slot)`) has passed is loaded again.
    template <typename Slot, typename Wait, typename Reload>
    static void RetryFailed(std::vector<Slot>& slots, int maxRetries, Wait waitSeconds,
                            Reload reload);

private:
    static inline bool fullScreenShowing_ = false;
};

template <typename Slot, typename Section>
std::vector<Slot> AdControllerBase::MakeSlots(Section section) {
    std::vector<Slot> slots;
    const bool multiple = UsesMultipleUnits();
    if (const AdsConfig* config = AdsConfigLoader::GetAdsConfig(multiple)) {
        for (const auto& seed : SeedSlots(section(*config), multiple)) {
            Slot slot;
            slot.placeName = seed.placeName;
            slot.adUnitId = seed.adUnitId;
            slots.push_back(std::move(slot));
        }
    }
    return slots;
}

template <typename Slot, typename Reload>
void AdControllerBase::ReloadExpired(std::vector<Slot>& slots, Reload reload) {
    const std::int64_t now = NowSeconds();
    for (auto& slot : slots)
        if (slot.loadedAt > 0 && now - slot.loadedAt > kExpirySeconds)
            reload(slot);
}

template <typename Slot, typename Wait, typename Reload>
void AdControllerBase::RetryFailed(std::vector<Slot>& slots, int maxRetries, Wait waitSeconds,
                                   Reload reload) {
    for (auto& slot : slots) {
        if (!slot.loadFailed || slot.retryCount >= maxRetries)
            continue;
        const std::int64_t t = NowSeconds();
        if (slot.lastRetryAt == 0) {
            slot.lastRetryAt = t;
            return;
        }
        if (t - slot.lastRetryAt >= waitSeconds(slot)) {
            slot.lastRetryAt = t;
            slot.retryCount += 1;
            reload(slot);
        }
    }
}

template <typename Slot>
Slot* AdControllerBase::PickSlot(std::vector<Slot>& slots, const std::string& placeName,
                                 bool preferLoaded) {
    std::vector<Slot*> all, loaded;
    for (auto& s : slots) {
        if (s.placeName != placeName)
            continue;
        all.push_back(&s);
        if (s.isLoaded)
            loaded.push_back(&s);
    }
    if (preferLoaded && !loaded.empty())
        return loaded[RandomIndex(loaded.size())];
    if (!all.empty())
        return all[RandomIndex(all.size())];
    return nullptr;
}

}  // namespace services
