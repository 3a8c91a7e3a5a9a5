#pragma once
// Wall clock in Unix milliseconds, and the local time zone's calendar rules.
// The game reads "now" only through clock(); tests install a ManualClock.

#include <cstdint>
#include <string>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t nowMs() const = 0;
};

// The machine's clock.
class SystemClock final : public Clock {
public:
    std::int64_t nowMs() const override;
};

// A clock that moves only when told to. The headless app advances it by each
// frame's delta, so game time and wall time stay together in tests.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startMs = 0) : now_(startMs) {}
    std::int64_t nowMs() const override { return now_; }
    void setMs(std::int64_t ms) { now_ = ms; }
    void advanceMs(std::int64_t ms) { now_ += ms; }

private:
    std::int64_t now_;
};

// A broken-down calendar time. month 1-12, day 1-31, weekday 0 = Sunday.
struct CivilTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;
    int yearDay = 0;  // 0-365
};

// UTC calendar arithmetic (no zone rules).
CivilTime toUtcCivil(std::int64_t unixMs);
std::int64_t fromUtcCivil(const CivilTime& t);  // ignores weekday/yearDay; normalises overflow

// Local calendar arithmetic with the C library's zone rules (tzdata).
// Fields may overflow (day 32, month 13): they are normalised as mktime does.
// A local time that does not exist (skipped by a daylight-saving change) or
// exists twice resolves as mktime with tm_isdst = -1.
CivilTime toLocalCivil(std::int64_t unixMs);
std::int64_t fromLocalCivil(const CivilTime& t);
// Offset of local time from UTC at that instant, in seconds.
int localUtcOffsetSeconds(std::int64_t unixMs);

// Sets the process time zone (an IANA name such as "Europe/Berlin", or a POSIX
// TZ text). An empty name restores the zone the process started with.
void setLocalTimeZone(const std::string& zone);
std::string localTimeZone();

}  // namespace engine
