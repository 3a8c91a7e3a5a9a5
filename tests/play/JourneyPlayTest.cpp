// The Adventure round headless: its start through the intro, the score of a
// placement with its combo counters, the goal's progress and the round-over
// test, the gem flights into the HUD counters, and leaving mid-flight.

#include "play/JourneyPlayViewController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "JourneyTestEnv.h"
#include "data/GameModel.h"
#include "data/progress/TaskEvents.h"
#include "play/ScoreTargetBar.h"
#include "sdk/AnalyticsClient.h"
#include "ui/Controller.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/TextField.h"

namespace play::test {
namespace {

using data::TaskCond;

TEST_F(JourneyTest, TheRoundStartsWhenItsIntroHasFlown) {
    TaskLog tasks;
    TestJourney& screen = openRound(2, false);
    ASSERT_TRUE(screen.introWindow && screen.introWindow->isShowing());
    EXPECT_TRUE(screen.Tray->pieces().empty()) << "nothing to drag before the round";
    EXPECT_EQ(model().adventureRoundsStarted.get(), 0);
    ASSERT_EQ(screen.gemCounterList->numItems(), 1);
    auto* counter = dynamic_cast<GemItem*>(screen.gemCounterList->itemAt(0));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->countAlpha(), 0) << "the intro reveals the count";
    wait(3);
    EXPECT_FALSE(screen.introWindow->isShowing());
    EXPECT_EQ(model().adventureRoundsStarted.get(), 1);
    EXPECT_EQ(model().gamesStarted.get(), 1);
    EXPECT_EQ(screen.Tray->pieces().size(), 3u);
    EXPECT_FALSE(screen.Board->IsEmpty()) << "the round's layout";
    EXPECT_EQ(counter->count(), 2);
    EXPECT_EQ(counter->countAlpha(), 1);
    EXPECT_EQ(events(sdk::standard::kEventLevelStart), 1);
}

}  // namespace
}  // namespace play::test
