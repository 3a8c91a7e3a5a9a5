#pragma once
// Fixture for the progress systems: the data fixture plus the three models
// and two systems over one preference store, which a test can "restart"
// (rebuild every member over the same store) to check persistence.

#include <memory>
#include <string>
#include <vector>

#include "../DataTestEnv.h"
#include "arch/EventBus.h"
#include "data/GameModel.h"
#include "data/PreferenceStorage.h"
#include "data/progress/ActivitySystem.h"
#include "data/progress/DailyChallengeModel.h"
#include "data/progress/DailyTaskModel.h"
#include "data/progress/DailyTaskSystem.h"
#include "data/progress/TaskEvents.h"
#include "engine/Clock.h"
#include "ui/TimerService.h"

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
