#pragma once
// The task events and the day, week and adventure announcements.
//
// Play code sends a concrete task event; the bus also delivers it to every
// subscriber of ITaskEvent (its Family), which is how the daily-task system
// hears all ten. The record type alone says which task condition it feeds.

namespace data {

struct ITaskEvent {
    virtual ~ITaskEvent() = default;
    // The condition this record type feeds; -1 for a record that feeds none.
    virtual int CondCode() const { return -1; }
    int Value = 0;
    int TEventId = 0;  // senders leave it 0; nothing reads it
};

// Condition codes of DailyTaskData.cond, one per task event type.
enum class TaskCond : int {
    PlayClassic = 0,
    ClassicCombos = 1,
    ClearScreen = 2,
    ClearLine = 3,
    CompleteAdventure = 4,
    ClassicScore = 5,
    WatchAd = 6,
    PlayAdventure = 7,
    ClassicNewRecord = 8,
    CompleteClassic = 9,
};

template <TaskCond C>
struct TaskEventOf : ITaskEvent {
    using Family = ITaskEvent;
    static constexpr TaskCond kCond = C;
    TaskEventOf() = default;
    explicit TaskEventOf(int value) { Value = value; }
    int CondCode() const override { return static_cast<int>(C); }
};

// A Classic game started (Value 1).
struct PlayClassicTaskEvent : TaskEventOf<TaskCond::PlayClassic> {
    using TaskEventOf::TaskEventOf;
};
// The combo count after a Classic placement, sent only when above 0.
struct ClassicCombosTaskEvent : TaskEventOf<TaskCond::ClassicCombos> {
    using TaskEventOf::TaskEventOf;
};
// A Classic placement emptied the board (Value 1).
struct ClearScreenTaskEvent : TaskEventOf<TaskCond::ClearScreen> {
    using TaskEventOf::TaskEventOf;
};
// Lines cleared by one placement, in every mode.
struct ClearLineTaskEvent : TaskEventOf<TaskCond::ClearLine> {
    using TaskEventOf::TaskEventOf;
};
// An Adventure round won (Value 1).
struct CompleteAdventureTaskEvent : TaskEventOf<TaskCond::CompleteAdventure> {
    CompleteAdventureTaskEvent() = default;
    CompleteAdventureTaskEvent(int value, int roundId) : TaskEventOf(value), RoundId(roundId) {}
    int RoundId = 0;
};
// The new Classic score.
struct ClassicScoreTaskEvent : TaskEventOf<TaskCond::ClassicScore> {
    using TaskEventOf::TaskEventOf;
};
// An interstitial or rewarded advert was shown (Value 1).
struct WatchADTaskEvent : TaskEventOf<TaskCond::WatchAd> {
    using TaskEventOf::TaskEventOf;
};
// An Adventure round finished, won or lost (Value 1).
struct PlayAdventureTaskEvent : TaskEventOf<TaskCond::PlayAdventure> {
    PlayAdventureTaskEvent() = default;
    PlayAdventureTaskEvent(int value, int roundId) : TaskEventOf(value), RoundId(roundId) {}
    int RoundId = 0;
};
// The new Classic best score.
struct ClassicNewRecordTaskEvent : TaskEventOf<TaskCond::ClassicNewRecord> {
    using TaskEventOf::TaskEventOf;
};
// A Classic game ended (Value 1).
struct CompleteClassicTaskEvent : TaskEventOf<TaskCond::CompleteClassic> {
    using TaskEventOf::TaskEventOf;
};

// A new day of tasks was drawn.
struct NewDailyEvent {};
// A new week of the weekly prize started.
struct NewWeeklyPrizeEvent {};
// A new adventure started; Id is the new activityId.
struct StartNewActivityEvent {
    int Id = 0;
};

}  // namespace data
