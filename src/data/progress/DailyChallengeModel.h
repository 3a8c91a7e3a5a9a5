#pragma once
// DailyChallengeModel: everything the Challenge mode remembers.
//
// One DailyChallengeInfo per local calendar day, generated a month at a time
// from the challenge table when the model loads (and when a month begins
// while the game runs); the trophy history, one entry per month with its
// badge; the player's hints; and the run-time values through which the
// calendar hands a day to the Challenge screen. Callers that change a day in
// place call SaveChallenges afterwards.
//
// A day is one calendar date. Its `time` (and every other stored day or
// month instant) is the local midnight of that date in the zone the device
// is in now: after a zone change the model re-keys them to the new zone's
// midnights before it answers, so a zone change adds no day and no month and
// every day keeps its rounds and points. A month starts once: a clock moved
// back never runs a month's roll-over again.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "arch/Connection.h"
#include "arch/Container.h"
#include "arch/Observable.h"
#include "data/Enums.h"
#include "data/progress/ChallengeRecords.h"

namespace data {

class IStorage;

// The points a month needs for each trophy grade.
struct MonthThresholds {
    int gold = 0;
    int silver = 0;
    int copper = 0;
};

class DailyChallengeModel final : public arch::IModel {
public:
    explicit DailyChallengeModel(IStorage& storage);
    ~DailyChallengeModel() override;

    // Loads the stored values and runs the month roll-over.
    void init() override;

    // --- Persisted ---
    arch::ObservableList<DailyChallengeInfo> challenges;  // every day so far, in generation order
    arch::ObservableList<TrophiesHistoryInfo> trophyHistory;
    arch::Observable<std::int64_t> firstPlayDay;  // local midnight of the first run
    arch::Observable<int> monthBadgeId;
    arch::Observable<std::int64_t> lastMonthStart;  // local start of the latest generated month
    arch::Observable<int> lastChallengeId;
    arch::Observable<int> hintCount;

    // --- Run time only ---
    // The day being played: the stored day itself (looked up by its key, so
    // it stays valid when the list grows), so winning a round changes what is
    // saved. nullptr for none.
    DailyChallengeInfo* currentChallenge();
    RoundKind currentRoundKind = RoundKind::Score;
    bool resultPending = false;
    int calendarYear = 0;   // month the calendar shows; today's at load
    int calendarMonth = 0;  // 1-12
    std::int64_t selectedDay = 0;

    // Makes the stored day with that time current; false (and none current)
    // when no day has it.
    bool SetCurrentChallenge(std::int64_t dayTime);

    // Today's day, else a blank record (time 0).
    DailyChallengeInfo GetTodayChallenge();
    // The day with that local midnight, else a blank record with time 0. A
    // lookup only finds: for a day that is not there it generates and writes
    // nothing. (Every lookup first starts a month that has begun since the
    // last one, as the next start of the game would.)
    DailyChallengeInfo GetChallengeAt(std::int64_t dayStart);
    // The stored day itself; nullptr when none.
    DailyChallengeInfo* FindChallengeAt(std::int64_t dayStart);

    std::map<std::int64_t, DailyChallengeInfo> GetMonthChallenges(int year, int month);
    int GetMonthMaxPoints(int year, int month) const;
    int GetMonthPoints(int year, int month);
    TrophyGrade GetMonthGrade(int year, int month);
    int GetMonthBadgeId(int year, int month) const;
    // The badge picture for the month's grade; none when the badge has no row.
    std::optional<std::string> GetMonthBadgeRes(int badgeId, int year, int month);
    std::vector<TrophiesHistoryInfo> GetYearTrophies(int year) const;

    void AddPointsAt(std::int64_t dayStart, int points);
    void AddMonthPoints(int year, int month, int points);
    void SaveChallenges();
    void SaveTrophyHistory();
    // Development: rebuilds today's rounds from challenge row `challengeId`.
    void ResetTodayChallenge(int challengeId);

    // All of a month's `total` points for Gold, half for Silver, a fifth for
    // Copper, each product in single precision and rounded up: what
    // GetMonthGrade grades by and what the calendar shows.
    static MonthThresholds ThresholdsFor(int total);
    static int DaysInMonth(int year, int month);
    // Unix ms of local midnight of that date.
    static std::int64_t LocalMidnight(int year, int month, int day);

    static std::vector<const char*> StorageKeys();

private:
    // Brings the stored instants to the device's zone and the calendar to
    // the clock's month; what every public day operation does first.
    void catchUp();
    // Re-keys the days, months and run-time day instants when the zone
    // differs from the one they were keyed in.
    void followZone();
    void rekeyToZone();
    // Starts every month from the latest one started up to the clock's, the
    // latest one passed again. Nothing when the clock is in that month or
    // behind it; a clock more than 30 days behind its start (set right after
    // running far ahead) starts the clock's month instead, with a warning.
    void rollOverMonths();
    void generateMonth(int year, int month);
    std::vector<DailyChallengeInfo>& days() { return challenges.edit(); }

    IStorage& storage_;
    std::int64_t currentTime_ = 0;
    std::string keyZone_;  // the zone the instants were last keyed in
    arch::Lifetime life_;  // last
};

}  // namespace data
