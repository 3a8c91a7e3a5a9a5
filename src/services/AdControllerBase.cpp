/*
 * Turns paid impressions into analytics events and supplies the slot list, random choice and
 * timers that ad controllers build on. Small revenues add up in the game model, so the running
 * total outlives a single call and is shared by all ad kinds. SeedSlots() works on the places it
 * is given, while UsesMultipleUnits() reads the switch from the model.
 */
#include "services/AdControllerBase.h"

#include "data/GameModel.h"
#include "data/TimeUtil.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "services/AdsConfig.h"
#include "services/AnalyticsService.h"
#include "services/GameAccess.h"
#include "ui/TimerService.h"

namespace services {

// With 0.006 pending, a payment of 6000 micros is reported as 0.006; the sum 0.012 passes the
// threshold, so it is reported as a total and pending returns to 0. With 0.001 pending, the sum
// 0.007 would just be stored.
void AdControllerBase::ReportAdRevenue(const sdk::AdValue& paid) {
    double value = static_cast<double>(paid.valueMicros) / 1'000'000.0;
    AnalyticsService::LogAdRevenue(value, paid.currencyCode, sdk::precisionName(paid.precision));
    auto& pending = Model().pendingAdRevenue;
    // Summed in double, kept in float: the stored total carries float rounding.
    float sum = static_cast<float>(value + static_cast<double>(pending.get()));
    if (static_cast<double>(sum) >= 0.01) {
        pending.set(0.0f);
        AnalyticsService::LogAdRevenueTotal(sum, paid.currencyCode);
    } else {
        pending.set(sum);
    }
}

std::int64_t AdControllerBase::NowSeconds() {
    return data::TimeUtil::NowMs() / 1000;
}

data::GameModel& AdControllerBase::Model() {
    return gameModel();
}

int AdControllerBase::RandomIndex(std::size_t count) {
    // An empty count also gives 0, so callers must check for an empty list before indexing, as
    // PickSlot() does.
    if (count <= 1)
        return 0;
    return engine::random().range(0, static_cast<int>(count) - 1);
}

std::vector<AdControllerBase::SlotSeed> AdControllerBase::SeedSlots(
    const std::vector<AdsPlace>& places, bool multipleUnits) {
    std::vector<SlotSeed> seeds;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& place = places[i];
        if (multipleUnits) {
            for (const auto& id : place.unitIds)
                seeds.push_back({place.name, id, static_cast<int>(i)});
        } else if (!place.unitIds.empty()) {
            // A place without unit ids yields no seed in either mode, so placeIndex values can
            // have gaps.
            seeds.push_back({place.name, place.unitIds.front(), static_cast<int>(i)});
        }
    }
    return seeds;
}

bool AdControllerBase::UsesMultipleUnits() {
    return Model().useMultipleAdUnit.get() == 1;
}

void AdControllerBase::StartTicks(arch::Lifetime& timers, const void* owner,
                                  std::function<void()> expiry, std::function<void()> retry) {
    timers.add(ui::timers().addScoped(owner, "expiry", kTickSeconds, ui::TimerService::kForever,
                                      std::move(expiry)));
    timers.add(ui::timers().addScoped(owner, "retry", kTickSeconds, ui::TimerService::kForever,
                                      std::move(retry)));
}

}  // namespace services
