#pragma once
// Fixture for the progress systems: the data fixture plus the three models
// and two systems over one preference store, which a test can "restart"
// (rebuild every member over the same store) to check persistence.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../DataTestEnv.h"
#include "arch/EventBus.h"
#include "data/GameModel.h"
#include "data/PreferenceStorage.h"
#include "data/TimeUtil.h"
#include "data/progress/ActivitySystem.h"
#include "data/progress/DailyChallengeModel.h"
#include "data/progress/DailyTaskModel.h"
#include "data/progress/DailyTaskSystem.h"
#include "data/progress/TaskEvents.h"
#include "engine/Clock.h"
#include "ui/TimerService.h"

namespace data {
// Readable failure messages for task slots.
inline void PrintTo(const DailyTaskInfo& info, std::ostream* os) {
    *os << "{task " << info.taskId << ", value " << info.value << ", status "
        << static_cast<int>(info.taskStatus) << ", slot " << info.taskSn << "}";
}
}  // namespace data

namespace data::test {

inline engine::CivilTime civil(int y, int mo, int d, int h, int mi, int s) {
    engine::CivilTime t{};
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    return t;
}
// Unix ms of a UTC date and time.
inline std::int64_t utcMs(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return engine::fromUtcCivil(civil(y, mo, d, h, mi, s));
}
// Unix ms of a local date and time in the current zone.
inline std::int64_t localMs(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return engine::fromLocalCivil(civil(y, mo, d, h, mi, s));
}

// `count` challenge rows of 3 clear, 3 collect and 1 score round, round ids
// derived from the row id so a day's rows can be told apart.
inline std::string challengeRows(int count) {
    std::string json = "[";
    for (int id = 1; id <= count; ++id) {
        const int base = id * 10;
        json += (id > 1 ? "," : "");
        json += "{\"id\":" + std::to_string(id) + ",\"clearRoundIds\":[" +
                std::to_string(base + 1) + "," + std::to_string(base + 2) + "," +
                std::to_string(base + 3) + "],\"collectRoundIds\":[" + std::to_string(base + 4) +
                "," + std::to_string(base + 5) + "," + std::to_string(base + 6) +
                "],\"scoreRoundId\":" + std::to_string(base + 7) + "}";
    }
    return json + "]";
}

inline std::string badgeRows(int count) {
    std::string json = "[";
    for (int id = 1; id <= count; ++id) {
        const std::string n = std::to_string(id);
        json += (id > 1 ? "," : "");
        json += "{\"id\":" + n + ",\"defaultBadgeRes\":\"plain" + n + "\",\"goldBadgeRes\":\"gold" +
                n + "\",\"silverBadgeRes\":\"silver" + n + "\",\"bronzeBadgeRes\":\"bronze" + n +
                "\"}";
    }
    return json + "]";
}

class ProgressTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        ui::timers().clear();
        engine::setLocalTimeZone("UTC");
    }
    void TearDown() override {
        stop();
        ui::timers().clear();
        engine::setLocalTimeZone("");
        DataTest::TearDown();
    }

    // Builds and initialises the members in the container's order.
    void start() {
        stop();
        storage_ = std::make_unique<PreferenceStorage>(prefs_);
        game_ = std::make_unique<GameModel>(*storage_);
        tasks_ = std::make_unique<DailyTaskModel>(*storage_);
        challenge_ = std::make_unique<DailyChallengeModel>(*storage_);
        taskSystem_ = std::make_unique<DailyTaskSystem>(*tasks_, *game_);
        activity_ = std::make_unique<ActivitySystem>(*game_);
        game_->init();
        tasks_->init();
        challenge_->init();
        taskSystem_->init();
        activity_->init();
    }
    // Tears the members down, newest first; the store keeps what they saved.
    void stop() {
        activity_.reset();
        taskSystem_.reset();
        challenge_.reset();
        tasks_.reset();
        game_.reset();
        storage_.reset();
    }
    // Wins the next open round of today's Challenge day, as the Challenge
    // play screen does; false when today has no day or no open round.
    bool winTodayRound() {
        if (!challenge_->SetCurrentChallenge(TimeUtil::StartOfTodayMs(TimeKind::Local)))
            return false;
        DailyChallengeInfo* day = challenge_->currentChallenge();
        if (day->NextKind() < 0)
            return false;
        const auto kind = static_cast<RoundKind>(day->NextKind());
        day->CompleteRound(kind, day->NextRound(kind));
        challenge_->SaveChallenges();
        challenge_->AddPointsAt(day->time, 1);
        return true;
    }
    // Moves the clock and lets the one-second timers run once.
    void advanceSeconds(double seconds) {
        clock_.advanceMs(static_cast<std::int64_t>(seconds * 1000));
        ui::timers().update(static_cast<float>(seconds));
    }

    std::unique_ptr<PreferenceStorage> storage_;
    std::unique_ptr<GameModel> game_;
    std::unique_ptr<DailyTaskModel> tasks_;
    std::unique_ptr<DailyChallengeModel> challenge_;
    std::unique_ptr<DailyTaskSystem> taskSystem_;
    std::unique_ptr<ActivitySystem> activity_;
};

}  // namespace data::test
