/*
 * Answers questions about one day's rounds and records wins and attempts in them. roundsOf maps a
 * kind to its list; the score round is a single record, so methods handle it apart from the lists.
 * Wins go through CompleteRound, which sets the flag and then recounts the points that DayGrade
 * reads. Changes stay in this object; storing them is up to the caller.
 */
#include "data/progress/ChallengeRecords.h"

#include "data/TimeUtil.h"

namespace data {
namespace {

int countCompleted(const std::vector<ChallengeRoundInfo>& rounds) {
    int n = 0;
    for (const auto& r : rounds)
        n += r.completed ? 1 : 0;
    return n;
}

}  // namespace

// Reuses the switch of the const overload. Casting const away is valid because this overload can
// only be called on a non-const object.
std::vector<ChallengeRoundInfo>* DailyChallengeInfo::roundsOf(RoundKind kind) {
    return const_cast<std::vector<ChallengeRoundInfo>*>(
        static_cast<const DailyChallengeInfo*>(this)->roundsOf(kind));
}

const std::vector<ChallengeRoundInfo>* DailyChallengeInfo::roundsOf(RoundKind kind) const {
    switch (kind) {
        case RoundKind::DailyClear:
            return &clearRounds;
        case RoundKind::DailyCollect:
            return &collectRounds;
        default:
            // DailyScore ends up here too, so a caller that wants the score round must test for it
            // first.
            return nullptr;
    }
}

int DailyChallengeInfo::CompletedClearCount() const {
    return countCompleted(clearRounds);
}
int DailyChallengeInfo::CompletedCollectCount() const {
    return countCompleted(collectRounds);
}
int DailyChallengeInfo::ScoreRoundDone() const {
    return scoreChallengeRound.completed ? 1 : 0;
}

int DailyChallengeInfo::CompletedCount(RoundKind kind) const {
    switch (kind) {
        case RoundKind::DailyClear:
            return CompletedClearCount();
        case RoundKind::DailyCollect:
            return CompletedCollectCount();
        case RoundKind::DailyScore:
            return ScoreRoundDone();
        default:
            return 0;
    }
}

int DailyChallengeInfo::RoundCount(RoundKind kind) const {
    if (kind == RoundKind::DailyScore)
        return 1;
    const auto* rounds = roundsOf(kind);
    return rounds ? static_cast<int>(rounds->size()) : 0;
}

int DailyChallengeInfo::NextRound(RoundKind kind) const {
    if (kind == RoundKind::DailyScore)
        return scoreChallengeRound.completed ? 0 : scoreChallengeRound.roundId;
    if (const auto* rounds = roundsOf(kind)) {
        for (const auto& r : *rounds)
            if (!r.completed)
                return r.roundId;
    }
    return 0;
}

int DailyChallengeInfo::NextKind() const {
    // An empty list has 0 of 0 rounds completed, so it counts as done and the next kind is tried.
    if (CompletedClearCount() < static_cast<int>(clearRounds.size()))
        return static_cast<int>(RoundKind::DailyClear);
    if (CompletedCollectCount() < static_cast<int>(collectRounds.size()))
        return static_cast<int>(RoundKind::DailyCollect);
    if (!scoreChallengeRound.completed)
        return static_cast<int>(RoundKind::DailyScore);
    return -1;
}

// An unknown kind or id returns before the recount and changes nothing. Winning a round again adds
// no point, because points are recounted from the flags, not incremented.
void DailyChallengeInfo::CompleteRound(RoundKind kind, int roundId) {
    if (kind == RoundKind::DailyScore) {
        if (scoreChallengeRound.roundId != roundId)
            return;
        scoreChallengeRound.completed = true;
    } else {
        auto* rounds = roundsOf(kind);
        if (!rounds)
            return;
        ChallengeRoundInfo* match = nullptr;
        for (auto& r : *rounds) {
            if (r.roundId == roundId) {
                match = &r;
                break;
            }
        }
        if (!match)
            return;
        match->completed = true;
    }
    RecomputePoints();
}

// Example: 3 clear rounds, 1 collect round and an open score round give 3 + 1 + 0 = 4, which
// DayGrade rates Silver. showPoints keeps its old value until SyncShownPoints, so the difference
// is the gain not yet shown.
void DailyChallengeInfo::RecomputePoints() {
    points = CompletedClearCount() + CompletedCollectCount() + ScoreRoundDone();
}

// 0 means either that the round was not started or that the day has no such round.
int DailyChallengeInfo::GetAttempts(RoundKind kind, int roundId) const {
    if (kind == RoundKind::DailyScore)
        return scoreChallengeRound.roundId == roundId ? scoreChallengeRound.challengeNum : 0;
    if (const auto* rounds = roundsOf(kind)) {
        for (const auto& r : *rounds)
            if (r.roundId == roundId)
                return r.challengeNum;
    }
    return 0;
}

// Attempts do not count towards points, so no recount follows; an id the day does not have is
// ignored.
void DailyChallengeInfo::AddAttempts(RoundKind kind, int roundId, int delta) {
    if (kind == RoundKind::DailyScore) {
        if (scoreChallengeRound.roundId == roundId)
            scoreChallengeRound.challengeNum += delta;
        return;
    }
    if (auto* rounds = roundsOf(kind)) {
        for (auto& r : *rounds)
            if (r.roundId == roundId)
                r.challengeNum += delta;
    }
}

// Goes by the stored points and not the flags, so a change of flags shows here only after
// RecomputePoints.
TrophyGrade DailyChallengeInfo::DayGrade() const {
    if (points > 6)
        return TrophyGrade::Gold;
    if (points >= 4)
        return TrophyGrade::Silver;
    if (points >= 1)
        return TrophyGrade::Copper;
    return TrophyGrade::None;
}

// A record that was not found has time 0, a date around 1 January 1970, so it does not match a
// clock set to the present.
bool DailyChallengeInfo::IsTodayChallenge() const {
    return TimeUtil::IsToday(time, TimeKind::Local);
}

}  // namespace data
