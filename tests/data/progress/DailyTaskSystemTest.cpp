/*
 * Checks how three task slots count progress, pay points into a weekly total, unlock prize stages
 * from that total, and reset at UTC midnights and Mondays. Fixed tables and a clock set by hand
 * let the expected numbers be worked out from the rows. Each test calls start() to build the
 * models and systems, then drives them with bus events, direct claims or a moved clock plus timer
 * ticks. tasks_ is null before start() and after stop(), so setSlots() and slot() work only in
 * between. The preference store outlives stop(), so a test can keep it to check a restart or empty
 * it to begin afresh.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ProgressTestEnv.h"
#include "data/tables/DailyTaskTable.h"
#include "data/tables/ItemTable.h"
#include "data/tables/WeeklyPrizeTable.h"

namespace data::test {
namespace {

// Ten tasks, one per condition, all counted with Add; the draw order is the
// seeded shuffle's, so tests that care put their own rows in place.
const char* kTenTasks = R"([
  {"id": 1, "cond": 0, "condArg": 1, "calcMethod": 1, "point": 10},
  {"id": 2, "cond": 1, "condArg": 3, "calcMethod": 2, "point": 10},
  {"id": 3, "cond": 2, "condArg": 1, "calcMethod": 1, "point": 10},
  {"id": 4, "cond": 3, "condArg": 10, "calcMethod": 1, "point": 20},
  {"id": 5, "cond": 4, "condArg": 2, "calcMethod": 1, "point": 20},
  {"id": 6, "cond": 5, "condArg": 1000, "calcMethod": 0, "point": 20},
  {"id": 7, "cond": 6, "condArg": 1, "calcMethod": 1, "point": 10},
  {"id": 8, "cond": 7, "condArg": 3, "calcMethod": 1, "point": 10},
  {"id": 9, "cond": 8, "condArg": 1, "calcMethod": 1, "point": 30},
  {"id": 10, "cond": 9, "condArg": 2, "calcMethod": 1, "point": 10}
])";

// Row 1 lists its stages out of idx order and skips idx 4, which the sorting and gap checks rely
// on. Row 2 gives a new week somewhere to go before the ids wrap to 1.
const char* kPrizes = R"([
  {"id": 1, "items": [{"idx": 2, "itemId": 2, "num": 1, "point": 40},
                      {"idx": 1, "itemId": 1, "num": 2, "point": 20},
                      {"idx": 3, "itemId": 10, "num": 2, "point": 60},
                      {"idx": 5, "itemId": 1, "num": 1, "point": 100}]},
  {"id": 2, "items": [{"idx": 1, "itemId": 1, "num": 1, "point": 10}]}
])";

// Item 10 is a pack whose itemIds and itemsNum are matched by position: one pack gives item 1 once
// and item 3 twice.
const char* kItems = R"([
  {"id": 1, "itemKind": 0, "url": "rotate"},
  {"id": 2, "itemKind": 1, "url": "swap"},
  {"id": 3, "itemKind": 2, "url": "super"},
  {"id": 10, "itemKind": 3, "url": "pack", "itemIds": [1, 3], "itemsNum": [1, 2]}
])";

class DailyTaskSystemTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // The tables have to be in place before start(), which draws the day's tasks and picks the
        // weekly prize. A test that needs other rows loads them over these.
        DailyTaskTable::LoadForTests(kTenTasks);
        WeeklyPrizeTable::LoadForTests(kPrizes);
        ItemTable::LoadForTests(kItems);
        clock_.setMs(utcMs(2026, 3, 11, 10));  // a Wednesday
        // Subscribed ahead of start(), because on an empty store start() itself announces the
        // first day and week. Both handlers push to one vector, so their relative order can be
        // checked too.
        days_ = arch::bus().subscribe<NewDailyEvent>(
            [this](const NewDailyEvent&) { announced_.push_back("day"); });
        weeks_ = arch::bus().subscribe<NewWeeklyPrizeEvent>(
            [this](const NewWeeklyPrizeEvent&) { announced_.push_back("week"); });
    }

    // Puts tasks into the slots as the day's draw would, slot 1 activated.
    void setSlots(std::vector<int> taskIds) {
        // Slots left over get task id 0, so setSlots({4}) fills slot 1 and leaves slots 2 and 3
        // without a task. Setting a whole new DailyTaskInfo also drops progress from an earlier
        // case.
        for (int i = 0; i < 3; ++i) {
            DailyTaskInfo info;
            info.taskId = i < static_cast<int>(taskIds.size()) ? taskIds[i] : 0;
            info.taskSn = i + 1;
            info.taskStatus = i == 0 ? TaskStatus::Activated : TaskStatus::Unactivated;
            tasks_->GetTaskSlot(i + 1)->set(info);
        }
    }
    // The pointer is used unchecked, so n must be 1 to 3; GetTaskSlot() answers null outside that
    // range. The reference points into the model: copy the value if it must outlive stop().
    const DailyTaskInfo& slot(int n) { return tasks_->GetTaskSlot(n)->get(); }

    // Declared before the connections, so it is destroyed after them; the handlers write to this
    // vector.
    std::vector<std::string> announced_;
    arch::Connection days_;
    arch::Connection weeks_;
};

TEST_F(DailyTaskSystemTest, FreshInstallStartsADayAndAWeekOnce) {
    start();
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(announced_, (std::vector<std::string>{"day", "week"}));
    EXPECT_EQ(tasks_->nextDailyReset.get(), utcMs(2026, 3, 12));
    EXPECT_EQ(tasks_->nextWeeklyReset.get(), utcMs(2026, 3, 16));  // the next Monday
    EXPECT_EQ(tasks_->weeklyPrizeId.get(), 1);
    EXPECT_EQ(slot(1).taskStatus, TaskStatus::Activated);
    EXPECT_EQ(slot(2).taskStatus, TaskStatus::Unactivated);
    EXPECT_EQ(slot(3).taskStatus, TaskStatus::Unactivated);
    std::vector<int> ids = {slot(1).taskId, slot(2).taskId, slot(3).taskId};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(slot(n).taskSn, n);
        // The drawn id must resolve to a row of the loaded table, which also rules out the empty
        // id 0.
        EXPECT_NE(slot(n).GetTaskData(), nullptr);
    }
    EXPECT_TRUE(ids[0] != ids[1] && ids[1] != ids[2] && ids[0] != ids[2]);
    advanceSeconds(1);
    EXPECT_EQ(announced_.size(), 2u) << "nothing is due a second later";
}

TEST_F(DailyTaskSystemTest, TheDrawIsReproducibleFromTheSeed) {
    start();
    std::vector<int> first = {slot(1).taskId, slot(2).taskId, slot(3).taskId};
    stop();
    // Without emptying the store, start() would restore the saved slots and the comparison would
    // pass with no second draw. Seeding must also come before start(), since the draw happens
    // inside it.
    prefs_.removeAll();
    random_.seed(12345);
    start();
    EXPECT_EQ(first, (std::vector<int>{slot(1).taskId, slot(2).taskId, slot(3).taskId}));
}

// One rule with its inputs and expected results. progress is read with the index of values, so the
// two lists need the same length.
struct RuleCase {
    const char* name;
    const char* task;  // the row of task 1
    std::vector<int> values;
    std::vector<int> progress;  // after each event
    TaskStatus finalStatus;
};

TEST_F(DailyTaskSystemTest, ProgressFollowsEachRule) {
    // Each row feeds line-clear events to a single task. Stored progress is capped at condArg: Add
    // with goal 10 goes 4, 8, then 10 instead of 12, and Replace with goal 1000 stores 1200 as
    // 1000. Max ends at 7, short of 10, so it stays activated. Min does not keep the starting 0 as
    // the smallest value: one event of 9 against goal 5 stores 5 and finishes.
    const RuleCase cases[] = {
        {"Add stops at the goal",
         R"({"id":1,"cond":3,"condArg":10,"calcMethod":1})",
         {4, 4, 4},
         {4, 8, 10},
         TaskStatus::RewardAvailable},
        {"Max keeps the largest",
         R"({"id":1,"cond":3,"condArg":10,"calcMethod":2})",
         {3, 7, 5},
         {3, 7, 7},
         TaskStatus::Activated},
        {"Replace takes the latest",
         R"({"id":1,"cond":3,"condArg":1000,"calcMethod":0})",
         {300, 1200},
         {300, 1000},
         TaskStatus::RewardAvailable},
        {"Replace may go down",
         R"({"id":1,"cond":3,"condArg":1000,"calcMethod":0})",
         {300, 200},
         {300, 200},
         TaskStatus::Activated},
        {"Min from 0 finishes at once",
         R"({"id":1,"cond":3,"condArg":5,"calcMethod":3})",
         {9},
         {5},
         TaskStatus::RewardAvailable},
        {"an unknown rule changes nothing",
         R"({"id":1,"cond":3,"condArg":5,"calcMethod":7})",
         {9, 9},
         {0, 0},
         TaskStatus::Activated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DailyTaskTable::LoadForTests(std::string("[") + c.task + "]");
        start();
        // start() has already drawn slots from the one-row table; this overwrites them so that
        // task 1 is in slot 1, activated and at zero.
        setSlots({1});
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            arch::bus().send(ClearLineTaskEvent(c.values[i]));
            EXPECT_EQ(slot(1).value, c.progress[i]) << "after event " << i;
        }
        EXPECT_EQ(slot(1).taskStatus, c.finalStatus);
        stop();
        // Emptied after stop(), so the next case starts from a fresh store and not from this
        // case's saved slots.
        prefs_.removeAll();
    }
}

TEST_F(DailyTaskSystemTest, EveryEventFeedsOnlyItsOwnCondition) {
    start();
    struct Sent {
        int cond;
        std::function<void()> send;
    };
    // Each count equals the condArg of the matching row in kTenTasks, so a single event is enough
    // to finish the task under its rule.
    const std::vector<Sent> sent = {
        {0, [] { arch::bus().send(PlayClassicTaskEvent(1)); }},
        {1, [] { arch::bus().send(ClassicCombosTaskEvent(3)); }},
        {2, [] { arch::bus().send(ClearScreenTaskEvent(1)); }},
        {3, [] { arch::bus().send(ClearLineTaskEvent(10)); }},
        {4, [] { arch::bus().send(CompleteAdventureTaskEvent(2, 7)); }},
        {5, [] { arch::bus().send(ClassicScoreTaskEvent(1000)); }},
        {6, [] { arch::bus().send(WatchADTaskEvent(1)); }},
        {7, [] { arch::bus().send(PlayAdventureTaskEvent(3, 7)); }},
        {8, [] { arch::bus().send(ClassicNewRecordTaskEvent(1)); }},
        {9, [] { arch::bus().send(CompleteClassicTaskEvent(2)); }},
    };
    for (const auto& s : sent) {
        SCOPED_TRACE("condition " + std::to_string(s.cond));
        const int ownTask = s.cond + 1;  // task ids are cond + 1 in kTenTasks
        // Picks a task with a different condition, wrapping at the end: condition 0 pairs task 1
        // with task 2, and condition 9 pairs task 10 with (9 + 1) % 10 + 1 = 1.
        const int otherTask = (s.cond + 1) % 10 + 1;
        setSlots({otherTask, ownTask});
        // Only the activated slot counts: the own task in slot 2 waits.
        s.send();
        EXPECT_EQ(slot(1).value, 0);
        EXPECT_EQ(slot(2).value, 0);
        // Now the own task is the activated one and finishes. Slot 2 becomes activated during the
        // same event but must stay at 0, because its task has another condition.
        setSlots({ownTask, otherTask});
        s.send();
        EXPECT_EQ(slot(1).taskStatus, TaskStatus::RewardAvailable);
        EXPECT_EQ(slot(2).taskStatus, TaskStatus::Activated) << "finishing activates the next";
        EXPECT_EQ(slot(2).value, 0);
    }
}

TEST_F(DailyTaskSystemTest, AnActivatedNextSlotCountsTheSameEvent) {
    DailyTaskTable::LoadForTests(R"([
      {"id": 1, "cond": 3, "condArg": 3, "calcMethod": 1, "point": 5},
      {"id": 2, "cond": 3, "condArg": 5, "calcMethod": 1, "point": 5},
      {"id": 3, "cond": 0, "condArg": 1, "calcMethod": 1, "point": 5}])");
    start();
    setSlots({1, 2, 3});
    // Four lines finish slot 1, capped at its goal of 3, and activate slot 2 in the same pass.
    // Slot 2 then counts the full 4, not the 1 left over, and stays below its goal of 5, so slot 3
    // is not activated.
    arch::bus().send(ClearLineTaskEvent(4));
    EXPECT_EQ(slot(1).value, 3);
    EXPECT_EQ(slot(1).taskStatus, TaskStatus::RewardAvailable);
    EXPECT_EQ(slot(2).value, 4);
    EXPECT_EQ(slot(2).taskStatus, TaskStatus::Activated);
    EXPECT_EQ(slot(3).taskStatus, TaskStatus::Unactivated);
}

TEST_F(DailyTaskSystemTest, SlotsThatAreNotCountingIgnoreEvents) {
    start();
    for (TaskStatus status :
         {TaskStatus::Unactivated, TaskStatus::RewardAvailable, TaskStatus::Completed}) {
        setSlots({4});
        // A copy, since slot() returns a const reference. The value 2 is below task 4's goal of
        // 10, so a slot that wrongly counted the event would show 6.
        DailyTaskInfo info = slot(1);
        info.taskStatus = status;
        info.value = 2;
        tasks_->taskSlot1.set(info);
        arch::bus().send(ClearLineTaskEvent(4));
        EXPECT_EQ(slot(1).value, 2);
        EXPECT_EQ(slot(1).taskStatus, status);
    }
}

TEST_F(DailyTaskSystemTest, TaskPointsArePaidOnceAndOnlyForAFinishedTask) {
    start();
    setSlots({4});  // Add, goal 10, 20 points
    EXPECT_EQ(taskSystem_->ClaimTaskPoints(1, 4), 0) << "not finished yet";
    arch::bus().send(ClearLineTaskEvent(10));
    // The task is finished by now, so the refusals for the wrong id and the missing slot come from
    // those arguments alone and leave the reward claimable.
    EXPECT_EQ(taskSystem_->ClaimTaskPoints(1, 5), 0) << "another task's id";
    EXPECT_EQ(taskSystem_->ClaimTaskPoints(4, 4), 0) << "no such slot";
    EXPECT_EQ(taskSystem_->ClaimTaskPoints(1, 4), 20);
    EXPECT_EQ(slot(1).taskStatus, TaskStatus::Completed);
    EXPECT_EQ(taskSystem_->ClaimTaskPoints(1, 4), 0) << "a second claim pays nothing";
    // Exactly one payment of row 4's 20 points reached the weekly total; the refused claims added
    // nothing.
    EXPECT_EQ(tasks_->weeklyPoints.get(), 20);
    EXPECT_EQ(taskSystem_->ClaimTaskPoints(1, 99), 0) << "unknown task";
}

TEST_F(DailyTaskSystemTest, PrizeStagesAreClaimedInOrderOnceEach) {
    start();
    ASSERT_EQ(tasks_->weeklyPrizeId.get(), 1);
    // The row stores idx 2 before idx 1, so this shows that the model returns the stages sorted by
    // idx.
    auto stages = tasks_->GetWeeklyPrizeStages();
    ASSERT_EQ(stages.size(), 4u);
    EXPECT_EQ(stages[0].idx, 1);
    EXPECT_EQ(stages[1].idx, 2);

    // Stage 1 needs 20 points, so 10 is too few.
    tasks_->weeklyPoints.set(10);
    EXPECT_TRUE(taskSystem_->ClaimPrizeStage(1).empty()) << "too few points";
    EXPECT_EQ(tasks_->lastClaimedStage.get(), 0);

    // 60 points meet the thresholds of stages 1, 2 and 3 (20, 40 and 60), so only the claiming
    // order can refuse stages 3 and 2 here.
    tasks_->weeklyPoints.set(60);
    EXPECT_TRUE(taskSystem_->ClaimPrizeStage(3).empty()) << "stages 1 and 2 come first";
    EXPECT_TRUE(taskSystem_->ClaimPrizeStage(2).empty());
    EXPECT_EQ(tasks_->lastClaimedStage.get(), 0);

    auto first = taskSystem_->ClaimPrizeStage(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].id, 1);
    EXPECT_EQ(first[0].num, 2);
    // Taken after the first payout, so the repeated claim is checked against the player's stock as
    // well as the returned list.
    const int rotateAfterFirst = game_->rotateCount.get();
    EXPECT_TRUE(taskSystem_->ClaimPrizeStage(1).empty()) << "a stage pays once";
    EXPECT_EQ(game_->rotateCount.get(), rotateAfterFirst);
    EXPECT_EQ(tasks_->lastClaimedStage.get(), 1);
    EXPECT_EQ(taskSystem_->ClaimPrizeStage(2).size(), 1u) << "then the next one";
    EXPECT_EQ(tasks_->lastClaimedStage.get(), 2);
}

TEST_F(DailyTaskSystemTest, ReachedStagesAreClaimedTogetherAndMerged) {
    start();
    const int rotate = game_->rotateCount.get();
    const int swap = game_->swapCount.get();
    const int super = game_->superShapeCount.get();
    // Enough for stage 5 as well, so points are not what ends the run of claims.
    tasks_->weeklyPoints.set(100);
    auto items = taskSystem_->ClaimReachedStages();
    // Stages 1 (rotate x2), 2 (swap x1), 3 (package x2: rotate 1, super 2 each);
    // the gap at 4 stops the claims before stage 5.
    ASSERT_EQ(items.size(), 3u);
    // Item 1 comes from two stages and is merged into one entry: 2 from stage 1 plus 2 packs of 1
    // makes 4. The pack is opened, so id 10 itself does not appear in the result.
    EXPECT_EQ(items[0].id, 1);
    EXPECT_EQ(items[0].num, 4);
    EXPECT_EQ(items[1].id, 2);
    EXPECT_EQ(items[1].num, 1);
    EXPECT_EQ(items[2].id, 3);
    EXPECT_EQ(items[2].num, 4);
    EXPECT_EQ(tasks_->lastClaimedStage.get(), 3);
    EXPECT_EQ(game_->rotateCount.get(), rotate + 4);
    EXPECT_EQ(game_->swapCount.get(), swap + 1);
    EXPECT_EQ(game_->superShapeCount.get(), super + 4);
    EXPECT_TRUE(taskSystem_->ClaimReachedStages().empty());

    // A damaged store's largest int claims nothing (and does not overflow).
    tasks_->lastClaimedStage.set(std::numeric_limits<int>::max());
    EXPECT_TRUE(taskSystem_->ClaimReachedStages().empty());
    EXPECT_EQ(tasks_->lastClaimedStage.get(), std::numeric_limits<int>::max());
}

TEST_F(DailyTaskSystemTest, ANewWeekMovesToTheNextPrizeAndWraps) {
    start();
    tasks_->weeklyPoints.set(50);
    tasks_->lastClaimedStage.set(2);
    // Called directly, with no clock move, to test the prize change apart from the reset timing.
    // Points and claimed stages go back to 0 so the new prize starts from its first stage.
    taskSystem_->StartNewWeek();
    EXPECT_EQ(tasks_->weeklyPrizeId.get(), 2);
    EXPECT_EQ(tasks_->weeklyPoints.get(), 0);
    EXPECT_EQ(tasks_->lastClaimedStage.get(), 0);
    taskSystem_->StartNewWeek();
    EXPECT_EQ(tasks_->weeklyPrizeId.get(), 1) << "no row 3: back to 1";
}

// One clock move. start and moveTo are Unix milliseconds built from UTC dates; zone sets only the
// local time zone.
struct ResetCase {
    const char* name;
    const char* zone;
    std::int64_t start;
    std::int64_t moveTo;
    std::vector<std::string> expected;  // announcements after the move
};

TEST_F(DailyTaskSystemTest, ResetsRunOnceEachInAnyZone) {
    // The zone rows show that boundaries follow UTC. Berlin's 23:30 UTC is already 00:30 the next
    // day locally, and Tokyo's Sunday 16:00 UTC is Monday 01:00 locally, yet neither resets. The
    // New York row passes two UTC midnights and still expects a single day, followed by the week
    // because 9 March is a Monday.
    const ResetCase cases[] = {
        {"same day", "UTC", utcMs(2026, 3, 11, 10), utcMs(2026, 3, 11, 23, 59, 59), {}},
        {"next UTC midnight", "UTC", utcMs(2026, 3, 11, 10), utcMs(2026, 3, 12), {"day"}},
        {"five days on, still one reset",
         "UTC",
         utcMs(2026, 3, 10, 10),
         utcMs(2026, 3, 15, 8),
         {"day"}},
        {"Monday 00:00 UTC: day before week",
         "UTC",
         utcMs(2026, 3, 15, 12),
         utcMs(2026, 3, 16),
         {"day", "week"}},
        {"month end", "UTC", utcMs(2026, 3, 31, 23), utcMs(2026, 4, 1, 0, 0, 1), {"day"}},
        {"year end onto a Friday", "UTC", utcMs(2026, 12, 31, 23), utcMs(2027, 1, 1, 1), {"day"}},
        {"Berlin keeps UTC boundaries",
         "Europe/Berlin",
         utcMs(2026, 3, 11, 22),
         utcMs(2026, 3, 11, 23, 30),
         {}},
        {"Tokyo: local Monday is not yet a reset",
         "Asia/Tokyo",
         utcMs(2026, 3, 15, 12),
         utcMs(2026, 3, 15, 16),
         {}},
        {"Tokyo Monday UTC",
         "Asia/Tokyo",
         utcMs(2026, 3, 15, 12),
         utcMs(2026, 3, 16, 0, 0, 5),
         {"day", "week"}},
        {"New York across its spring change",
         "America/New_York",
         utcMs(2026, 3, 7, 12),
         utcMs(2026, 3, 9, 0, 0, 1),
         {"day", "week"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::setLocalTimeZone(c.zone);
        prefs_.removeAll();
        // Must precede start(), which derives the next daily and weekly boundaries from the
        // current time.
        clock_.setMs(c.start);
        start();
        // Drops the day and week that start() announced on the emptied store, leaving just what
        // the move causes.
        announced_.clear();
        clock_.setMs(c.moveTo);
        for (int i = 0; i < 3; ++i)
            ui::timers().update(1.0f);  // several ticks: still one reset each
        EXPECT_EQ(announced_, c.expected);
        // After a jump over several days, one reset must carry the boundary past the present. From
        // 10 March to 15 March 08:00 it has to land after the 15th; advancing one day at a time
        // would trigger again on the next tick.
        EXPECT_GT(tasks_->nextDailyReset.get(), c.moveTo);
        EXPECT_GT(tasks_->nextWeeklyReset.get(), c.moveTo);
        stop();
    }
}

TEST_F(DailyTaskSystemTest, TaskStateSurvivesARestart) {
    start();
    setSlots({4, 5, 6});
    arch::bus().send(ClearLineTaskEvent(6));
    tasks_->weeklyPoints.set(35);
    tasks_->lastClaimedStage.set(1);
    // The list holds copies, because the slots that slot() refers to are destroyed by stop().
    const auto before = std::vector<DailyTaskInfo>{slot(1), slot(2), slot(3)};
    const auto daily = tasks_->nextDailyReset.get();
    const auto weekly = tasks_->nextWeeklyReset.get();
    stop();
    announced_.clear();
    // The store and the clock are both unchanged, so the members must read back the saved state
    // and find no boundary passed.
    start();
    EXPECT_TRUE(announced_.empty()) << "no reset is due after a restart";
    EXPECT_EQ((std::vector<DailyTaskInfo>{slot(1), slot(2), slot(3)}), before);
    EXPECT_EQ(slot(1).value, 6);
    EXPECT_EQ(tasks_->weeklyPoints.get(), 35);
    EXPECT_EQ(tasks_->lastClaimedStage.get(), 1);
    EXPECT_EQ(tasks_->nextDailyReset.get(), daily);
    EXPECT_EQ(tasks_->nextWeeklyReset.get(), weekly);
}

TEST_F(DailyTaskSystemTest, ModelLookupsAnswerNoneOutsideTheirRange) {
    start();
    EXPECT_EQ(tasks_->GetTaskSlot(0), nullptr);
    EXPECT_EQ(tasks_->GetTaskSlot(4), nullptr);
    // Loaded after start(), so the lookup below has to take each condition from the table as it is
    // now. The drawn slots are replaced next to match the new rows.
    DailyTaskTable::LoadForTests(R"([
      {"id": 1, "cond": 3, "condArg": 3}, {"id": 2, "cond": 3, "condArg": 5},
      {"id": 3, "cond": 0, "condArg": 1}])");
    setSlots({1, 2, 3});
    // Slot 2 is not activated but is still returned: the lookup goes by condition, not by status.
    // The results are pointers to the model's own slots, in slot order.
    auto lines = tasks_->GetSlotsByCondition(3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], &tasks_->taskSlot1);
    EXPECT_EQ(lines[1], &tasks_->taskSlot2);
    // No prize row has id 9, and the answer is an empty list instead of a failure.
    tasks_->weeklyPrizeId.set(9);
    EXPECT_TRUE(tasks_->GetWeeklyPrizeStages().empty());
}

}  // namespace
}  // namespace data::test
