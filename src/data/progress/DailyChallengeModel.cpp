#include "data/progress/DailyChallengeModel.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "data/IStorage.h"
#include "data/StorageCodec.h"
#include "data/TimeUtil.h"
#include "data/tables/BadgeTable.h"
#include "data/tables/DailyChallengeTable.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace data {
namespace {

constexpr const char* kTag = "challenge";
constexpr const char* kChallengesKey = "challenge.days";
constexpr const char* kHistoryKey = "challenge.history";
constexpr const char* kFirstPlayDayKey = "challenge.firstPlayDay";
constexpr const char* kBadgeKey = "challenge.badgeId";
constexpr const char* kLastMonthKey = "challenge.lastMonth";
constexpr const char* kLastChallengeKey = "challenge.lastChallengeId";
constexpr const char* kHintsKey = "challenge.hints";
constexpr int kPointsPerDay = 7;

// Months counted from year 0, so two months compare as integers.
int monthIndex(int year, int month) {
    return year * 12 + (month - 1);
}
int monthIndexOf(std::int64_t unixMs) {
    engine::CivilTime t = engine::toLocalCivil(unixMs);
    return monthIndex(t.year, t.month);
}

std::vector<ChallengeRoundInfo> roundsFrom(const std::vector<int>& ids) {
    std::vector<ChallengeRoundInfo> rounds;
    rounds.reserve(ids.size());
    for (int id : ids)
        rounds.push_back({id, false, 0});
    return rounds;
}

void fillRounds(DailyChallengeInfo& day, const DailyChallengeData& row) {
    day.clearRounds = roundsFrom(row.clearRoundIds);
    day.collectRounds = roundsFrom(row.collectRoundIds);
    day.scoreChallengeRound = {row.scoreRoundId, false, 0};
}

// The calendar date a stored day or month instant stands for. The game keys
// a date by its local midnight in the device's zone, so in that zone the
// answer is exact. An instant keyed in another zone (before a zone change,
// or in a file from before one) lies up to a day off this zone's midnights;
// its date is then the UTC date 13 h 45 min later, the one date whose
// midnight the instant can be in every zone from UTC-10:15 (Hawaii) to
// UTC+13:45 (the Chatham Islands in summer).
constexpr std::int64_t kForeignMidnightShiftMs = (13 * 60 + 45) * 60'000LL;

engine::CivilTime dateOfKey(std::int64_t key) {
    engine::CivilTime local = engine::toLocalCivil(key);
    if (DailyChallengeModel::LocalMidnight(local.year, local.month, local.day) == key)
        return local;
    return engine::toUtcCivil(key + kForeignMidnightShiftMs);
}

// The key of the instant's date in the device's zone; 0 (none) stays 0.
std::int64_t rekey(std::int64_t key) {
    if (key <= 0)
        return key;
    engine::CivilTime date = dateOfKey(key);
    return DailyChallengeModel::LocalMidnight(date.year, date.month, date.day);
}

// The challenge row with `id`, else row 1 (the wrap target); nullptr when
// the table has neither.
const DailyChallengeData* rowOrFirst(int id) {
    const auto& table = DailyChallengeTable::Instance();
    if (const auto* row = table.GetById(id))
        return row;
    return table.GetById(1);
}

}  // namespace

DailyChallengeModel::DailyChallengeModel(IStorage& storage) : storage_(storage) {}
DailyChallengeModel::~DailyChallengeModel() = default;

void DailyChallengeModel::init() {
    std::vector<DailyChallengeInfo> loaded =
        readRecordList<DailyChallengeInfo>(storage_, kChallengesKey);
    // A gain the calendar had not shown before the game closed is dropped.
    for (auto& day : loaded)
        day.SyncShownPoints();
    challenges.setSilently(std::move(loaded));
    life_.add(challenges.observe([this](const auto&) { SaveChallenges(); }));

    trophyHistory.setSilently(readRecordList<TrophiesHistoryInfo>(storage_, kHistoryKey));
    life_.add(trophyHistory.observe([this](const auto&) { SaveTrophyHistory(); }));

    hintCount.setSilently(storage_.GetInt(kHintsKey, 0));
    life_.add(hintCount.observe([this](const int& v) { storage_.SetInt(kHintsKey, v); }));

    firstPlayDay.setSilently(readInt64(storage_, kFirstPlayDayKey));
    life_.add(firstPlayDay.observe(
        [this](const std::int64_t& v) { writeInt64(storage_, kFirstPlayDayKey, v); }));
    if (firstPlayDay.get() == 0) {
        firstPlayDay.set(TimeUtil::StartOfTodayMs(TimeKind::Local));
        hintCount.set(2);
    }

    monthBadgeId.setSilently(storage_.GetInt(kBadgeKey, 0));
    life_.add(monthBadgeId.observe([this](const int& v) { storage_.SetInt(kBadgeKey, v); }));
    lastMonthStart.setSilently(readInt64(storage_, kLastMonthKey));
    life_.add(lastMonthStart.observe(
        [this](const std::int64_t& v) { writeInt64(storage_, kLastMonthKey, v); }));
    lastChallengeId.setSilently(storage_.GetInt(kLastChallengeKey, 0));
    life_.add(
        lastChallengeId.observe([this](const int& v) { storage_.SetInt(kLastChallengeKey, v); }));

    engine::CivilTime today = engine::toLocalCivil(TimeUtil::NowMs());
    calendarYear = today.year;
    calendarMonth = today.month;

    // The game may have been closed in another zone.
    rekeyToZone();
    rollOverMonths();
    // A damaged day list reads as empty while the month it belonged to stays
    // started, so the roll-over adds nothing: the running month's missing
    // days are made again here, once per start, so the calendar is never
    // blank until the next month.
    if (lastMonthStart.get() != 0 &&
        monthIndexOf(lastMonthStart.get()) == monthIndex(today.year, today.month))
        generateMonth(today.year, today.month);
}

void DailyChallengeModel::catchUp() {
    followZone();
    rollOverMonths();
}

void DailyChallengeModel::followZone() {
    // Cheap enough for every lookup: the zone's name, and whether the newest
    // day and the latest month still fall on this zone's midnights (the
    // system's zone may change under the same name).
    const auto& list = challenges.get();
    const bool fits = keyZone_ == engine::localTimeZone() &&
                      rekey(lastMonthStart.get()) == lastMonthStart.get() &&
                      (list.empty() || rekey(list.back().time) == list.back().time);
    if (!fits)
        rekeyToZone();
}

void DailyChallengeModel::rekeyToZone() {
    keyZone_ = engine::localTimeZone();
    bool moved = false;
    for (auto& day : days()) {
        const std::int64_t key = rekey(day.time);
        moved = moved || key != day.time;
        day.time = key;
    }
    if (moved) {
        engine::logInfo(kTag, "days re-keyed to the midnights of time zone '", keyZone_, "'");
        challenges.notify();
    }
    lastMonthStart.set(rekey(lastMonthStart.get()));
    firstPlayDay.set(rekey(firstPlayDay.get()));
    currentTime_ = rekey(currentTime_);
    selectedDay = rekey(selectedDay);
}

void DailyChallengeModel::rollOverMonths() {
    const std::int64_t now = TimeUtil::NowMs();
    engine::CivilTime today = engine::toLocalCivil(now);
    const int current = monthIndex(today.year, today.month);
    int cursor = current;
    if (lastMonthStart.get() != 0) {
        if (TimeUtil::IsClockFarBehind(now, lastMonthStart.get())) {
            // Set right after running far ahead: months go on from this one.
            engine::logWarn(kTag,
                            "the clock is more than 30 days behind the latest month's start; "
                            "the calendar now follows the clock");
        } else {
            // A month that has started never starts again: with the clock
            // back in an earlier month nothing runs until it is passed again.
            cursor = monthIndexOf(lastMonthStart.get());
            if (cursor >= current)
                return;
        }
    }
    // The stored month is passed again: it generates nothing new but still
    // steps the badge, so consecutive months get badges two apart.
    for (; cursor <= current; ++cursor) {
        const int year = cursor / 12;
        const int month = cursor % 12 + 1;
        monthBadgeId.set(BadgeTable::Instance().NextBadgeId(monthBadgeId.get()));
        lastMonthStart.set(LocalMidnight(year, month, 1));
        generateMonth(year, month);
        AddMonthPoints(year, month, 0);
        engine::logInfo(kTag, "month ", year, "-", month, " starts at ", lastMonthStart.get(),
                        " with badge ", monthBadgeId.get());
    }
}

void DailyChallengeModel::generateMonth(int year, int month) {
    std::unordered_set<std::int64_t> existing;
    for (const auto& day : challenges.get())
        existing.insert(day.time);
    int next = lastChallengeId.get();
    bool added = false;
    const int dayCount = DaysInMonth(year, month);
    for (int d = 1; d <= dayCount; ++d) {
        const std::int64_t key = LocalMidnight(year, month, d);
        if (existing.count(key))
            continue;
        const DailyChallengeData* row = rowOrFirst(next + 1);
        if (!row) {
            engine::logError(kTag, "the challenge table has no row 1; no days generated");
            break;
        }
        next = row->id;
        DailyChallengeInfo day;
        day.time = key;
        day.challengeId = next;
        fillRounds(day, *row);
        days().push_back(std::move(day));
        existing.insert(key);
        added = true;
    }
    lastChallengeId.set(next);
    if (added)
        challenges.notify();
}

DailyChallengeInfo* DailyChallengeModel::FindChallengeAt(std::int64_t dayStart) {
    catchUp();
    if (dayStart <= 0)
        return nullptr;
    for (auto& day : days())
        if (day.time == dayStart)
            return &day;
    return nullptr;
}

DailyChallengeInfo DailyChallengeModel::GetChallengeAt(std::int64_t dayStart) {
    if (const DailyChallengeInfo* day = FindChallengeAt(dayStart))
        return *day;
    return DailyChallengeInfo{};
}

DailyChallengeInfo DailyChallengeModel::GetTodayChallenge() {
    return GetChallengeAt(TimeUtil::StartOfTodayMs(TimeKind::Local));
}

bool DailyChallengeModel::SetCurrentChallenge(std::int64_t dayTime) {
    currentTime_ = 0;
    if (!FindChallengeAt(dayTime))
        return false;
    currentTime_ = dayTime;
    return true;
}

DailyChallengeInfo* DailyChallengeModel::currentChallenge() {
    followZone();
    if (currentTime_ <= 0)
        return nullptr;
    for (auto& day : days())
        if (day.time == currentTime_)
            return &day;
    return nullptr;
}

std::map<std::int64_t, DailyChallengeInfo> DailyChallengeModel::GetMonthChallenges(int year,
                                                                                   int month) {
    catchUp();
    const int dayCount = DaysInMonth(year, month);
    const std::int64_t start = LocalMidnight(year, month, 1);
    engine::CivilTime last{};
    last.year = year;
    last.month = month;
    last.day = dayCount;
    last.hour = 23;
    last.minute = 59;
    last.second = 59;
    const std::int64_t end = engine::fromLocalCivil(last);
    std::map<std::int64_t, DailyChallengeInfo> out;
    for (const auto& day : challenges.get())
        if (day.time >= start && day.time <= end)
            out.emplace(day.time, day);
    return out;
}

int DailyChallengeModel::GetMonthMaxPoints(int year, int month) const {
    return DaysInMonth(year, month) * kPointsPerDay;
}

int DailyChallengeModel::GetMonthPoints(int year, int month) {
    int sum = 0;
    for (const auto& [time, day] : GetMonthChallenges(year, month))
        sum += day.showPoints;
    return sum;
}

TrophyGrade DailyChallengeModel::GetMonthGrade(int year, int month) {
    const int total = GetMonthMaxPoints(year, month);
    const int sum = GetMonthPoints(year, month);
    // Single precision on purpose: 210 x 0.2 must give 42 (double gives 43).
    const float half = static_cast<float>(total) * 0.5f;
    const float fifth = static_cast<float>(total) * 0.2f;
    if (sum >= total)
        return TrophyGrade::Gold;
    if (sum >= static_cast<int>(std::ceil(half)))
        return TrophyGrade::Silver;
    if (sum >= static_cast<int>(std::ceil(fifth)))
        return TrophyGrade::Copper;
    return TrophyGrade::None;
}

int DailyChallengeModel::GetMonthBadgeId(int year, int month) const {
    for (const auto& entry : trophyHistory.get())
        if (entry.year == year && entry.month == month)
            return entry.trophiesId;
    return 0;
}

std::optional<std::string> DailyChallengeModel::GetMonthBadgeRes(int badgeId, int year, int month) {
    const BadgeData* badge = BadgeTable::Instance().GetById(badgeId);
    if (!badge)
        return std::nullopt;
    switch (GetMonthGrade(year, month)) {
        case TrophyGrade::Gold:
            return badge->goldBadgeRes;
        case TrophyGrade::Silver:
            return badge->silverBadgeRes;
        case TrophyGrade::Copper:
            return badge->bronzeBadgeRes;
        case TrophyGrade::None:
            break;
    }
    return badge->defaultBadgeRes;
}

std::vector<TrophiesHistoryInfo> DailyChallengeModel::GetYearTrophies(int year) const {
    std::vector<TrophiesHistoryInfo> out;
    for (const auto& entry : trophyHistory.get())
        if (entry.year == year)
            out.push_back(entry);
    return out;
}

void DailyChallengeModel::AddPointsAt(std::int64_t dayStart, int points) {
    // By the day's date: a day instant held from before a zone change still
    // counts in its own month.
    engine::CivilTime t = dateOfKey(dayStart);
    AddMonthPoints(t.year, t.month, points);
}

void DailyChallengeModel::AddMonthPoints(int year, int month, int points) {
    const int cap = GetMonthMaxPoints(year, month);
    bool found = false;
    for (auto& entry : trophyHistory.edit()) {
        if (entry.year == year && entry.month == month) {
            entry.points = std::min(entry.points + points, cap);
            found = true;
        }
    }
    if (!found)
        trophyHistory.edit().push_back({monthBadgeId.get(), year, month, points});
    trophyHistory.notify();
}

void DailyChallengeModel::SaveChallenges() {
    writeRecordList(storage_, kChallengesKey, challenges.get());
}

void DailyChallengeModel::SaveTrophyHistory() {
    writeRecordList(storage_, kHistoryKey, trophyHistory.get());
}

void DailyChallengeModel::ResetTodayChallenge(int challengeId) {
    const DailyChallengeData* row = rowOrFirst(challengeId);
    DailyChallengeInfo* today = FindChallengeAt(TimeUtil::StartOfTodayMs(TimeKind::Local));
    if (!row || !today)
        return;
    today->challengeId = row->id;
    today->points = 0;
    fillRounds(*today, *row);
    challenges.notify();
}

int DailyChallengeModel::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::int64_t DailyChallengeModel::LocalMidnight(int year, int month, int day) {
    engine::CivilTime t{};
    t.year = year;
    t.month = month;
    t.day = day;
    return engine::fromLocalCivil(t);
}

std::vector<const char*> DailyChallengeModel::StorageKeys() {
    return {kChallengesKey, kHistoryKey,       kFirstPlayDayKey, kBadgeKey,
            kLastMonthKey,  kLastChallengeKey, kHintsKey};
}

}  // namespace data
