/*
 * Runs ActivityManager as a component of a headless App and checks that one manager stays in
 * charge, that a tick starts what is overdue, and that a clock moved back starts nothing. The
 * fixture loads small tables, sets the clock and only then lets the container be built.
 * Subscriptions on the shared bus append a word for each start event to seen_, so tests can
 * compare both the number and the order of starts.
 */
#include "data/progress/ActivityManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressTestEnv.h"
#include "data/TileDropGame.h"
#include "data/tables/ActivityTable.h"
#include "data/tables/DailyTaskTable.h"
#include "data/tables/WeeklyPrizeTable.h"
#include "engine/App.h"

namespace data::test {
namespace {

class ActivityManagerTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Two adventures are needed so that a change from 1 to 2 can be seen. Each lasts only 60
        // seconds.
        ActivityTable::LoadForTests(
            R"([{"id": 1, "duration": 60, "items": [{"index": 1, "roundId": 5}]},
                                        {"id": 2, "duration": 60, "items": [{"index": 1, "roundId": 6}]}])");
        DailyTaskTable::LoadForTests(R"([{"id": 1, "cond": 3, "condArg": 3, "calcMethod": 1}])");
        WeeklyPrizeTable::LoadForTests(R"([{"id": 1, "items": []}])");
        clock_.setMs(utcMs(2026, 3, 15, 23, 59));  // a Sunday, a minute before all is due
        // Comes after the tables and the clock, because the first Instance call starts the first
        // adventure, day and week from them.
        TileDropGame::ResetForTests(&prefs_);
        engine::AppConfig config;
        config.headless = true;
        config.windowWidth = 72;
        config.windowHeight = 156;
        config.windowSizeGiven = true;
        app_ = std::make_unique<engine::App>(config);
        log_.push_back(arch::bus().subscribe<StartNewActivityEvent>(
            [this](const StartNewActivityEvent&) { seen_.push_back("adventure"); }));
        log_.push_back(arch::bus().subscribe<NewDailyEvent>(
            [this](const NewDailyEvent&) { seen_.push_back("day"); }));
        log_.push_back(arch::bus().subscribe<NewWeeklyPrizeEvent>(
            [this](const NewWeeklyPrizeEvent&) { seen_.push_back("week"); }));
    }
    void TearDown() override {
        // The app goes first, so the manager component is gone before the container whose models
        // it refreshes.
        app_.reset();
        TileDropGame::ResetForTests();
        ProgressTest::TearDown();
    }
    GameModel& game() { return TileDropGame::Instance().gameModel(); }
    DailyTaskModel& tasks() { return TileDropGame::Instance().get<DailyTaskModel>(); }

    std::unique_ptr<engine::App> app_;
    std::vector<arch::Connection> log_;
    // Start events in the order of arrival, shared by the three subscriptions, so it also shows
    // which check ran first.
    std::vector<std::string> seen_;
};

TEST_F(ActivityManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsRunning) {
    auto& first = app_->createObject("ticker").addComponent<ActivityManager>();
    EXPECT_EQ(ActivityManager::Instance(), &first);
    app_->createObject("ticker copy").addComponent<ActivityManager>();
    // The copy is looked up after a frame has run. Its whole object must be gone, not just the
    // component, while Instance still points to the first manager.
    app_->step();
    EXPECT_EQ(ActivityManager::Instance(), &first);
    EXPECT_EQ(app_->findObject("ticker copy"), nullptr);
    EXPECT_NE(app_->findObject("ticker"), nullptr);
}

TEST_F(ActivityManagerTest, RefreshTickRunsTheDueChecksInOrderAndStrictly) {
    auto& manager = app_->createObject("ticker").addComponent<ActivityManager>();
    TileDropGame::Instance();  // first run: adventure 1, a day and a week start
    // Drops the words logged by the first run, so that only starts caused by the ticks below are
    // counted.
    seen_.clear();
    // Everything falls due at the same instant; equal to now is not yet due.
    const std::int64_t at = utcMs(2026, 3, 16);
    game().activityEndTime.set(at);
    tasks().nextDailyReset.set(at);
    tasks().nextWeeklyReset.set(at);
    clock_.setMs(at);
    manager.RefreshTick();
    EXPECT_TRUE(seen_.empty());
    clock_.advanceMs(1);
    manager.RefreshTick();
    EXPECT_EQ(seen_, (std::vector<std::string>{"adventure", "day", "week"}));
    // A second tick at the same instant finds nothing due: adventure 2 ends 60 seconds later, and
    // the day and week resets have moved to later midnights.
    manager.RefreshTick();
    EXPECT_EQ(seen_.size(), 3u) << "each start moved its instant on";
    EXPECT_EQ(game().activityId.get(), 2);
}

TEST_F(ActivityManagerTest, TheTickerRestartsNothingAfterTheClockMovedBack) {
    struct Case {
        const char* name;
        std::int64_t backMs;
        bool followsTheClock;  // the next resets move to those due from the earlier time
    };
    // The stored resets stay put for a small step back and follow the clock for a large one; the
    // limit lies between 2 and 40 days. Going back 40 days from 16 March gives Wednesday 4
    // February, so the next resets become 5 February and Monday 9 February.
    const Case cases[] = {
        {"back 1 hour", 3'600'000, false},
        {"back 2 days", 2 * TimeUtil::kDayMs, false},
        {"back 40 days", 40 * TimeUtil::kDayMs, true},
    };
    auto& manager = app_->createObject("ticker").addComponent<ActivityManager>();
    const std::int64_t monday = utcMs(2026, 3, 16, 0, 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock_.setMs(monday);
        manager.RefreshTick();  // the Monday's day and week start
        const std::int64_t daily = tasks().nextDailyReset.get();
        const std::int64_t weekly = tasks().nextWeeklyReset.get();
        seen_.clear();
        clock_.setMs(monday - c.backMs);
        // Ticks three times, so that a start triggered by resets which the first tick has moved
        // would show up too.
        for (int i = 0; i < 3; ++i)
            manager.RefreshTick();
        EXPECT_EQ(seen_, std::vector<std::string>{});
        if (c.followsTheClock) {
            EXPECT_EQ(tasks().nextDailyReset.get(), TimeUtil::StartOfTomorrowMs(TimeKind::Utc));
            EXPECT_EQ(tasks().nextWeeklyReset.get(), TimeUtil::StartOfNextWeekMs(TimeKind::Utc));
        } else {
            EXPECT_EQ(tasks().nextDailyReset.get(), daily);
            EXPECT_EQ(tasks().nextWeeklyReset.get(), weekly);
        }
    }
}

}  // namespace
}  // namespace data::test
