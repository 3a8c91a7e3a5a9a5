#pragma once
// TimeUtil: the clock and calendar days and weeks, as the game reasons about them.
//
// Every instant is Unix milliseconds (signed 64-bit, UTC based). A date in a
// kind is the calendar date the instant has in UTC or in the device's local
// zone. UTC days are exactly 24 h; local day and week boundaries come from
// calendar arithmetic in the local zone, so a day with a daylight-saving
// change is 23 or 25 h long. Stateless: every call reads engine::clock() anew.

#include <cstdint>
#include <string>

namespace data {

enum class TimeKind { Utc = 0, Local = 1 };

class TimeUtil {
public:
    static constexpr std::int64_t kDayMs = 86'400'000;
    // A clock this far behind the start of a running period had been wrong
    // far ahead and was set right; anything less (travel, a network time
    // fix, a player trying the clock) leaves the period running.
    static constexpr std::int64_t kClockSetRightMs = 30 * kDayMs;

    static std::int64_t NowMs();
    // Midnight of today's date in the kind.
    static std::int64_t StartOfTodayMs(TimeKind kind);
    // Midnight of tomorrow's date in the kind (for Utc, today's + 24 h).
    static std::int64_t StartOfTomorrowMs(TimeKind kind);
    // 00:00 of the first Monday after today in the kind: a week later from a
    // Monday, the next day from a Sunday. Always later than now.
    static std::int64_t StartOfNextWeekMs(TimeKind kind);

    // Same year and same Monday-based week number, week 1 running from
    // 1 January to the first Sunday: a week across New Year counts as two.
    static bool IsSameWeek(std::int64_t a, std::int64_t b, TimeKind kind);
    static bool IsSameMonth(std::int64_t a, std::int64_t b, TimeKind kind);
    // The same date as now (year, month and day).
    static bool IsToday(std::int64_t t, TimeKind kind);
    // True when `later` is at least a whole day after `earlier`, or their
    // days of the month differ.
    static bool IsDayChanged(std::int64_t earlier, std::int64_t later, TimeKind kind);

    // The time left until `target` as a short text: days and hours, else hours
    // and minutes, else minutes and seconds; under a minute, or no target (0),
    // the finished text; a target already passed gives the expired text when
    // `altForm`, else the finished text. `altForm` selects the second set of
    // texts, written for the Chinese languages. The remaining time is a plain
    // difference of instants, so `kind` does not change it.
    static std::string FormatCountdown(std::int64_t target, bool altForm, TimeKind kind);

    // True when `now` lies more than kClockSetRightMs before `periodStart`:
    // only then are a period's next start instants recomputed from now.
    static bool IsClockFarBehind(std::int64_t now, std::int64_t periodStart);

    // Monday-based week number of the instant's date in its year (1-54).
    static int WeekOfYear(std::int64_t t, TimeKind kind);
};

}  // namespace data
