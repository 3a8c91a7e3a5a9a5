/*
 * Ticks once a second and starts the next adventure, day of tasks or week when its stored end lies
 * in the past. The timer is held by life_, which onDestroy resets.
 */
#include "data/progress/ActivityManager.h"

#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "data/progress/ActivitySystem.h"
#include "data/progress/DailyTaskModel.h"
#include "data/progress/DailyTaskSystem.h"
#include "engine/Log.h"
#include "ui/TimerService.h"

namespace data {

void ActivityManager::onCreate() {
    // A copy that fails the claim leaves before adding a timer, so it runs no checks of its own.
    if (!claimSingleton())
        return;
    life_.add(ui::timers().addScoped(this, "refreshTick", 1.0f, ui::TimerService::kForever,
                                     [this] { RefreshTick(); }));
}

void ActivityManager::onDestroy() {
    life_.reset();
}

void ActivityManager::RefreshTick() {
    auto& game = TileDropGame::Instance().get<GameModel>();
    auto& tasks = TileDropGame::Instance().get<DailyTaskModel>();
    auto& taskSystem = TileDropGame::Instance().get<DailyTaskSystem>();
    taskSystem.CorrectFutureResets();  // the same rule for a clock moved back as its own check
    const std::int64_t now = TimeUtil::NowMs();
    // Starting an adventure moves the end time on, so the check ActivitySystem makes on the same
    // value then finds nothing due.
    if (game.activityEndTime.get() < now) {
        engine::logInfo("adventure", "adventure ", game.activityId.get(), " expired");
        TileDropGame::Instance().get<ActivitySystem>().StartNextActivity();
    }
    if (tasks.nextDailyReset.get() < now)
        taskSystem.StartNewDay();
    if (tasks.nextWeeklyReset.get() < now)
        taskSystem.StartNewWeek();
}

}  // namespace data
