/*
 * Moves the game model from one adventure to the next. A one-second check compares the stored end
 * time with the clock, StartNextActivity picks the id after the current one, and StartActivity
 * writes the new state and then sends the event.
 */
#include "data/progress/ActivitySystem.h"

#include "arch/EventBus.h"
#include "data/GameModel.h"
#include "data/TimeUtil.h"
#include "data/progress/TaskEvents.h"
#include "data/tables/ActivityTable.h"
#include "engine/Log.h"
#include "ui/TimerService.h"

namespace data {
namespace {
constexpr const char* kTag = "adventure";
}

ActivitySystem::ActivitySystem(GameModel& game) : game_(game) {}
ActivitySystem::~ActivitySystem() = default;

void ActivitySystem::init() {
    // Id 0 means no adventure has been started yet. One that ended while the game was closed is
    // left to the timer's check.
    if (game_.activityId.get() == 0)
        StartNextActivity();
    life_.add(ui::timers().addScoped(this, "checkActivity", 1.0f, ui::TimerService::kForever,
                                     [this] { CheckActivity(); }));
}

void ActivitySystem::CheckActivity() {
    if (game_.activityEndTime.get() < TimeUtil::NowMs()) {
        engine::logInfo(kTag, "adventure ", game_.activityId.get(), " has ended");
        StartNextActivity();
    }
}

void ActivitySystem::StartNextActivity() {
    const auto& table = ActivityTable::Instance();
    // With rows 1 to 3, id 3 asks for row 4, finds none and wraps to 1.
    int id = game_.activityId.get() + 1;
    if (!table.GetById(id))
        id = 1;
    StartActivity(id);
}

void ActivitySystem::StartActivity(int id) {
    // Set before the row is looked up, so an unusable row still moves the id on: while the end
    // time stays in the past, the next check tries the row after it.
    game_.activityId.set(id);
    const ActivityData* row = ActivityTable::Instance().GetById(id);
    if (!row) {
        engine::logWarn(kTag, "the adventure table has no row ", id, "; nothing started");
        return;
    }
    if (row->items.empty()) {
        engine::logWarn(kTag, "adventure ", id, " has no rounds; nothing started");
        return;
    }
    // The end time goes first, so a check that runs inside one of the writes
    // below already sees the new adventure as running.
    // 64-bit product: a duration of a month in seconds overflows 32 bits x 1000.
    game_.activityEndTime.set(TimeUtil::NowMs() + static_cast<std::int64_t>(row->duration) * 1000);
    game_.currentRoundId.set(row->GetRoundAt(1));
    game_.adventureCompletePending.set(0);
    engine::logInfo(kTag, "adventure ", id, " started, ends at ", game_.activityEndTime.get());
    // Sent last, so receivers find the id, end time and round already in place.
    arch::bus().send(StartNewActivityEvent{id});
}

}  // namespace data
