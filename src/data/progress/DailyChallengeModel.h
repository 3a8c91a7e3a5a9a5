#pragma once
// DailyChallengeModel: everything the Challenge mode remembers.
//
// One DailyChallengeInfo per local calendar day, generated a month at a time
// from the challenge table when the model loads; the trophy history, one
// entry per month with its badge; the player's hints; and the run-time
// values through which the calendar hands a day to the Challenge screen.
// Callers that change a day in place call SaveChallenges afterwards.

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
    // The day with that local midnight. A day missing from a month the game
    // has reached (the game ran past a month's end, or the time zone changed)
    // gets its month generated first. Else a blank record with time 0.
    DailyChallengeInfo GetChallengeAt(std::int64_t dayStart);
    // The stored day itself, after the same generation; nullptr when none.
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

    static int DaysInMonth(int year, int month);
    // Unix ms of local midnight of that date.
    static std::int64_t LocalMidnight(int year, int month, int day);

    static std::vector<const char*> StorageKeys();

private:
    void rollOverMonths();
    void generateMonth(int year, int month);
    // Generates the month of `dayStart` when it lies between the first
    // month played and this month; false when it does not.
    bool generateMissingMonthOf(std::int64_t dayStart);
    std::vector<DailyChallengeInfo>& days() { return challenges.edit(); }

    IStorage& storage_;
    std::int64_t currentTime_ = 0;
    arch::Lifetime life_;  // last
};

}  // namespace data
