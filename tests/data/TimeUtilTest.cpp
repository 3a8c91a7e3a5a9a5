/*
 * Pins the day, week, month and countdown arithmetic of TimeUtil to known instants, in UTC and in
 * a zone with daylight saving. Tests that depend on the present move the clock with at() first and
 * then ask TimeUtil, which reads that clock; the same-week, same-month and day-changed checks take
 * both instants as arguments instead. Tables of named rows hold the cases, and the trace in each
 * loop tells which row failed. The local zone is shared state, so tests set it just before the
 * local checks and TearDown replaces it.
 */
#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/TimeUtil.h"

namespace data {
namespace {

// Turns a UTC calendar date into epoch milliseconds without going through TimeUtil, so expected
// values do not come from the code under test. Omitted parts are zero: utc(2026, 5, 5) is that
// day's midnight.
std::int64_t utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    engine::CivilTime t;
    t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s;
    t.millisecond = ms;
    return engine::fromUtcCivil(t);
}

constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = TimeUtil::kDayMs;

class TimeUtilTest : public test::DataTest {
protected:
    // Replaces the zone a test has set, so that Berlin time does not stay in force for the tests
    // that run afterwards.
    void TearDown() override {
        engine::setLocalTimeZone("");
        DataTest::TearDown();
    }
    void at(std::int64_t ms) { clock_.setMs(ms); }
};

TEST_F(TimeUtilTest, UtcDayBoundaries) {
    struct Case {
        const char* name;
        std::int64_t now, today, tomorrow;
    };
    // The start of today may equal now, while tomorrow is later than now in every row. The last
    // row guards rounding of negative times: 18:00 on 31 December 1969 is -21,600,000 ms, and its
    // day starts at -86,400,000. Division that truncates toward zero would give 0 instead, which
    // is tomorrow.
    const Case cases[] = {
        {"midday", utc(2026, 5, 5, 12), utc(2026, 5, 5), utc(2026, 5, 6)},
        {"midnight itself", utc(2026, 5, 5), utc(2026, 5, 5), utc(2026, 5, 6)},
        {"last millisecond", utc(2026, 5, 5, 23, 59, 59, 999), utc(2026, 5, 5), utc(2026, 5, 6)},
        {"month end", utc(2026, 1, 31, 23), utc(2026, 1, 31), utc(2026, 2, 1)},
        {"leap day", utc(2028, 2, 29, 8), utc(2028, 2, 29), utc(2028, 3, 1)},
        {"year end", utc(2025, 12, 31, 18), utc(2025, 12, 31), utc(2026, 1, 1)},
        {"before 1970", utc(1969, 12, 31, 18), utc(1969, 12, 31), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        at(c.now);
        EXPECT_EQ(TimeUtil::NowMs(), c.now);
        EXPECT_EQ(TimeUtil::StartOfTodayMs(TimeKind::Utc), c.today);
        EXPECT_EQ(TimeUtil::StartOfTomorrowMs(TimeKind::Utc), c.tomorrow);
    }
}

// A Monday's own midnight does not count as coming: at Monday 00:00 the result is seven days
// ahead. The second check in the loop states the general rule, that the result lies strictly after
// now.
TEST_F(TimeUtilTest, UtcNextWeekIsTheComingMonday) {
    struct Case {
        const char* name;
        std::int64_t now, expected;
    };
    // 2026-01-05 is a Monday.
    const Case cases[] = {
        {"Monday 00:00 gives the Monday a week later", utc(2026, 1, 5), utc(2026, 1, 12)},
        {"Monday evening", utc(2026, 1, 5, 20), utc(2026, 1, 12)},
        {"Wednesday", utc(2026, 1, 7, 9), utc(2026, 1, 12)},
        {"Sunday 23:59 gives the next day", utc(2026, 1, 11, 23, 59), utc(2026, 1, 12)},
        {"across a month end", utc(2026, 1, 29), utc(2026, 2, 2)},
        {"across a year end", utc(2025, 12, 31, 10), utc(2026, 1, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        at(c.now);
        EXPECT_EQ(TimeUtil::StartOfNextWeekMs(TimeKind::Utc), c.expected);
        EXPECT_GT(TimeUtil::StartOfNextWeekMs(TimeKind::Utc), c.now);
    }
}

// Central European time with its daylight-saving rules, as a POSIX zone text
// (no zone database needed). In 2026 summer time starts on Sunday 29 March
// and ends on Sunday 25 October.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// Berlin is UTC+1 in winter and UTC+2 in summer, so a local midnight is 23:00 or 22:00 UTC on the
// day before. Adding a fixed 24 hours to the start of today would miss the next midnight on both
// change days. On a Sunday, tomorrow and next week are the same instant, as the two change-day
// rows show.
TEST_F(TimeUtilTest, LocalDaysFollowTheCalendarAcrossDaylightSaving) {
    engine::setLocalTimeZone(kBerlin);
    struct Case {
        const char* name;
        std::int64_t now, today, tomorrow, nextWeek;
    };
    const Case cases[] = {
        {"winter day", utc(2026, 1, 14, 12), utc(2026, 1, 13, 23), utc(2026, 1, 14, 23),
         utc(2026, 1, 18, 23)},
        {"just after local midnight, still the previous UTC day", utc(2026, 1, 13, 23, 30),
         utc(2026, 1, 13, 23), utc(2026, 1, 14, 23), utc(2026, 1, 18, 23)},
        {"spring change day is 23 hours", utc(2026, 3, 29, 10), utc(2026, 3, 28, 23),
         utc(2026, 3, 29, 22), utc(2026, 3, 29, 22)},
        {"Saturday before the spring change", utc(2026, 3, 28, 10), utc(2026, 3, 27, 23),
         utc(2026, 3, 28, 23), utc(2026, 3, 29, 22)},
        {"autumn change day is 25 hours", utc(2026, 10, 25, 10), utc(2026, 10, 24, 22),
         utc(2026, 10, 25, 23), utc(2026, 10, 25, 23)},
        {"local year end", utc(2026, 12, 31, 23, 30), utc(2026, 12, 31, 23), utc(2027, 1, 1, 23),
         utc(2027, 1, 3, 23)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        at(c.now);
        EXPECT_EQ(TimeUtil::StartOfTodayMs(TimeKind::Local), c.today);
        EXPECT_EQ(TimeUtil::StartOfTomorrowMs(TimeKind::Local), c.tomorrow);
        EXPECT_EQ(TimeUtil::StartOfNextWeekMs(TimeKind::Local), c.nextWeek);
    }
    // Local midnight is 23:00 UTC on 28 March and 22:00 UTC on 29 March, after the clocks went
    // forward, which leaves 23 hours between them.
    at(utc(2026, 3, 29, 10));
    EXPECT_EQ(
        TimeUtil::StartOfTomorrowMs(TimeKind::Local) - TimeUtil::StartOfTodayMs(TimeKind::Local),
        23 * kHour);
}

// Weeks run from Monday to Sunday but are cut at the new year, so Tuesday 31 December and
// Wednesday 1 January differ although they are neighbours in one calendar week. The year counts as
// well: 4 March 2025 and 3 March 2026 both fall in week 10 and still are not the same week.
TEST_F(TimeUtilTest, SameWeekCountsWeeksFromTheFirstOfJanuary) {
    struct Case {
        const char* name;
        std::int64_t a, b;
        bool same;
    };
    // 2024-12-31 is a Tuesday, 2025-01-01 a Wednesday, 2025-01-05 the first Sunday.
    const Case cases[] = {
        {"Tuesday 31 Dec and Wednesday 1 Jan", utc(2024, 12, 31), utc(2025, 1, 1), false},
        {"1 Jan and the first Sunday", utc(2025, 1, 1), utc(2025, 1, 5, 23, 59), true},
        {"first Sunday and the Monday after", utc(2025, 1, 5, 23, 59), utc(2025, 1, 6), false},
        {"Monday and Sunday of one week", utc(2025, 3, 3), utc(2025, 3, 9, 23, 59), true},
        {"Sunday and the next Monday", utc(2025, 3, 9, 23, 59), utc(2025, 3, 10), false},
        {"the same week a year apart", utc(2025, 3, 4), utc(2026, 3, 3), false},
        {"across a month end", utc(2025, 3, 31), utc(2025, 4, 2), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeUtil::IsSameWeek(c.a, c.b, TimeKind::Utc), c.same);
        // Asked again with the arguments swapped, because the answer must not depend on which
        // instant comes first.
        EXPECT_EQ(TimeUtil::IsSameWeek(c.b, c.a, TimeKind::Utc), c.same);
    }
    // Week 1 of 2025 is the short one from Wednesday 1 to Sunday 5 January, and Monday 6 January
    // opens week 2. For 31 December, 364 days after 1 January plus the 2 weekdays missing before
    // it make 366; divided by 7 that gives 52 full weeks, so the day is in week 53.
    EXPECT_EQ(TimeUtil::WeekOfYear(utc(2025, 1, 1), TimeKind::Utc), 1);
    EXPECT_EQ(TimeUtil::WeekOfYear(utc(2025, 1, 6), TimeKind::Utc), 2);
    EXPECT_EQ(TimeUtil::WeekOfYear(utc(2025, 12, 31), TimeKind::Utc), 53);
}

// Year and month must both match: 10 January 2025 and 10 January 2026 are in different months. The
// zone is set last so that it affects the local check alone.
TEST_F(TimeUtilTest, SameMonth) {
    EXPECT_TRUE(TimeUtil::IsSameMonth(utc(2026, 1, 1), utc(2026, 1, 31, 23), TimeKind::Utc));
    EXPECT_FALSE(TimeUtil::IsSameMonth(utc(2026, 1, 31, 23), utc(2026, 2, 1), TimeKind::Utc));
    EXPECT_FALSE(TimeUtil::IsSameMonth(utc(2025, 1, 10), utc(2026, 1, 10), TimeKind::Utc));
    engine::setLocalTimeZone(kBerlin);
    // 31 Jan 23:30 UTC is already 1 Feb in Berlin.
    EXPECT_FALSE(
        TimeUtil::IsSameMonth(utc(2026, 1, 31, 23, 30), utc(2026, 1, 31, 12), TimeKind::Local));
}

TEST_F(TimeUtilTest, IsTodayComparesTheWholeDate) {
    at(utc(2026, 5, 5, 12));
    struct Case {
        const char* name;
        std::int64_t t;
        bool today;
    };
    const Case cases[] = {
        {"earlier today", utc(2026, 5, 5, 0, 0, 1), true},
        {"later today", utc(2026, 5, 5, 23, 59, 59), true},
        {"same day of another month", utc(2026, 3, 5, 12), false},
        {"same date a year before", utc(2025, 5, 5, 12), false},
        {"yesterday", utc(2026, 5, 4, 23, 59), false},
        {"tomorrow", utc(2026, 5, 6), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeUtil::IsToday(c.t, TimeKind::Utc), c.today);
    }
    // The clock still stands at 12:00 UTC, which is 14:00 in Berlin, so today is 5 May in both
    // zones and only the date of the tested instant differs.
    engine::setLocalTimeZone(kBerlin);
    // 23:30 UTC on 4 May is 01:30 on 5 May in Berlin (summer time).
    EXPECT_TRUE(TimeUtil::IsToday(utc(2026, 5, 4, 23, 30), TimeKind::Local));
    EXPECT_FALSE(TimeUtil::IsToday(utc(2026, 5, 4, 23, 30), TimeKind::Utc));
}

TEST_F(TimeUtilTest, DayChanged) {
    struct Case {
        const char* name;
        std::int64_t earlier, later;
        bool changed;
    };
    // Calendar dates decide, not elapsed time: two seconds across midnight are a change, while
    // almost 24 hours within one day are not. The day number alone is not enough, as 5 April and 5
    // May show, and the order of the arguments does not matter.
    const Case cases[] = {
        {"across midnight", utc(2026, 5, 5, 23, 59, 59), utc(2026, 5, 6, 0, 0, 1), true},
        {"within one day", utc(2026, 5, 5, 0, 0, 1), utc(2026, 5, 5, 23, 59, 59), false},
        {"25 hours apart", utc(2026, 5, 5, 10), utc(2026, 5, 6, 11), true},
        {"exactly one day", utc(2026, 5, 5, 10), utc(2026, 5, 6, 10), true},
        {"a month apart on the same day number", utc(2026, 4, 5, 10), utc(2026, 5, 5, 10), true},
        {"across a month end", utc(2026, 1, 31, 23), utc(2026, 2, 1, 1), true},
        {"later before earlier, same day", utc(2026, 5, 5, 10), utc(2026, 5, 5, 9), false},
        {"later before earlier, another day", utc(2026, 5, 5, 1), utc(2026, 5, 4, 23), true},
        {"the same instant", utc(2026, 5, 5, 1), utc(2026, 5, 5, 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeUtil::IsDayChanged(c.earlier, c.later, TimeKind::Utc), c.changed);
    }
}

TEST_F(TimeUtilTest, CountdownTexts) {
    const std::int64_t now = utc(2026, 5, 5, 12);
    at(now);
    struct Case {
        const char* name;
        std::int64_t target;
        bool alt;
        const char* expected;
    };
    // The two largest units are shown and the rest is cut off, not rounded: 5 minutes and 7,999 ms
    // give "5m 7s". Below one minute the text is "--" in both styles. A target of 0 also gives
    // "--", although it lies in the past, so it must be told apart from a passed target before the
    // alternative style gives its ended text.
    const Case cases[] = {
        {"no target", 0, false, "--"},
        {"no target, alternative", 0, true, "--"},
        {"target is now", now, false, "--"},
        {"59 s left", now + 59'000, false, "--"},
        {"one minute", now + 60'000, false, "1m 0s"},
        {"minutes and seconds", now + 5 * 60'000 + 7'999, false, "5m 7s"},
        {"an hour", now + kHour, false, "1h 0m"},
        {"hours and minutes", now + 23 * kHour + 59 * 60'000 + 59'999, false, "23h 59m"},
        {"exactly one day", now + kDay, false, "1d 0h"},
        {"days and hours", now + 3 * kDay + 5 * kHour + 1, false, "3d 5h"},
        {"one second past", now - 1'000, false, "--"},
        {"one second past, alternative", now - 1'000, true, "已结束"},
        {"days, alternative", now + 2 * kDay + 3 * kHour, true, "2天3小时"},
        {"hours, alternative", now + 4 * kHour + 15 * 60'000, true, "4小时15分钟"},
        {"minutes, alternative", now + 9 * 60'000 + 30'000, true, "9分30秒"},
        {"59 s left, alternative", now + 59'000, true, "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeUtil::FormatCountdown(c.target, c.alt, TimeKind::Utc), c.expected);
    }
}

}  // namespace
}  // namespace data
