/*
 * Turns instants into calendar fields in UTC or local time and back, to find day and week
 * boundaries, compare dates and word the time left. The zone is chosen in two helpers, civil and
 * midnight, on which the calendar methods build. Boundaries come from adding days to a date and
 * converting back, except for tomorrow in UTC, which adds a fixed 24 h.
 */
#include "data/TimeUtil.h"

#include <string_view>

#include "data/MessageFormat.h"
#include "engine/Clock.h"
#include "engine/Engine.h"

namespace data {

namespace {

engine::CivilTime civil(std::int64_t ms, TimeKind kind) {
    return kind == TimeKind::Utc ? engine::toUtcCivil(ms) : engine::toLocalCivil(ms);
}

// Midnight of year-month-day in the kind; `day` may overflow the month.
std::int64_t midnight(int year, int month, int day, TimeKind kind) {
    engine::CivilTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    return kind == TimeKind::Utc ? engine::fromUtcCivil(t) : engine::fromLocalCivil(t);
}

std::int64_t midnightAfter(int days, TimeKind kind) {
    engine::CivilTime today = civil(TimeUtil::NowMs(), kind);
    return midnight(today.year, today.month, today.day + days, kind);
}

// yearDay counts from 0. With 1 January on a Wednesday, jan1FromMonday is 2; Sunday the 5th gives
// (4 + 2) / 7 + 1 = 1 and Monday the 6th gives (5 + 2) / 7 + 1 = 2.
int weekOfYear(const engine::CivilTime& t) {
    // A remainder of a negative number is not positive in C++, hence the + 7 and the second % 7:
    // weekday 1 with yearDay 10 gives -9, then -2, then 5.
    int jan1Weekday = ((t.weekday - t.yearDay) % 7 + 7) % 7;  // 0 = Sunday
    int jan1FromMonday = (jan1Weekday + 6) % 7;
    return (t.yearDay + jan1FromMonday) / 7 + 1;
}

struct CountdownTexts {
    std::string_view days, hours, minutes, passed;
};
constexpr std::string_view kFinished = "--";
constexpr CountdownTexts kTexts = {"{0}d {1}h", "{0}h {1}m", "{0}m {1}s", kFinished};
constexpr CountdownTexts kAltTexts = {"{0}天{1}小时", "{0}小时{1}分钟", "{0}分{1}秒", "已结束"};

}  // namespace

std::int64_t TimeUtil::NowMs() {
    return engine::clock().nowMs();
}

std::int64_t TimeUtil::StartOfTodayMs(TimeKind kind) {
    return midnightAfter(0, kind);
}

std::int64_t TimeUtil::StartOfTomorrowMs(TimeKind kind) {
    if (kind == TimeKind::Utc)
        return StartOfTodayMs(kind) + kDayMs;
    return midnightAfter(1, kind);
}

std::int64_t TimeUtil::StartOfNextWeekMs(TimeKind kind) {
    engine::CivilTime today = civil(NowMs(), kind);
    // To the coming Sunday (today when it is Sunday), then one day on.
    int toSunday = (7 - today.weekday) % 7;
    // A Wednesday (3) has toSunday 4 and lands 5 days on; a Monday (1) has 6 and lands 7 days on.
    return midnight(today.year, today.month, today.day + toSunday + 1, kind);
}

bool TimeUtil::IsSameWeek(std::int64_t a, std::int64_t b, TimeKind kind) {
    engine::CivilTime ca = civil(a, kind);
    engine::CivilTime cb = civil(b, kind);
    return ca.year == cb.year && weekOfYear(ca) == weekOfYear(cb);
}

bool TimeUtil::IsSameMonth(std::int64_t a, std::int64_t b, TimeKind kind) {
    engine::CivilTime ca = civil(a, kind);
    engine::CivilTime cb = civil(b, kind);
    return ca.year == cb.year && ca.month == cb.month;
}

bool TimeUtil::IsToday(std::int64_t t, TimeKind kind) {
    engine::CivilTime ct = civil(t, kind);
    engine::CivilTime now = civil(NowMs(), kind);
    return ct.year == now.year && ct.month == now.month && ct.day == now.day;
}

bool TimeUtil::IsDayChanged(std::int64_t earlier, std::int64_t later, TimeKind kind) {
    // Catches instants a month apart that share a day number; the comparison below would take them
    // for the same day.
    if (later - earlier >= kDayMs)
        return true;
    return civil(earlier, kind).day != civil(later, kind).day;
}

std::string TimeUtil::FormatCountdown(std::int64_t target, bool altForm, TimeKind) {
    const CountdownTexts& texts = altForm ? kAltTexts : kTexts;
    // Tested first, since 0 taken as an instant in 1970 would count as passed and give the expired
    // text in the second form.
    if (target == 0)
        return std::string(kFinished);
    std::int64_t left = target - NowMs();
    if (left < 0)
        return std::string(texts.passed);
    // Example: 90,061 s left gives 1 day, 25 % 24 = 1 hour and 1 minute, shown as 1d 1h; smaller
    // units are cut off, not rounded.
    std::int64_t seconds = left / 1000;
    std::int64_t days = seconds / 86400;
    std::int64_t hours = seconds / 3600 % 24;
    std::int64_t minutes = seconds / 60 % 60;
    if (days >= 1)
        return FormatMessage(texts.days, days, hours);
    if (hours >= 1)
        return FormatMessage(texts.hours, hours, minutes);
    if (minutes >= 1)
        return FormatMessage(texts.minutes, minutes, seconds % 60);
    return std::string(kFinished);
}

bool TimeUtil::IsClockFarBehind(std::int64_t now, std::int64_t periodStart) {
    return now < periodStart && periodStart - now > kClockSetRightMs;
}

int TimeUtil::WeekOfYear(std::int64_t t, TimeKind kind) {
    return weekOfYear(civil(t, kind));
}

}  // namespace data
