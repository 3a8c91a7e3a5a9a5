#pragma once
// The records the Challenge model keeps: a day with its rounds, and a month
// of the trophy history. Stored as JSON with the field names below, in order.

#include <cstdint>
#include <vector>

#include "data/Enums.h"

namespace data {

struct ChallengeRoundInfo {
    int roundId = 0;  // a RoundData id
    bool completed = false;
    int challengeNum = 0;  // times the round was started

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("roundId", s.roundId);
        v("completed", s.completed);
        v("challengeNum", s.challengeNum);
    }
};

// One local calendar day of the Challenge calendar. A full day is worth 7
// points: 3 clear rounds, 3 collect rounds and 1 score round, one point each.
struct DailyChallengeInfo {
    int challengeId = 0;    // the DailyChallengeData row the day was built from
    int points = 0;         // rounds won that day
    int showPoints = 0;     // points the calendar has already shown
    std::int64_t time = 0;  // Unix ms of the day's local midnight; the key. 0: not found
    std::vector<ChallengeRoundInfo> clearRounds;
    std::vector<ChallengeRoundInfo> collectRounds;
    ChallengeRoundInfo scoreChallengeRound;

    int CompletedClearCount() const;
    int CompletedCollectCount() const;
    int ScoreRoundDone() const;
    // For DailyClear, DailyCollect, DailyScore; 0 for any other kind.
    int CompletedCount(RoundKind kind) const;
    int RoundCount(RoundKind kind) const;
    // The first open round of the kind, in list order; 0 when none is left.
    int NextRound(RoundKind kind) const;
    // DailyClear while a clear round is open, then DailyCollect, then
    // DailyScore; -1 when the day is done.
    int NextKind() const;
    void CompleteRound(RoundKind kind, int roundId);
    void RecomputePoints();
    void SyncShownPoints() { showPoints = points; }
    int GetAttempts(RoundKind kind, int roundId) const;
    void AddAttempts(RoundKind kind, int roundId, int delta);
    // Gold above 6 points, Silver 4-6, Copper 1-3, None otherwise.
    TrophyGrade DayGrade() const;
    // The day is today's local date.
    bool IsTodayChallenge() const;

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("challengeId", s.challengeId);
        v("points", s.points);
        v("showPoints", s.showPoints);
        v("time", s.time);
        v("clearRounds", s.clearRounds);
        v("collectRounds", s.collectRounds);
        v("scoreChallengeRound", s.scoreChallengeRound);
    }

private:
    std::vector<ChallengeRoundInfo>* roundsOf(RoundKind kind);
    const std::vector<ChallengeRoundInfo>* roundsOf(RoundKind kind) const;
};

struct TrophiesHistoryInfo {
    int trophiesId = 0;  // the BadgeData id of the month
    int year = 0;
    int month = 0;   // 1-12
    int points = 0;  // rounds won in the month, at most days x 7

    template <class S, class V>
    static void fields(S& s, V& v) {
        v("trophiesId", s.trophiesId);
        v("year", s.year);
        v("month", s.month);
        v("points", s.points);
    }
};

}  // namespace data
