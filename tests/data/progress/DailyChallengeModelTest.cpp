/*
 * Exercises the Challenge calendar model: generating the days of each month, playing a day's
 * rounds, grading months and keeping the trophy history. Tests set the clock and sometimes the
 * zone, call start(), which loads or generates the months due, and then read or change the model.
 * A stop() followed by start() shows what was really stored. Days are keyed by the instant of
 * their local midnight, so month ends, daylight saving and zone changes get tests of their own.
 * Points won and points shown are separate values, and month grades use the shown ones.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ProgressTestEnv.h"
#include "data/tables/BadgeTable.h"
#include "data/tables/DailyChallengeTable.h"

namespace data::test {
namespace {

class DailyChallengeModelTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Forty rows are more than one month needs and fewer than two, so the ids run on into the
        // second month and wrap there. The badge table gets twelve rows.
        DailyChallengeTable::LoadForTests(challengeRows(40));
        BadgeTable::LoadForTests(badgeRows(12));
    }
    // Goes through challenge_ on each call, so tests that stop and start again do not hold on to
    // an earlier reference.
    DailyChallengeModel& model() { return *challenge_; }
    int daysIn(int year, int month) {
        return static_cast<int>(model().GetMonthChallenges(year, month).size());
    }
};

TEST_F(DailyChallengeModelTest, FirstRunGeneratesTheMonthAndGivesTwoHints) {
    clock_.setMs(localMs(2026, 3, 15, 9));
    start();
    // The clock says 09:00, but the midnight of that day is what gets stored.
    EXPECT_EQ(model().firstPlayDay.get(), localMs(2026, 3, 15));
    EXPECT_EQ(model().hintCount.get(), 2);
    // The whole month is generated, including the 14 days before the first play.
    EXPECT_EQ(model().challenges.get().size(), 31u);
    EXPECT_EQ(model().challenges.get().front().challengeId, 1);
    EXPECT_EQ(model().challenges.get().back().challengeId, 31);
    EXPECT_EQ(model().lastChallengeId.get(), 31);
    EXPECT_EQ(model().monthBadgeId.get(), 1);
    auto history = model().GetYearTrophies(2026);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].month, 3);
    EXPECT_EQ(history[0].points, 0);
    EXPECT_EQ(history[0].trophiesId, 1);
    DailyChallengeInfo today = model().GetTodayChallenge();
    EXPECT_EQ(today.time, localMs(2026, 3, 15));
    EXPECT_EQ(today.challengeId, 15);
    EXPECT_EQ(today.RoundCount(RoundKind::DailyClear), 3);
    // Challenge 15 has rounds 151 to 157: three to clear, three to collect and one for score, so
    // the first collect round is 154.
    EXPECT_EQ(today.NextRound(RoundKind::DailyCollect), 154);
}

// A start in a later month first steps the badge for the last known month again and then for each
// new month. March begins with badge 1; the start in April uses 2 for March and gives 3 to April,
// while March keeps its recorded badge 1.
TEST_F(DailyChallengeModelTest, MonthsRollOverWithTheDocumentedBadgeSteps) {
    clock_.setMs(localMs(2026, 3, 15, 9));
    start();
    stop();
    clock_.setMs(localMs(2026, 4, 2, 9));
    start();
    // March passed again (badge 2, no new days), then April with badge 3.
    EXPECT_EQ(model().challenges.get().size(), 31u + 30u);
    EXPECT_EQ(model().monthBadgeId.get(), 3);
    EXPECT_EQ(model().GetMonthBadgeId(2026, 3), 1);
    EXPECT_EQ(model().GetMonthBadgeId(2026, 4), 3);
    // Ids continue from March's 31: 1 April gets 32, 9 April gets 40, the last row, and 10 April
    // starts again at 1.
    EXPECT_EQ(model().GetChallengeAt(localMs(2026, 4, 1)).challengeId, 32);
    EXPECT_EQ(model().GetChallengeAt(localMs(2026, 4, 9)).challengeId, 40);
    EXPECT_EQ(model().GetChallengeAt(localMs(2026, 4, 10)).challengeId, 1) << "wraps after row 40";
    EXPECT_EQ(model().hintCount.get(), 2) << "hints are given on the first run only";

    stop();
    clock_.setMs(localMs(2026, 7, 20, 9));  // three months away
    start();
    EXPECT_EQ(daysIn(2026, 5), 31);
    EXPECT_EQ(daysIn(2026, 6), 30);
    EXPECT_EQ(daysIn(2026, 7), 31);
    // April is stepped again and uses up badge 4, so May, June and July get 5, 6 and 7. With March
    // and April the history then has five entries.
    EXPECT_EQ(model().GetMonthBadgeId(2026, 5), 5);
    EXPECT_EQ(model().GetMonthBadgeId(2026, 6), 6);
    EXPECT_EQ(model().GetMonthBadgeId(2026, 7), 7);
    EXPECT_EQ(model().GetYearTrophies(2026).size(), 5u);
}

TEST_F(DailyChallengeModelTest, ADayIsPlayedKindByKind) {
    clock_.setMs(localMs(2026, 3, 15, 9));
    start();
    // A copy of the day, so the rounds completed below are not written to the model.
    DailyChallengeInfo day = model().GetTodayChallenge();
    std::vector<int> kinds;
    std::vector<TrophyGrade> grades;
    // NextKind gives the kind to play next and -1 once the day is complete. The grade follows the
    // kinds reached: the first clear round gives Copper, the first collect round Silver and the
    // single score round Gold.
    while (day.NextKind() != -1) {
        const auto kind = static_cast<RoundKind>(day.NextKind());
        kinds.push_back(static_cast<int>(kind));
        day.CompleteRound(kind, day.NextRound(kind));
        grades.push_back(day.DayGrade());
    }
    EXPECT_EQ(kinds, (std::vector<int>{2, 2, 2, 3, 3, 3, 4}));
    EXPECT_EQ(grades, (std::vector<TrophyGrade>{TrophyGrade::Copper, TrophyGrade::Copper,
                                                TrophyGrade::Copper, TrophyGrade::Silver,
                                                TrophyGrade::Silver, TrophyGrade::Silver,
                                                TrophyGrade::Gold}));
    EXPECT_EQ(day.points, 7);
    // Zero means that no round of this kind is left.
    EXPECT_EQ(day.NextRound(RoundKind::DailyClear), 0);
    day.CompleteRound(RoundKind::DailyClear, 999);  // no such round: nothing
    EXPECT_EQ(day.points, 7);
    EXPECT_EQ(day.CompletedCount(RoundKind::Score), 0) << "not a day kind";
}

// Attempts are counted for a pair of kind and round, so round 151 asked for as a collect round
// still has none.
TEST_F(DailyChallengeModelTest, AttemptsCountPerRound) {
    clock_.setMs(localMs(2026, 3, 15, 9));
    start();
    DailyChallengeInfo day = model().GetTodayChallenge();
    day.AddAttempts(RoundKind::DailyClear, 151, 1);
    day.AddAttempts(RoundKind::DailyClear, 151, 2);
    day.AddAttempts(RoundKind::DailyScore, 157, 1);
    EXPECT_EQ(day.GetAttempts(RoundKind::DailyClear, 151), 3);
    EXPECT_EQ(day.GetAttempts(RoundKind::DailyClear, 152), 0);
    EXPECT_EQ(day.GetAttempts(RoundKind::DailyScore, 157), 1);
    EXPECT_EQ(day.GetAttempts(RoundKind::DailyCollect, 151), 0);
}

TEST_F(DailyChallengeModelTest, AWonRoundOfTheCurrentDayIsSaved) {
    clock_.setMs(localMs(2026, 3, 15, 9));
    start();
    ASSERT_TRUE(model().SetCurrentChallenge(localMs(2026, 3, 15)));
    // Points at the model's own day, not at a copy. The changes made through it are written to the
    // store by SaveChallenges.
    DailyChallengeInfo* day = model().currentChallenge();
    ASSERT_NE(day, nullptr);
    day->AddAttempts(RoundKind::DailyClear, 151, 1);
    day->CompleteRound(RoundKind::DailyClear, 151);
    model().SaveChallenges();
    // The month's total in the trophy history is kept apart from the day's points, so a won round
    // has to be added here as well.
    model().AddPointsAt(day->time, 1);
    // A day that does not exist also clears the current one, which is why currentChallenge gives
    // null afterwards.
    EXPECT_FALSE(model().SetCurrentChallenge(localMs(2025, 1, 1)));
    EXPECT_EQ(model().currentChallenge(), nullptr);
    stop();
    start();
    DailyChallengeInfo saved = model().GetChallengeAt(localMs(2026, 3, 15));
    EXPECT_EQ(saved.points, 1);
    // SyncShownPoints was not called before the stop, so loading itself brings the shown points up
    // to the points won.
    EXPECT_EQ(saved.showPoints, 1) << "an unshown gain is dropped at load";
    EXPECT_EQ(saved.GetAttempts(RoundKind::DailyClear, 151), 1);
    EXPECT_EQ(model().GetYearTrophies(2026)[0].points, 1);
}

struct GradeCase {
    int year, month, shown;
    TrophyGrade grade;
};

// The expected limits match seven points a day for Gold, half of that for Silver and a fifth for
// Copper, each rounded up. For 31 days: 217, then 108.5 becomes 109 and 43.4 becomes 44. Silver
// and Copper are tested on the limit and one point below it.
TEST_F(DailyChallengeModelTest, MonthGradesUseTheSinglePrecisionThresholds) {
    const GradeCase cases[] = {
        // 28 days: 196 / 98 / 40
        {2026, 2, 196, TrophyGrade::Gold},
        {2026, 2, 98, TrophyGrade::Silver},
        {2026, 2, 97, TrophyGrade::Copper},
        {2026, 2, 40, TrophyGrade::Copper},
        {2026, 2, 39, TrophyGrade::None},
        // 29 days: 203 / 102 / 41
        {2028, 2, 203, TrophyGrade::Gold},
        {2028, 2, 102, TrophyGrade::Silver},
        {2028, 2, 101, TrophyGrade::Copper},
        {2028, 2, 41, TrophyGrade::Copper},
        {2028, 2, 40, TrophyGrade::None},
        // 30 days: 210 / 105 / 42 (a double product would make Copper 43)
        {2026, 4, 210, TrophyGrade::Gold},
        {2026, 4, 105, TrophyGrade::Silver},
        {2026, 4, 104, TrophyGrade::Copper},
        {2026, 4, 42, TrophyGrade::Copper},
        {2026, 4, 41, TrophyGrade::None},
        // 31 days: 217 / 109 / 44
        {2026, 3, 217, TrophyGrade::Gold},
        {2026, 3, 109, TrophyGrade::Silver},
        {2026, 3, 108, TrophyGrade::Copper},
        {2026, 3, 44, TrophyGrade::Copper},
        {2026, 3, 43, TrophyGrade::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " with " +
                     std::to_string(c.shown));
        // Clears the store so that each case is a first run in its own month; otherwise the months
        // between two cases would be generated too.
        prefs_.removeAll();
        clock_.setMs(localMs(c.year, c.month, 1, 9));
        start();
        int left = c.shown;
        // Spreads the wanted total over the days with at most seven each, as a real day allows.
        // For 39 points, five days get 7, the sixth gets 4 and the rest 0. Only showPoints is
        // written, since the month total is summed from it.
        for (auto& day : model().challenges.edit()) {
            const int give = std::min(left, 7);
            day.showPoints = give;
            left -= give;
        }
        EXPECT_EQ(model().GetMonthPoints(c.year, c.month), c.shown);
        EXPECT_EQ(model().GetMonthGrade(c.year, c.month), c.grade);
        stop();
    }
}

TEST_F(DailyChallengeModelTest, BadgePictureFollowsTheGradeAndMonthPointsAreCapped) {
    clock_.setMs(localMs(2026, 4, 3, 9));
    start();
    const int badge = model().GetMonthBadgeId(2026, 4);
    EXPECT_EQ(model().GetMonthBadgeRes(badge, 2026, 4), "plain1");
    // Thirty days of 7 points make 210, the Gold limit for April, so the same badge id now gives
    // its gold picture. An unknown badge id gives no picture at all.
    for (auto& day : model().challenges.edit())
        day.showPoints = 7;
    EXPECT_EQ(model().GetMonthBadgeRes(badge, 2026, 4), "gold1");
    EXPECT_EQ(model().GetMonthBadgeRes(99, 2026, 4), std::nullopt);

    // Adding to an existing entry is capped at the month's maximum, 30 days times 7, so 500
    // becomes 210.
    model().AddMonthPoints(2026, 4, 500);
    EXPECT_EQ(model().GetYearTrophies(2026)[0].points, 210);
    model().AddMonthPoints(2025, 12, 300);  // a new entry is not clamped
    EXPECT_EQ(model().GetYearTrophies(2025)[0].points, 300);
    EXPECT_EQ(model().GetYearTrophies(2024).size(), 0u);
}

TEST_F(DailyChallengeModelTest, DaysNeverGeneratedAreBlankAndWriteNothing) {
    clock_.setMs(localMs(2026, 3, 15, 9));
    start();
    int saves = 0;
    // The connection is held until the end of the test so that the observer keeps counting changes
    // to the list.
    arch::Connection counting = model().challenges.observe([&](const auto&) { ++saves; });
    const int lastId = model().lastChallengeId.get();
    EXPECT_EQ(model().GetChallengeAt(localMs(2025, 6, 1)).time, 0) << "before the first play";
    EXPECT_EQ(model().GetChallengeAt(localMs(2026, 4, 1)).time, 0) << "a future month";
    // Asks for 01:00 on an existing day. The key must be the exact midnight, and repeated misses
    // must neither add a day nor use up a challenge id.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(model().GetChallengeAt(localMs(2026, 3, 15, 1)).time, 0) << "not a midnight";
    EXPECT_EQ(model().GetChallengeAt(0).time, 0);
    EXPECT_FALSE(model().SetCurrentChallenge(localMs(2026, 3, 20, 12)));
    EXPECT_TRUE(model().GetMonthChallenges(2026, 5).empty());
    EXPECT_EQ(model().GetMonthGrade(2026, 5), TrophyGrade::None);
    EXPECT_EQ(saves, 0) << "a lookup that finds nothing saves nothing";
    EXPECT_EQ(model().lastChallengeId.get(), lastId);
    EXPECT_EQ(model().challenges.get().size(), 31u);
}

// The day list is rebuilt when it cannot be read, but the month's start is stored separately and
// still counts as done. The badge therefore stays at 1 and the history keeps a single entry.
TEST_F(DailyChallengeModelTest, ADamagedDayListGetsTheRunningMonthBack) {
    clock_.setMs(localMs(2026, 3, 15, 9));
    start();
    stop();
    for (const char* damaged : {"{not json", "", "{\"items\": 5}"}) {
        SCOPED_TRACE(damaged);
        // Written between stop() and start(), so that the damaged text is what the next load
        // reads.
        prefs_.setString("challenge.days", damaged);
        start();
        EXPECT_EQ(daysIn(2026, 3), 31) << "the started month is not left blank";
        EXPECT_EQ(model().GetTodayChallenge().time, localMs(2026, 3, 15));
        EXPECT_EQ(model().monthBadgeId.get(), 1) << "the month does not start again";
        EXPECT_EQ(model().GetYearTrophies(2026).size(), 1u);
        stop();
    }
    start();
    EXPECT_EQ(daysIn(2026, 3), 31) << "a sound list is left as it is";
}

TEST_F(DailyChallengeModelTest, AGameRunningPastTheMonthEndGetsTheNewMonth) {
    clock_.setMs(localMs(2026, 3, 31, 23, 50));
    start();
    clock_.setMs(localMs(2026, 4, 1, 0, 10));  // still running
    // No restart happens here: asking for today's challenge is what starts April. It must end up
    // with the same ids and badge as a fresh start in April, so the later start adds nothing.
    DailyChallengeInfo today = model().GetTodayChallenge();
    EXPECT_EQ(today.time, localMs(2026, 4, 1));
    EXPECT_EQ(today.challengeId, 32);
    EXPECT_EQ(model().GetMonthBadgeId(2026, 4), 3) << "as the next start would give it";
    stop();
    start();  // the next start finds April done
    EXPECT_EQ(model().challenges.get().size(), 31u + 30u);
    EXPECT_EQ(model().monthBadgeId.get(), 3);
}

// The same date has another key in another zone: midnight of 15 March is 23:00 UTC on the 14th in
// Berlin and 04:00 UTC on the 15th in New York. Keys stored under the first zone would not match a
// lookup in the second.
TEST_F(DailyChallengeModelTest, ATimeZoneChangeGetsDaysForTheNewZone) {
    engine::setLocalTimeZone("Europe/Berlin");
    clock_.setMs(utcMs(2026, 3, 15, 9));
    start();
    stop();
    engine::setLocalTimeZone("America/New_York");
    start();
    DailyChallengeInfo today = model().GetTodayChallenge();
    EXPECT_EQ(today.time, localMs(2026, 3, 15));
    EXPECT_GT(today.challengeId, 0);
}

// One move between zones at a fixed instant. The won day and today can have different dates,
// because the same instant may fall on either side of a month end.
struct ZoneCase {
    const char* name;
    const char* from;
    const char* to;
    std::int64_t at;           // when the day is won and the zone changes
    int wonMonth, wonDay;      // the won day's date, in `from` (2026)
    int todayMonth, todayDay;  // today's date in `to`
    std::size_t days;          // in the list after the change
    std::size_t months;        // in the trophy history after the change
};

TEST_F(DailyChallengeModelTest, AZoneChangeKeepsEveryDayAndItsPoints) {
    // For example, 23:00 UTC on 31 March is 01:00 on 1 April in Berlin but 19:00 on 31 March in
    // New York. April was begun in Berlin, so moving west keeps both months: 31 plus 30 days make
    // 61, with two history entries.
    const ZoneCase cases[] = {
        {"Berlin to New York", "Europe/Berlin", "America/New_York", utcMs(2026, 3, 15, 12), 3, 15,
         3, 15, 31, 1},
        {"Berlin to Tokyo", "Europe/Berlin", "Asia/Tokyo", utcMs(2026, 3, 15, 12), 3, 15, 3, 15, 31,
         1},
        {"west across the month end: back in March", "Europe/Berlin", "America/New_York",
         utcMs(2026, 3, 31, 23), 4, 1, 3, 31, 61, 2},
        {"east across the month end: April has begun", "America/New_York", "Europe/Berlin",
         utcMs(2026, 4, 1, 1), 3, 31, 4, 1, 61, 2},
        {"16 hours west across the month end", "Asia/Tokyo", "America/Los_Angeles",
         utcMs(2026, 4, 1, 1), 4, 1, 3, 31, 61, 2},
        {"16 hours east across the month end", "America/Los_Angeles", "Asia/Tokyo",
         utcMs(2026, 4, 1, 1), 3, 31, 4, 1, 61, 2},
    };
    for (const auto& c : cases) {
        // Each move is tried while the game is running and again with a restart, since the stored
        // days must be adapted both in memory and on load.
        for (const bool restart : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (restart ? ", then a restart" : ", while running"));
            engine::setLocalTimeZone(c.from);
            prefs_.removeAll();
            // Installed ten days earlier, which is still in March for every row. Where the win
            // falls in April, that month is begun by the running game.
            clock_.setMs(c.at - 10 * TimeUtil::kDayMs);
            start();
            clock_.setMs(c.at);
            // Seven rounds are a complete day, which gives the 7 points expected after the move.
            for (int round = 0; round < 7; ++round)
                ASSERT_TRUE(winTodayRound());
            // GetMonthPoints counts shown points, so without this step the running case would not
            // have 7 points for the month.
            model().currentChallenge()->SyncShownPoints();  // as the calendar does once shown
            model().SaveChallenges();

            engine::setLocalTimeZone(c.to);
            if (restart) {
                stop();
                start();
            }
            // Checks the new zone first and then the old one, so a change that loses or doubles
            // days on the way back is caught as well.
            for (const char* zone : {c.to, c.from}) {  // and back again
                SCOPED_TRACE(zone);
                engine::setLocalTimeZone(zone);
                DailyChallengeInfo today = model().GetTodayChallenge();
                // Compares the pointers and not the text, which works because zone is taken from
                // c.to or c.from itself.
                EXPECT_EQ(today.time, zone == c.to ? localMs(2026, c.todayMonth, c.todayDay)
                                                   : TimeUtil::StartOfTodayMs(TimeKind::Local));
                EXPECT_GT(today.challengeId, 0);
                // Computed after the zone is set, so it is the same calendar date but another
                // instant in each zone. The points belong to the date.
                const std::int64_t won = localMs(2026, c.wonMonth, c.wonDay);
                EXPECT_EQ(model().GetChallengeAt(won).points, 7);
                EXPECT_EQ(model().GetMonthPoints(2026, c.wonMonth), 7);
                EXPECT_EQ(model().challenges.get().size(), c.days);
                EXPECT_EQ(model().trophyHistory.get().size(), c.months);
                // Collects the distinct keys; if a date had been stored twice under one key, the
                // set would be smaller than the list.
                std::set<std::int64_t> keys;
                int notMidnight = 0;
                for (const auto& day : model().challenges.get()) {
                    engine::CivilTime t = engine::toLocalCivil(day.time);
                    notMidnight += t.hour != 0 || t.minute != 0 ? 1 : 0;
                    keys.insert(day.time);
                }
                EXPECT_EQ(notMidnight, 0) << "every day is keyed by a local midnight";
                EXPECT_EQ(keys.size(), c.days) << "no date twice";
            }
            stop();
        }
    }
}

// Midnights have to come from the calendar. Adding 24 hours to the midnight of 29 March would give
// 01:00 on 30 March, and from then on lookups by local midnight would miss.
TEST_F(DailyChallengeModelTest, DaysAcrossADaylightSavingChangeAreLocalMidnights) {
    engine::setLocalTimeZone("Europe/Berlin");  // 29 March 2026 has 23 hours
    clock_.setMs(localMs(2026, 3, 10, 12));
    start();
    auto month = model().GetMonthChallenges(2026, 3);
    ASSERT_EQ(month.size(), 31u);
    // Covers the days before and after the change, so a shift that starts halfway through the
    // month is noticed.
    for (const auto& [time, day] : month) {
        engine::CivilTime t = engine::toLocalCivil(time);
        EXPECT_EQ(t.hour, 0);
        EXPECT_EQ(t.minute, 0);
    }
    EXPECT_EQ(localMs(2026, 3, 30) - localMs(2026, 3, 29), 23 * 3600 * 1000LL);
    EXPECT_EQ(model().GetChallengeAt(localMs(2026, 3, 30)).challengeId, 30);
}

// Starting again in February fills in the months between: November and December go to 2026,
// January and February to 2027. The skipped January still gets all its 31 days.
TEST_F(DailyChallengeModelTest, TrophyHistoryAcrossAYear) {
    clock_.setMs(localMs(2026, 11, 20, 9));
    start();
    stop();
    clock_.setMs(localMs(2027, 2, 3, 9));
    start();
    auto y2026 = model().GetYearTrophies(2026);
    auto y2027 = model().GetYearTrophies(2027);
    ASSERT_EQ(y2026.size(), 2u);
    ASSERT_EQ(y2027.size(), 2u);
    EXPECT_EQ(y2026[0].month, 11);
    EXPECT_EQ(y2026[1].month, 12);
    EXPECT_EQ(y2027[0].month, 1);
    EXPECT_EQ(y2027[1].month, 2);
    EXPECT_EQ(daysIn(2027, 1), 31);
}

TEST_F(DailyChallengeModelTest, ResetTodayRebuildsItsRounds) {
    clock_.setMs(localMs(2026, 3, 15, 9));
    start();
    ASSERT_TRUE(model().SetCurrentChallenge(localMs(2026, 3, 15)));
    model().currentChallenge()->CompleteRound(RoundKind::DailyClear, 151);
    // Raises the shown points to 1 before the reset, so that the check below can tell them from
    // the points won, which go back to 0.
    model().currentChallenge()->SyncShownPoints();
    model().ResetTodayChallenge(3);
    DailyChallengeInfo today = model().GetTodayChallenge();
    EXPECT_EQ(today.challengeId, 3);
    EXPECT_EQ(today.points, 0);
    EXPECT_EQ(today.showPoints, 1) << "left as it was";
    // The rounds now come from row 3, whose first clear round is 31, and round 151 of the old row
    // no longer counts.
    EXPECT_EQ(today.NextRound(RoundKind::DailyClear), 31);
    // An id without a row falls back to challenge 1, so the day still has rounds to play.
    model().ResetTodayChallenge(999);
    EXPECT_EQ(model().GetTodayChallenge().challengeId, 1);
}

}  // namespace
}  // namespace data::test
