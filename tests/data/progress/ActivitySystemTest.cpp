/*
 * Follows the adventure rotation through its stored state: the running id, its first round, its
 * end time and the event sent when an adventure starts. Tests call start(), then either step the
 * timers, which perform the periodic end check, or call the activity system directly. Each start
 * that succeeds adds its id to ids_, so an unchanged list proves that nothing began.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProgressTestEnv.h"
#include "data/tables/ActivityTable.h"

namespace data::test {
namespace {

// Row 1 lists its rounds out of order on purpose: the first round is the one with index 1, so 101
// is expected and not 102, which stands first in the list.
const char* kAdventures = R"([
  {"id": 1, "duration": 3600, "items": [{"index": 2, "roundId": 102}, {"index": 1, "roundId": 101}]},
  {"id": 2, "duration": 7200, "items": [{"index": 1, "roundId": 201}]},
  {"id": 3, "duration": 3000000, "items": [{"index": 1, "roundId": 301}]}
])";

class ActivitySystemTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        ActivityTable::LoadForTests(kAdventures);
        clock_.setMs(utcMs(2026, 5, 1, 12));
        // Subscribed before any test calls start(), because the first run already sends an event
        // that ids_ has to contain.
        started_ = arch::bus().subscribe<StartNewActivityEvent>(
            [this](const StartNewActivityEvent& e) { ids_.push_back(e.Id); });
    }
    std::vector<int> ids_;
    arch::Connection started_;
};

TEST_F(ActivitySystemTest, FirstRunStartsAdventureOneAtItsFirstRound) {
    start();
    EXPECT_EQ(game_->activityId.get(), 1);
    EXPECT_EQ(game_->currentRoundId.get(), 101);
    EXPECT_EQ(game_->activityEndTime.get(), clock_.nowMs() + 3600 * 1000LL);
    EXPECT_EQ(ids_, (std::vector<int>{1}));
}

TEST_F(ActivitySystemTest, EndTimeEqualToNowIsNotOverYet) {
    start();
    // Set by hand to show that the change to the next adventure clears it.
    game_->adventureCompletePending.set(1);
    // Standing exactly on the end time changes nothing; one millisecond later the next timer step
    // moves on to adventure 2.
    clock_.setMs(game_->activityEndTime.get());
    ui::timers().update(1.0f);
    EXPECT_EQ(game_->activityId.get(), 1);
    clock_.advanceMs(1);
    ui::timers().update(1.0f);
    EXPECT_EQ(game_->activityId.get(), 2);
    EXPECT_EQ(game_->currentRoundId.get(), 201);
    EXPECT_EQ(game_->adventureCompletePending.get(), 0);
    EXPECT_EQ(ids_, (std::vector<int>{1, 2}));
}

// Starting from adventure 1, two steps reach 3, and the next one finds no row 4 and returns to 1.
TEST_F(ActivitySystemTest, RotationWrapsAndLongDurationsDoNotOverflow) {
    start();
    activity_->StartNextActivity();
    activity_->StartNextActivity();
    EXPECT_EQ(game_->activityId.get(), 3);
    // 3,000,000 s x 1000 does not fit 32 bits.
    EXPECT_EQ(game_->activityEndTime.get(), clock_.nowMs() + 3'000'000'000LL);
    activity_->StartNextActivity();
    EXPECT_EQ(game_->activityId.get(), 1);
    EXPECT_EQ(ids_, (std::vector<int>{1, 2, 3, 1}));
}

// The next id is the stored id plus one, whether or not the stored id has a row: 7 looks for 8,
// finds none and falls back to 1, while 2 leads to the existing row 3.
TEST_F(ActivitySystemTest, AStoredIdWithoutARowMovesOn) {
    start();
    game_->activityId.set(7);
    activity_->StartNextActivity();
    EXPECT_EQ(game_->activityId.get(), 1) << "no row 8: back to 1";
    ActivityTable::LoadForTests(R"([{"id": 1, "duration": 60, "items": []},
                                    {"id": 3, "duration": 60, "items": [{"index": 1, "roundId": 9}]}])");
    game_->activityId.set(2);  // row 2 was removed, row 3 exists
    activity_->StartNextActivity();
    EXPECT_EQ(game_->activityId.get(), 3);
    EXPECT_EQ(game_->currentRoundId.get(), 9);
}

TEST_F(ActivitySystemTest, ANamedAdventureStartsAtItsFirstRoundAndAMissingOneOnlySetsTheId) {
    start();
    game_->adventureCompletePending.set(1);
    activity_->StartActivity(3);
    EXPECT_EQ(game_->activityId.get(), 3);
    EXPECT_EQ(game_->currentRoundId.get(), 301);
    EXPECT_EQ(game_->activityEndTime.get(), clock_.nowMs() + 3'000'000'000LL);
    EXPECT_EQ(game_->adventureCompletePending.get(), 0);
    EXPECT_EQ(ids_, (std::vector<int>{1, 3}));

    // Kept for comparison, since starting the unknown adventure 9 must leave the end time of
    // adventure 3 in place.
    const auto end = game_->activityEndTime.get();
    activity_->StartActivity(9);
    EXPECT_EQ(game_->activityId.get(), 9);
    EXPECT_EQ(game_->currentRoundId.get(), 301) << "nothing else changes";
    EXPECT_EQ(game_->activityEndTime.get(), end);
    EXPECT_EQ(ids_, (std::vector<int>{1, 3}));
}

// With no first round to enter, the start stops after storing the id: the end time stays 0 and no
// event is sent.
TEST_F(ActivitySystemTest, AnAdventureWithoutRoundsChangesOnlyTheId) {
    ActivityTable::LoadForTests(R"([{"id": 1, "duration": 60, "items": []}])");
    start();
    EXPECT_EQ(game_->activityId.get(), 1);
    EXPECT_EQ(game_->activityEndTime.get(), 0);
    EXPECT_TRUE(ids_.empty());
}

TEST_F(ActivitySystemTest, TheAdventureSurvivesARestart) {
    start();
    activity_->StartNextActivity();
    const auto end = game_->activityEndTime.get();
    // The second start() has to rebuild the adventure from stored values. An unchanged end time
    // and an empty ids_ show that it was resumed and not started again.
    stop();
    ids_.clear();
    start();
    EXPECT_EQ(game_->activityId.get(), 2);
    EXPECT_EQ(game_->activityEndTime.get(), end);
    EXPECT_TRUE(ids_.empty());
}

}  // namespace
}  // namespace data::test
