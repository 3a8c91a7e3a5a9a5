/*
 * Converts between Unix milliseconds and calendar fields, for UTC by its own arithmetic and for
 * local time through the C library. The UTC path splits a time into a day number and a time of
 * day, then maps the day number to a date and back with a pair of inverse functions. The local
 * path depends on the process-wide TZ variable, so setLocalTimeZone() changes the result of every
 * later local conversion.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace engine {
namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerDay = 86'400'000;

// Floor division and modulo, so times before 1970 break down correctly.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // C++ division rounds towards zero, so a negative inexact quotient is one too high. For -1 ms
    // and a day's length, q goes from 0 to -1 and floorMod gives 86399999, the last millisecond of
    // 1969-12-31.
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b) {
    return a - floorDiv(a, b) * b;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1-12).
// Counts in 400-year eras starting in March, so the leap day ends each year.
constexpr std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as months 10 and 11 of the previous March-based year. For
    // 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 is
    // 719468, which the final subtraction brings to 0.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;                                    // [0, 399]
    // Five months from March on hold 153 days (31, 30, 31, 30, 31), so this integer division
    // yields the days before each month without a table.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
    return era * 146097 + doe - 719468;
}

struct Ymd {
    std::int64_t year;
    int month;
    int day;
};

constexpr Ymd civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era: doe 146096 gives 145999 / 365 = 399, where without it the result would be 400, a year
    // outside the era.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March-based year: January and February belong to the next calendar year.
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

static_assert(daysFromCivil(1970, 1, 1) == 0);
static_assert(daysFromCivil(2000, 3, 1) == 11017);
static_assert(civilFromDays(11017).month == 3);

CivilTime fromTm(const std::tm& tm, int millisecond) {
    CivilTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.millisecond = millisecond;
    t.weekday = tm.tm_wday;
    t.yearDay = tm.tm_yday;
    return t;
}

// The TZ value the process started with, captured before the first change.
struct StartZone {
    bool captured = false;
    // Empty after capture means TZ was not set at all, which differs from being set to an empty
    // text.
    std::optional<std::string> tz;
};
StartZone& startZone() {
    static StartZone zone;
    return zone;
}

}  // namespace

std::int64_t SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

CivilTime toUtcCivil(std::int64_t unixMs) {
    const std::int64_t days = floorDiv(unixMs, kMsPerDay);
    const std::int64_t msOfDay = floorMod(unixMs, kMsPerDay);
    const Ymd ymd = civilFromDays(days);
    CivilTime t;
    t.year = static_cast<int>(ymd.year);
    t.month = ymd.month;
    t.day = ymd.day;
    t.hour = static_cast<int>(msOfDay / 3'600'000);
    t.minute = static_cast<int>(msOfDay / 60'000 % 60);
    t.second = static_cast<int>(msOfDay / 1000 % 60);
    t.millisecond = static_cast<int>(msOfDay % 1000);
    // Day -5 gives floorMod(-1, 7) = 6, a Saturday; a plain % would give -1.
    t.weekday = static_cast<int>(floorMod(days + 4, 7));  // 1970-01-01 was a Thursday
    t.yearDay = static_cast<int>(days - daysFromCivil(ymd.year, 1, 1));
    return t;
}

std::int64_t fromUtcCivil(const CivilTime& t) {
    // Fold the month into the year first; every smaller field is linear.
    const std::int64_t monthIndex = static_cast<std::int64_t>(t.month) - 1;
    // Month 13 of 2023 has index 12 and becomes January 2024; month 0 has index -1 and becomes
    // December of the year before.
    const std::int64_t year = t.year + floorDiv(monthIndex, 12);
    const int month = static_cast<int>(floorMod(monthIndex, 12)) + 1;
    // Counting from the first of the month lets the day run over: January 32 is February 1, and
    // day 0 is the last day of the previous month.
    const std::int64_t days = daysFromCivil(year, month, 1) + (t.day - 1);
    return days * kMsPerDay + static_cast<std::int64_t>(t.hour) * 3'600'000 +
           static_cast<std::int64_t>(t.minute) * 60'000 +
           static_cast<std::int64_t>(t.second) * kMsPerSecond + t.millisecond;
}

CivilTime toLocalCivil(std::int64_t unixMs) {
    // Rounding down keeps the millisecond part in 0-999 for times before 1970: -1 ms is second -1
    // plus 999 ms.
    const std::time_t seconds = static_cast<std::time_t>(floorDiv(unixMs, kMsPerSecond));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return fromTm(tm, static_cast<int>(floorMod(unixMs, kMsPerSecond)));
}

std::int64_t fromLocalCivil(const CivilTime& t) {
    // Milliseconds are folded into seconds here; mktime normalises the rest.
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second + static_cast<int>(floorDiv(t.millisecond, kMsPerSecond));
    // Lets mktime decide from the zone rules whether daylight-saving time applies.
    tm.tm_isdst = -1;
    const std::time_t seconds = mktime(&tm);
    return static_cast<std::int64_t>(seconds) * kMsPerSecond +
           floorMod(t.millisecond, kMsPerSecond);
}

int localUtcOffsetSeconds(std::int64_t unixMs) {
    const std::time_t seconds = static_cast<std::time_t>(floorDiv(unixMs, kMsPerSecond));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return static_cast<int>(tm.tm_gmtoff);
}

void setLocalTimeZone(const std::string& zone) {
    StartZone& start = startZone();
    // Captured once only; a later call would otherwise record a zone set by this function as the
    // starting one.
    if (!start.captured) {
        start.captured = true;
        if (const char* tz = std::getenv("TZ"))
            start.tz = tz;
    }
    if (!zone.empty()) {
        setenv("TZ", zone.c_str(), 1);
    } else if (start.tz) {
        setenv("TZ", start.tz->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // localtime_r need not look at TZ again by itself, so the C library is told to reread it here.
    tzset();
}

// Returns the TZ text, so it is empty when the variable is unset, even though the system then
// still has a default zone.
std::string localTimeZone() {
    const char* tz = std::getenv("TZ");
    return tz ? std::string(tz) : std::string();
}

}  // namespace engine
