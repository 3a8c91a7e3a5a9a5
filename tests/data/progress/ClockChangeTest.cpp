// A device clock moved back and forward again: every daily, weekly and
// monthly period starts once, nothing is paid twice and nothing is lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProgressTestEnv.h"
#include "data/tables/ActivityTable.h"
#include "data/tables/BadgeTable.h"
#include "data/tables/DailyChallengeTable.h"
#include "data/tables/DailyTaskTable.h"
#include "data/tables/ItemTable.h"
#include "data/tables/WeeklyPrizeTable.h"

namespace data::test {
namespace {

constexpr std::int64_t kHourMs = 3'600'000;
constexpr std::int64_t kDayMs = TimeUtil::kDayMs;

// Line tasks of goal 1 worth 20 points; the first prize stage of each week
// needs 20 points.
const char* kTasks = R"([
  {"id": 1, "cond": 3, "condArg": 1, "calcMethod": 1, "point": 20},
  {"id": 2, "cond": 3, "condArg": 1, "calcMethod": 1, "point": 20},
  {"id": 3, "cond": 3, "condArg": 1, "calcMethod": 1, "point": 20}])";
const char* kPrizes = R"([
  {"id": 1, "items": [{"idx": 1, "itemId": 1, "num": 1, "point": 20},
                      {"idx": 2, "itemId": 1, "num": 1, "point": 100}]},
  {"id": 2, "items": [{"idx": 1, "itemId": 1, "num": 1, "point": 20}]}])";
const char* kItems = R"([{"id": 1, "itemKind": 0, "url": "rotate"}])";
const char* kLongAdventure =
    R"([{"id": 1, "duration": 2000000, "items": [{"index": 1, "roundId": 5}]}])";
const char* kSetRightWarning = "more than 30 days behind";

// What the player has after playing.
struct Played {
    std::vector<DailyTaskInfo> slots;
    int weeklyPoints = 0;
    int claimedStage = 0;
    int prizeId = 0;
    int rotateCount = 0;
    std::int64_t wonDay = 0;
    int wonDayPoints = 0;
    std::size_t days = 0;
    std::size_t months = 0;
    int monthPoints = 0;  // of the won day's month in the trophy history
};

class ClockChangeTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        DailyTaskTable::LoadForTests(kTasks);
        WeeklyPrizeTable::LoadForTests(kPrizes);
        ItemTable::LoadForTests(kItems);
        ActivityTable::LoadForTests(kLongAdventure);
        DailyChallengeTable::LoadForTests(challengeRows(40));
        BadgeTable::LoadForTests(badgeRows(12));
        dayLog_ = arch::bus().subscribe<NewDailyEvent>([this](const NewDailyEvent&) { ++days_; });
        weekLog_ = arch::bus().subscribe<NewWeeklyPrizeEvent>(
            [this](const NewWeeklyPrizeEvent&) { ++weeks_; });
    }

    // One second of the running game: the resets' own check, and the
    // Challenge calendar looked at (which starts a month that has begun).
    void tick() {
        ui::timers().update(1.0f);
        challenge_->GetTodayChallenge();
        if (challenge_->lastMonthStart.get() != monthSeen_) {
            monthSeen_ = challenge_->lastMonthStart.get();
            ++months_;
        }
    }
    void resetCounts() {
        days_ = weeks_ = months_ = 0;
        monthSeen_ = challenge_->lastMonthStart.get();
        warnings_.clear();
    }
    int setRightWarnings() const {
        return static_cast<int>(std::count_if(
            warnings_.begin(), warnings_.end(),
            [](const auto& w) { return w.find(kSetRightWarning) != std::string::npos; }));
    }

    // The first task of the day done and claimed, the first prize stage
    // claimed and a Challenge round won.
    Played play() {
        arch::bus().send(ClearLineTaskEvent(1));
        EXPECT_EQ(taskSystem_->ClaimTaskPoints(1, tasks_->taskSlot1.get().taskId), 20);
        EXPECT_EQ(taskSystem_->ClaimReachedStages().size(), 1u);
        EXPECT_TRUE(winTodayRound());
        return snapshot(TimeUtil::StartOfTodayMs(TimeKind::Local));
    }
    Played snapshot(std::int64_t wonDay) {
        Played p;
        p.slots = {tasks_->taskSlot1.get(), tasks_->taskSlot2.get(), tasks_->taskSlot3.get()};
        p.weeklyPoints = tasks_->weeklyPoints.get();
        p.claimedStage = tasks_->lastClaimedStage.get();
        p.prizeId = tasks_->weeklyPrizeId.get();
        p.rotateCount = game_->rotateCount.get();
        p.wonDay = wonDay;
        p.wonDayPoints = challenge_->GetChallengeAt(wonDay).points;
        p.days = challenge_->challenges.get().size();
        p.months = challenge_->trophyHistory.get().size();
        engine::CivilTime t = engine::toLocalCivil(wonDay);
        for (const auto& month : challenge_->GetYearTrophies(t.year))
            if (month.month == t.month)
                p.monthPoints = month.points;
        return p;
    }
    // The tasks, the week and the won day are as they were; with
    // `calendarToo`, the Challenge calendar has no day or month more.
    void expectKept(const Played& before, bool calendarToo) {
        const Played now = snapshot(before.wonDay);
        EXPECT_EQ(now.slots, before.slots);
        EXPECT_EQ(now.weeklyPoints, before.weeklyPoints);
        EXPECT_EQ(now.claimedStage, before.claimedStage);
        EXPECT_EQ(now.prizeId, before.prizeId);
        EXPECT_EQ(now.rotateCount, before.rotateCount) << "a prize paid again";
        EXPECT_EQ(now.wonDayPoints, before.wonDayPoints);
        EXPECT_EQ(now.monthPoints, before.monthPoints);
        if (calendarToo) {
            EXPECT_EQ(now.days, before.days);
            EXPECT_EQ(now.months, before.months);
        }
    }

    int days_ = 0;
    int weeks_ = 0;
    int months_ = 0;
    std::int64_t monthSeen_ = 0;
    arch::Connection dayLog_;
    arch::Connection weekLog_;
};

struct ClockCase {
    const char* name;
    const char* zone;
    // Played on a Monday just after 00:00 UTC, less than a day after the
    // zone's month end and daylight-saving change: moving back 2 days or
    // more crosses all four.
    std::int64_t played;
    std::int64_t backMs;
    // Starts from the move back until a week after the play day.
    int days, weeks, months;
};

TEST_F(ClockChangeTest, AClockMovedBackStartsEveryPeriodOnce) {
    const std::int64_t berlin = utcMs(2027, 11, 1, 0, 30);   // summer time ended 31 Oct
    const std::int64_t newYork = utcMs(2026, 11, 2, 0, 30);  // summer time ended 1 Nov
    const ClockCase cases[] = {
        {"Berlin, back 1 hour", "Europe/Berlin", berlin, kHourMs, 8, 1, 0},
        {"Berlin, back 2 days", "Europe/Berlin", berlin, 2 * kDayMs, 8, 1, 0},
        {"Berlin, back 8 days", "Europe/Berlin", berlin, 8 * kDayMs, 8, 1, 0},
        // Far behind: the periods run on from the clock (September, then
        // October and November again; 48 UTC days and 7 Mondays).
        {"Berlin, back 40 days", "Europe/Berlin", berlin, 40 * kDayMs, 48, 7, 3},
        {"New York, back 1 hour", "America/New_York", newYork, kHourMs, 8, 1, 0},
        {"New York, back 2 days", "America/New_York", newYork, 2 * kDayMs, 8, 1, 0},
        {"New York, back 8 days", "America/New_York", newYork, 8 * kDayMs, 8, 1, 0},
        {"New York, back 40 days", "America/New_York", newYork, 40 * kDayMs, 48, 7, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::setLocalTimeZone(c.zone);
        prefs_.removeAll();
        clock_.setMs(c.played - 20 * kDayMs);
        start();  // installed twenty days earlier
        clock_.setMs(c.played);
        tick();
        const Played before = play();
        const bool setRight = c.backMs > TimeUtil::kClockSetRightMs;
        resetCounts();

        clock_.setMs(c.played - c.backMs);
        tick();
        stop();
        start();  // and the game started again at the earlier time
        tick();
        {
            SCOPED_TRACE("after the move back");
            expectKept(before, !setRight);
            EXPECT_EQ(taskSystem_->ClaimTaskPoints(1, before.slots[0].taskId), 0);
            EXPECT_TRUE(taskSystem_->ClaimReachedStages().empty());
            EXPECT_EQ(game_->rotateCount.get(), before.rotateCount);
            EXPECT_EQ(days_ + weeks_, 0) << "nothing starts at the move itself";
            EXPECT_EQ(setRightWarnings(), setRight ? 3 : 0);
        }

        while (clock_.nowMs() < c.played + 8 * kDayMs) {
            clock_.advanceMs(kHourMs);
            tick();
            if (clock_.nowMs() == c.played && !setRight) {
                SCOPED_TRACE("back at the play time");
                expectKept(before, true);
                EXPECT_EQ(days_ + weeks_ + months_, 0);
            }
        }
        EXPECT_EQ(days_, c.days);
        EXPECT_EQ(weeks_, c.weeks);
        EXPECT_EQ(months_, c.months);
        EXPECT_EQ(setRightWarnings(), setRight ? 3 : 0) << "set right once";
        EXPECT_EQ(challenge_->GetChallengeAt(before.wonDay).points, before.wonDayPoints);
        stop();
    }
}

}  // namespace
}  // namespace data::test
