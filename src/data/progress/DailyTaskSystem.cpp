/*
 * Runs the daily tasks and the weekly prize on top of DailyTaskModel, which stores what is set
 * here. A check at init and on a repeating timer replaces the tasks or the prize once their reset
 * instant has come. Task events move an activated slot towards its goal, and reaching it opens the
 * next slot. Claiming a finished task adds its points to the week, and those points unlock the
 * prize stages, whose items are granted through GameModel.
 */
#include "data/progress/DailyTaskSystem.h"

#include <algorithm>
#include <limits>

#include "arch/EventBus.h"
#include "data/GameModel.h"
#include "data/TimeUtil.h"
#include "data/progress/DailyTaskModel.h"
#include "data/progress/TaskEvents.h"
#include "data/tables/DailyTaskTable.h"
#include "data/tables/ItemTable.h"
#include "data/tables/WeeklyPrizeTable.h"
#include "engine/Log.h"
#include "random/Shuffle.h"
#include "ui/TimerService.h"

namespace data {
namespace {

constexpr const char* kTag = "tasks";
constexpr std::int64_t kWeekMs = 7 * TimeUtil::kDayMs;

}  // namespace

DailyTaskSystem::DailyTaskSystem(DailyTaskModel& tasks, GameModel& game)
    : tasks_(tasks), game_(game) {}

DailyTaskSystem::~DailyTaskSystem() = default;

void DailyTaskSystem::init() {
    // Runs before the timer and the subscription, so events meet current tasks. The model must
    // already be loaded, since its stored reset instants are compared with the clock.
    CheckResets();
    life_.add(ui::timers().addScoped(this, "checkResets", 1.0f, ui::TimerService::kForever,
                                     [this] { CheckResets(); }));
    life_.add(arch::bus().subscribe<ITaskEvent>([this](const ITaskEvent& e) { OnTaskEvent(e); }));
}

// Keeps a clock that once ran far ahead from freezing the tasks. A daily reset 40 days ahead puts
// its day's start 39 days ahead, past the 30-day limit, so it moves to the next UTC midnight. One
// 10 days ahead is left alone, and the tasks stay until the clock gets there. Only the instant
// changes, not tasks or points.
void DailyTaskSystem::CorrectFutureResets() {
    const std::int64_t now = TimeUtil::NowMs();
    // A period runs from one period before its next reset; a reset already
    // due is no period ahead of the clock.
    auto farBehind = [now](std::int64_t next, std::int64_t period) {
        return next > now && TimeUtil::IsClockFarBehind(now, next - period);
    };
    if (farBehind(tasks_.nextDailyReset.get(), TimeUtil::kDayMs)) {
        engine::logWarn(kTag,
                        "the clock is more than 30 days behind the day's start; "
                        "the next daily reset now follows the clock");
        tasks_.nextDailyReset.set(TimeUtil::StartOfTomorrowMs(TimeKind::Utc));
    }
    if (farBehind(tasks_.nextWeeklyReset.get(), kWeekMs)) {
        engine::logWarn(kTag,
                        "the clock is more than 30 days behind the week's start; "
                        "the next weekly reset now follows the clock");
        tasks_.nextWeeklyReset.set(TimeUtil::StartOfNextWeekMs(TimeKind::Utc));
    }
}

// Each new reset is computed from the current clock, not from the old reset, so five days away
// start one new day, not five.
void DailyTaskSystem::CheckResets() {
    CorrectFutureResets();
    const std::int64_t now = TimeUtil::NowMs();
    if (now >= tasks_.nextDailyReset.get())
        StartNewDay();
    if (now >= tasks_.nextWeeklyReset.get())
        StartNewWeek();
}

void DailyTaskSystem::StartNewDay() {
    const auto& rows = DailyTaskTable::Instance().All();
    std::vector<const DailyTaskData*> all;
    all.reserve(rows.size());
    for (const auto& row : rows)
        all.push_back(&row);
    // Shuffling the whole table and keeping the front means no row is drawn twice.
    std::vector<const DailyTaskData*> drawn = rnd::Shuffle(all);
    // Only ever shrinks: growing a shorter list to three would add null pointers, which the loop
    // below dereferences.
    if (drawn.size() > 3)
        drawn.resize(3);

    // The next instant goes first: a slot's save callback may run code that
    // checks the resets again.
    tasks_.nextDailyReset.set(TimeUtil::StartOfTomorrowMs(TimeKind::Utc));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const int sn = static_cast<int>(i) + 1;
        DailyTaskInfo info;
        info.taskId = drawn[i]->id;
        info.value = 0;
        // Slots 2 and 3 are opened later, in turn, by OnTaskEvent.
        info.taskStatus = sn == 1 ? TaskStatus::Activated : TaskStatus::Unactivated;
        info.taskSn = sn;
        tasks_.GetTaskSlot(sn)->set(info);
        engine::logDebug(kTag, "slot ", sn, " task ", info.taskId);
    }
    engine::logInfo(kTag, "new day: ", drawn.size(), " tasks drawn, next reset at ",
                    tasks_.nextDailyReset.get());
    arch::bus().send(NewDailyEvent{});
}

void DailyTaskSystem::StartNewWeek() {
    // Prizes go round by consecutive ids: with rows 1 to 4, prize 4 leads to 5, which has no row,
    // so prize 1 follows. A stored 0 also leads to 1.
    const int next = tasks_.weeklyPrizeId.get() + 1;
    tasks_.nextWeeklyReset.set(TimeUtil::StartOfNextWeekMs(TimeKind::Utc));
    tasks_.weeklyPrizeId.set(WeeklyPrizeTable::Instance().GetById(next) ? next : 1);
    tasks_.weeklyPoints.set(0);
    tasks_.lastClaimedStage.set(0);
    engine::logInfo(kTag, "new week: prize ", tasks_.weeklyPrizeId.get(), ", next reset at ",
                    tasks_.nextWeeklyReset.get());
    arch::bus().send(NewWeeklyPrizeEvent{});
}

void DailyTaskSystem::OnTaskEvent(const ITaskEvent& event) {
    const int cond = event.CondCode();
    if (cond < 0)
        return;
    const int v = event.Value;
    // Slots come in order 1 to 3, so one event can finish a slot and then count for the next. If
    // slots 1 and 2 share a condition and both add, with slot 1 at 2 of 3, an event of 1 finishes
    // slot 1, opens slot 2 and adds 1 there.
    for (DailyTaskModel::Slot* slot : tasks_.GetSlotsByCondition(cond)) {
        // Read when the loop reaches it: an earlier slot may have just activated it.
        DailyTaskInfo info = slot->get();
        if (info.taskStatus != TaskStatus::Activated)
            continue;
        const DailyTaskData* row = info.GetTaskData();
        if (!row)
            continue;
        const int goal = row->condArg;
        int next = 0;
        bool reached = false;
        switch (static_cast<TaskCondCalcMethod>(row->calcMethod)) {
            case TaskCondCalcMethod::Replace:
                next = v;
                reached = next >= goal;
                break;
            case TaskCondCalcMethod::Add:
                next = info.value + v;
                reached = next >= goal;
                break;
            case TaskCondCalcMethod::Max:
                next = std::max(info.value, v);
                reached = next >= goal;
                break;
            case TaskCondCalcMethod::Min:
                next = std::min(info.value, v);
                reached = next <= goal;
                break;
            default:
                continue;  // an unknown rule leaves the task alone
        }
        if (reached) {
            // Stored progress stops at the goal: when adding, 4 of 5 plus 3 is kept as 5, not 7.
            info.value = goal;
            info.taskStatus = TaskStatus::RewardAvailable;
        } else {
            info.value = next;
        }
        slot->set(info);
        // Slot 3 has no successor. The next slot opens when the goal is reached, without waiting
        // for the points to be claimed.
        if (reached && info.taskSn <= 2) {
            if (DailyTaskModel::Slot* following = tasks_.GetTaskSlot(info.taskSn + 1)) {
                DailyTaskInfo after = following->get();
                after.taskStatus = TaskStatus::Activated;
                following->set(after);
            }
        }
    }
}

// Returns the points paid, or 0 when refused. Because taskId must match the slot's present task, a
// claim for a task already replaced by a different one pays nothing.
int DailyTaskSystem::ClaimTaskPoints(int slotNumber, int taskId) {
    const DailyTaskData* row = DailyTaskTable::Instance().GetById(taskId);
    DailyTaskModel::Slot* slot = tasks_.GetTaskSlot(slotNumber);
    if (!row || !slot)
        return 0;
    DailyTaskInfo info = slot->get();
    // Pays only once, and only for a finished task: a second tap finds it Completed.
    if (info.taskId != taskId || info.taskStatus != TaskStatus::RewardAvailable)
        return 0;
    tasks_.weeklyPoints.set(tasks_.weeklyPoints.get() + row->point);
    info.taskStatus = TaskStatus::Completed;
    slot->set(info);
    return row->point;
}

std::vector<ItemInfo> DailyTaskSystem::ClaimPrizeStage(int stage) {
    // Stages are claimed one at a time, in order: a claimed stage pays
    // nothing again, and a later one waits for the stages before it.
    if (std::int64_t{stage} != std::int64_t{tasks_.lastClaimedStage.get()} + 1)
        return {};
    const WeeklyPrizeDetail* detail =
        WeeklyPrizeTable::Instance().GetStage(tasks_.weeklyPrizeId.get(), stage);
    // Points are a threshold and are not spent: with stages at 20 and 50, a total of 60 opens
    // both.
    if (!detail || tasks_.weeklyPoints.get() < detail->point)
        return {};
    tasks_.lastClaimedStage.set(stage);
    const ItemData* item = ItemTable::Instance().GetById(detail->itemId);
    if (!item) {
        engine::logWarn(kTag, "prize stage ", stage, " names unknown item ", detail->itemId);
        return {};
    }
    ItemInfo granted{item->id, item->name, detail->num, item->url};
    std::vector<ItemInfo> list;
    if (item->itemKind == ItemKind::Package)
        list = game_.ExpandPackage(granted);
    else
        list.push_back(granted);
    game_.GrantItems(list);
    return list;
}

std::vector<ItemInfo> DailyTaskSystem::ClaimReachedStages() {
    std::vector<ItemInfo> all;
    for (;;) {
        // A damaged store may hold the largest int; there is no stage after it.
        const int last = tasks_.lastClaimedStage.get();
        if (last == std::numeric_limits<int>::max())
            break;
        std::vector<ItemInfo> items = ClaimPrizeStage(last + 1);
        if (items.empty())
            break;
        all.insert(all.end(), items.begin(), items.end());
    }
    // The items were already granted by ClaimPrizeStage; merging only shapes the returned list.
    // Entries of 5 and 10 with the same id become one of 15, in the first one's place and with its
    // name.
    std::vector<ItemInfo> merged;
    for (const ItemInfo& item : all) {
        auto it = std::find_if(merged.begin(), merged.end(),
                               [&](const ItemInfo& m) { return m.id == item.id; });
        if (it == merged.end())
            merged.push_back(item);
        else
            it->num += item.num;
    }
    return merged;
}

}  // namespace data
