#pragma once
// DailyTaskModel: the three task slots of the day and the weekly prize state.
//
// Holds no rules: DailyTaskSystem fills and advances it. Every value is read
// from storage with its default when the container initialises the model and
// saved the moment it changes; the slots report a change on every write, so
// writing back an identical record saves it again.

#include <cstdint>
#include <vector>

#include "arch/Connection.h"
#include "arch/Container.h"
#include "arch/Observable.h"
#include "data/Enums.h"
#include "data/records/DailyTaskData.h"
#include "data/records/WeeklyPrizeData.h"

namespace data {

class IStorage;

// One task slot; a value record, copied on read and write.
struct DailyTaskInfo {
    int taskId = 0;  // a DailyTaskData id
    int value = 0;   // progress
    TaskStatus taskStatus = TaskStatus::Unactivated;
    int taskSn = 0;  // the slot number 1-3

    // The task's row; nullptr when the id has none.
    const DailyTaskData* GetTaskData() const;

    bool operator==(const DailyTaskInfo&) const = default;

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("taskId", s.taskId);
        v("value", s.value);
        v("taskStatus", s.taskStatus);
        v("taskSn", s.taskSn);
    }
};

class DailyTaskModel final : public arch::IModel {
public:
    using Slot = arch::Observable<DailyTaskInfo, arch::AlwaysChanged>;

    explicit DailyTaskModel(IStorage& storage);
    ~DailyTaskModel() override;

    void init() override;

    Slot taskSlot1;
    Slot taskSlot2;
    Slot taskSlot3;
    arch::Observable<int> weeklyPoints;
    arch::Observable<int> weeklyPrizeId;
    arch::Observable<int> lastClaimedStage;          // idx of the last stage claimed, 0 for none
    arch::Observable<std::int64_t> nextDailyReset;   // Unix ms, a UTC midnight
    arch::Observable<std::int64_t> nextWeeklyReset;  // Unix ms, a Monday 00:00 UTC

    // Slot n (1-3); nullptr for any other n.
    Slot* GetTaskSlot(int n);
    // The slots, in order 1-3, whose task row has condition `cond` (slots
    // whose task id has no row are skipped).
    std::vector<Slot*> GetSlotsByCondition(int cond);
    // The stages of this week's prize sorted by idx; empty when the row is missing.
    std::vector<WeeklyPrizeDetail> GetWeeklyPrizeStages() const;

    // The preference keys, in load order (tests).
    static std::vector<const char*> StorageKeys();

private:
    IStorage& storage_;
    arch::Lifetime life_;  // last: the save callbacks go before the values
};

}  // namespace data
