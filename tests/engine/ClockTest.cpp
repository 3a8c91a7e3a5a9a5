/*
 * Pins down the conversion between millisecond timestamps and calendar fields, in UTC and in a
 * chosen local zone, and the hand-driven clock used by tests. The UTC tests run tables through
 * toUtcCivil() and fromUtcCivil(), which must be inverses and must carry fields that lie outside
 * their normal range. The zone tests change a setting shared by the whole process, so their
 * fixture puts it back after each one.
 */
#include "engine/Clock.h"

#include <gtest/gtest.h>

namespace {

using engine::CivilTime;

// Builds a time from its fields, with the time of day defaulting to midnight. It does not set
// weekday or yearDay, which is why the breakdown table lists those two in columns of their own.
CivilTime civil(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    CivilTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    t.millisecond = ms;
    return t;
}

TEST(ClockTest, UtcCivilBreakdown) {
    struct Case {
        const char* name;
        std::int64_t ms;
        CivilTime expect;
        // Counted from Sunday as 0: the epoch was a Thursday, so its row says 4.
        int weekday;
        // Counted from 0 on 1 January, so 29 February is 31 + 28 = 59 and the last day of a leap
        // year is 365.
        int yearDay;
    };
    // The rows sit on edges: a negative timestamp, which must round down to the previous day and
    // not towards zero, leap days, and the first second that no longer fits in a signed 32-bit
    // count.
    const Case cases[] = {
        {"epoch", 0, civil(1970, 1, 1), 4, 0},
        {"last ms before epoch", -1, civil(1969, 12, 31, 23, 59, 59, 999), 3, 364},
        {"leap day 2000", 951782400000, civil(2000, 2, 29), 2, 59},
        {"new year's eve of a leap year", 1735689599999, civil(2024, 12, 31, 23, 59, 59, 999), 2,
         365},
        {"2038 rollover second", 2147483648000, civil(2038, 1, 19, 3, 14, 8), 2, 18},
        {"monday", 1704067200000, civil(2024, 1, 1), 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CivilTime t = engine::toUtcCivil(c.ms);
        EXPECT_EQ(t.year, c.expect.year);
        EXPECT_EQ(t.month, c.expect.month);
        EXPECT_EQ(t.day, c.expect.day);
        EXPECT_EQ(t.hour, c.expect.hour);
        EXPECT_EQ(t.minute, c.expect.minute);
        EXPECT_EQ(t.second, c.expect.second);
        EXPECT_EQ(t.millisecond, c.expect.millisecond);
        EXPECT_EQ(t.weekday, c.weekday);
        EXPECT_EQ(t.yearDay, c.yearDay);
        // The way back must return the exact millisecond, also for the negative timestamp.
        EXPECT_EQ(engine::fromUtcCivil(t), c.ms);
    }
}

TEST(ClockTest, UtcCivilNormalisesOverflowingFields) {
    struct Case {
        const char* name;
        CivilTime in;
        CivilTime same;
    };
    // Each row pairs out-of-range fields with the ordinary date they must equal. Months carry into
    // years in both directions: month 0 of 2023 is December 2022, month -12 is December 2021, so
    // month -13 is November 2021.
    const Case cases[] = {
        {"day 32 of January", civil(2023, 1, 32), civil(2023, 2, 1)},
        {"month 13", civil(2023, 13, 1), civil(2024, 1, 1)},
        {"month 0", civil(2023, 0, 15), civil(2022, 12, 15)},
        {"day 0", civil(2024, 3, 0), civil(2024, 2, 29)},
        {"hour 24", civil(2023, 12, 31, 24), civil(2024, 1, 1)},
        {"negative minutes", civil(2023, 1, 1, 0, -1), civil(2022, 12, 31, 23, 59)},
        {"month -13", civil(2023, -13, 1), civil(2021, 11, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::fromUtcCivil(c.in), engine::fromUtcCivil(c.same));
    }
}

class LocalZoneTest : public testing::Test {
protected:
    // Runs even when an assertion has ended the test early, so a zone set here cannot leak into
    // later tests.
    void TearDown() override { engine::setLocalTimeZone(""); }
};

TEST_F(LocalZoneTest, FollowsTheZoneRulesAcrossDaylightSaving) {
    engine::setLocalTimeZone("Europe/Berlin");
    // 2024-03-31 01:00 UTC: clocks jump from 02:00 to 03:00 local.
    const std::int64_t jump = 1711846800000;
    // The offset changes exactly at the jump: one millisecond earlier it is still one hour, from
    // the jump on it is two.
    EXPECT_EQ(engine::localUtcOffsetSeconds(jump - 1), 3600);
    EXPECT_EQ(engine::localUtcOffsetSeconds(jump), 7200);
    const CivilTime before = engine::toLocalCivil(jump - 1);
    EXPECT_EQ(before.hour, 1);
    EXPECT_EQ(before.minute, 59);
    EXPECT_EQ(before.millisecond, 999);
    EXPECT_EQ(engine::toLocalCivil(jump).hour, 3);

    // Round trips, and overflow: 31 March + 1 day at noon is 1 April at noon local.
    EXPECT_EQ(engine::fromLocalCivil(engine::toLocalCivil(jump + 12345)), jump + 12345);
    // The carried date lies after the change, so the offset must be that of 1 April: noon less two
    // hours is 10:00 UTC. With the winter offset the result would be 11:00 UTC.
    const std::int64_t aprilNoon = engine::fromLocalCivil(civil(2024, 3, 32, 12));
    EXPECT_EQ(aprilNoon, 1711965600000);  // 2024-04-01 10:00 UTC

    // A local time skipped by the change still resolves to an instant.
    const std::int64_t skipped = engine::fromLocalCivil(civil(2024, 3, 31, 2, 30));
    // Either reading of 02:30 is accepted. With the one-hour offset it is 30 minutes after the
    // jump, with the two-hour offset 30 minutes before, and both fall within this window.
    EXPECT_GE(skipped, jump - 3600000);
    EXPECT_LE(skipped, jump + 3600000);
}

TEST_F(LocalZoneTest, EmptyNameRestoresTheStartingZone) {
    // The starting zone depends on the machine, so it is remembered here and not assumed.
    const std::string start = engine::localTimeZone();
    const int startOffset = engine::localUtcOffsetSeconds(1700000000000);
    engine::setLocalTimeZone("America/New_York");
    // The instant falls in mid-November 2023, when New York is on standard time, hence five hours
    // and not four.
    EXPECT_EQ(engine::localUtcOffsetSeconds(1700000000000), -5 * 3600);
    engine::setLocalTimeZone("Asia/Tokyo");
    EXPECT_EQ(engine::localUtcOffsetSeconds(1700000000000), 9 * 3600);
    engine::setLocalTimeZone("");
    EXPECT_EQ(engine::localTimeZone(), start);
    EXPECT_EQ(engine::localUtcOffsetSeconds(1700000000000), startOffset);
}

TEST(ClockTest, ManualClockMovesOnlyWhenTold) {
    engine::ManualClock c(1000);
    EXPECT_EQ(c.nowMs(), 1000);
    c.advanceMs(250);
    EXPECT_EQ(c.nowMs(), 1250);
    // Setting the clock may move it backwards, even to before the epoch.
    c.setMs(-5);
    EXPECT_EQ(c.nowMs(), -5);
}

}  // namespace
