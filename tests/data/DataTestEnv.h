/*
 * Replaces the engine's clock, random source, preference store and log sink with ones owned by the
 * test object, then puts the former ones back when the test ends. Tables are reset on both sides
 * of a test, so rows loaded by one test don't reach the next. A derived fixture that overrides
 * SetUp or TearDown has to call the versions here, setup first and teardown last, so that its own
 * code runs while the replacements are installed.
 */
#pragma once
// A fixture for the game-data tests: a manual clock, a seeded random source,
// a fresh in-memory preference store, empty tables and a captured log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/Tables.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"

namespace data::test {

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousClock_ = engine::installClock(&clock_);
        previousRandom_ = engine::installRandom(&random_);
        previousPrefs_ = engine::installPrefs(&prefs_);
        previousSink_ = engine::setLogSink(
            [this](engine::LogLevel level, std::string_view tag, std::string_view line) {
                // Keeps warnings and worse as "tag: line" and drops lower levels, so a test can
                // check warnings_ without routine output in it.
                if (level >= engine::LogLevel::Warn)
                    warnings_.push_back(std::string(tag) + ": " + std::string(line));
            });
        resetAllTablesForTests();
        // Every table starts empty; a test installs the rows it needs.
        loadEmptyTables();
    }
    void TearDown() override {
        resetAllTablesForTests();
        // The sink captures this, so it has to be replaced before the fixture is destroyed.
        engine::setLogSink(previousSink_);
        engine::installPrefs(previousPrefs_);
        engine::installRandom(previousRandom_);
        engine::installClock(previousClock_);
    }

    static void loadEmptyTables() {
        ActivityTable::LoadForTests("");
        BadgeTable::LoadForTests("");
        BeginnerGuideTable::LoadForTests("");
        DailyChallengeTable::LoadForTests("");
        DailyTaskTable::LoadForTests("");
        IllustrationTable::LoadForTests("");
        ItemTable::LoadForTests("");
        MsgTable::LoadForTests("");
        RoundTable::LoadForTests("");
        ShapeTable::LoadForTests("");
        ShapeWeightTable::LoadForTests("");
        SkinExchangeTable::LoadForTests("");
        WeeklyPrizeTable::LoadForTests("");
    }

    engine::ManualClock clock_{0};
    // The fixed seed gives each test the same random sequence on every run.
    engine::Random random_{12345};
    engine::Prefs prefs_;
    std::vector<std::string> warnings_;

private:
    engine::Clock* previousClock_ = nullptr;
    engine::Random* previousRandom_ = nullptr;
    engine::Prefs* previousPrefs_ = nullptr;
    engine::LogSink previousSink_;
};

}  // namespace data::test
