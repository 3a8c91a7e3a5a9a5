#pragma once
// DailyTaskSystem: draws the day's three tasks, turns task events into
// progress, and runs the weekly prize.
//
// Resets: a new day at every UTC midnight, a new week every Monday 00:00 UTC,
// checked once a second on the UI timer (due when now is at or past the
// stored instant). Each reset writes its next instant before it announces
// itself, so a second check in the same second finds nothing due. A period
// that has started never starts again: a clock moved back keeps the stored
// instants, and nothing resets until the clock passes them again.
// All state lives in DailyTaskModel; main thread only.

#include <vector>

#include "arch/Connection.h"
#include "arch/Container.h"
#include "data/ItemInfo.h"

namespace data {

class DailyTaskModel;
class GameModel;
struct ITaskEvent;

class DailyTaskSystem final : public arch::ISystem {
public:
    // Both models must outlive the system.
    DailyTaskSystem(DailyTaskModel& tasks, GameModel& game);
    ~DailyTaskSystem() override;

    // Runs the resets that are due, starts the one-second check and listens
    // for task events on arch::bus().
    void init() override;

    void CheckResets();
    void StartNewDay();
    void StartNewWeek();
    void OnTaskEvent(const ITaskEvent& event);

    // Pays a finished task's points into the week and marks it claimed.
    // Only a slot whose task is `taskId` and whose goal is reached but not yet
    // claimed pays; anything else answers 0 and changes nothing.
    int ClaimTaskPoints(int slot, int taskId);
    // Claims one weekly stage: only the stage right after the last claimed
    // one, and only when the week's points reach it. Grants its items through
    // the game model and returns them; empty when nothing was claimed.
    std::vector<ItemInfo> ClaimPrizeStage(int stage);
    // Claims every reached stage in order; items merged by id.
    std::vector<ItemInfo> ClaimReachedStages();

    // A clock more than 30 days behind the start of the running day or week
    // (it had been wrong far ahead and was set right) moves that next reset
    // to the one due from now, once, with a warning, so the resets cannot
    // freeze for months. Nothing is reset by it: the tasks, the week's points
    // and its prize stay. A clock less far behind changes nothing. Called by
    // every check that reads the clock for these resets.
    void CorrectFutureResets();

private:
    DailyTaskModel& tasks_;
    GameModel& game_;
    arch::Lifetime life_;  // last
};

}  // namespace data
