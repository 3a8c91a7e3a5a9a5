/*
 * Loads the task slots, weekly prize values and reset instants from storage and saves each one
 * again whenever it is set to something new. Each value is read first and gets its save callback
 * second, so other code only has to set it for it to be kept. The lookup methods join these values
 * with the task and prize tables.
 */
#include "data/progress/DailyTaskModel.h"

#include <algorithm>

#include "data/IStorage.h"
#include "data/StorageCodec.h"
#include "data/tables/DailyTaskTable.h"
#include "data/tables/WeeklyPrizeTable.h"

namespace data {
namespace {

// Entry i is the key of slot i + 1. init pairs this array with its own slot array by position, so
// both must keep the same order.
constexpr const char* kSlotKeys[3] = {"tasks.slot1", "tasks.slot2", "tasks.slot3"};
constexpr const char* kWeeklyPointsKey = "tasks.weeklyPoints";
constexpr const char* kWeeklyPrizeKey = "tasks.prizeId";
constexpr const char* kClaimedStageKey = "tasks.claimedStage";
constexpr const char* kNextDailyKey = "tasks.nextDaily";
constexpr const char* kNextWeeklyKey = "tasks.nextWeekly";

}  // namespace

const DailyTaskData* DailyTaskInfo::GetTaskData() const {
    return DailyTaskTable::Instance().GetById(taskId);
}

DailyTaskModel::DailyTaskModel(IStorage& storage) : storage_(storage) {}
DailyTaskModel::~DailyTaskModel() = default;

void DailyTaskModel::init() {
    Slot* slots[3] = {&taskSlot1, &taskSlot2, &taskSlot3};
    for (int i = 0; i < 3; ++i) {
        const char* key = kSlotKeys[i];
        // Loaded silently and before the callback is attached, so loading a slot does not write it
        // back.
        slots[i]->setSilently(readRecord<DailyTaskInfo>(storage_, key));
        // The callback outlives this loop, so it captures the key pointer by value.
        life_.add(slots[i]->observe(
            [this, key](const DailyTaskInfo& info) { writeRecord(storage_, key, info); }));
    }
    auto intValue = [this](arch::Observable<int>& value, const char* key) {
        value.setSilently(storage_.GetInt(key, 0));
        life_.add(value.observe([this, key](const int& v) { storage_.SetInt(key, v); }));
    };
    intValue(weeklyPoints, kWeeklyPointsKey);
    intValue(weeklyPrizeId, kWeeklyPrizeKey);
    intValue(lastClaimedStage, kClaimedStageKey);
    auto instant = [this](arch::Observable<std::int64_t>& value, const char* key) {
        value.setSilently(readInt64(storage_, key));
        life_.add(
            value.observe([this, key](const std::int64_t& v) { writeInt64(storage_, key, v); }));
    };
    instant(nextDailyReset, kNextDailyKey);
    instant(nextWeeklyReset, kNextWeeklyKey);
}

DailyTaskModel::Slot* DailyTaskModel::GetTaskSlot(int n) {
    switch (n) {
        case 1:
            return &taskSlot1;
        case 2:
            return &taskSlot2;
        case 3:
            return &taskSlot3;
        default:
            return nullptr;
    }
}

// Status is not looked at, so a slot still waiting its turn is returned too; OnTaskEvent needs
// that, as it can open such a slot midway through the list.
std::vector<DailyTaskModel::Slot*> DailyTaskModel::GetSlotsByCondition(int cond) {
    std::vector<Slot*> out;
    for (int n = 1; n <= 3; ++n) {
        Slot* slot = GetTaskSlot(n);
        const DailyTaskData* row = slot->get().GetTaskData();
        if (row && row->cond == cond)
            out.push_back(slot);
    }
    return out;
}

std::vector<WeeklyPrizeDetail> DailyTaskModel::GetWeeklyPrizeStages() const {
    const WeeklyPrizeData* row = WeeklyPrizeTable::Instance().GetById(weeklyPrizeId.get());
    if (!row)
        return {};
    // Sorts a copy, because the row belongs to the shared table. Stages with equal idx keep their
    // table order.
    std::vector<WeeklyPrizeDetail> stages = row->items;
    std::stable_sort(
        stages.begin(), stages.end(),
        [](const WeeklyPrizeDetail& a, const WeeklyPrizeDetail& b) { return a.idx < b.idx; });
    return stages;
}

std::vector<const char*> DailyTaskModel::StorageKeys() {
    return {kSlotKeys[0],    kSlotKeys[1],     kSlotKeys[2],  kWeeklyPointsKey,
            kWeeklyPrizeKey, kClaimedStageKey, kNextDailyKey, kNextWeeklyKey};
}

}  // namespace data
