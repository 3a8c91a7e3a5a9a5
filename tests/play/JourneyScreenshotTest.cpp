// Screenshots of the Adventure screen through a round, in English and in
// Arabic, written to the build directory to be looked at: the goal intro of
// a gem round and of a score round, play with the item buttons and an item
// armed, the goal celebration, the complete, failed and revive windows.

#include <string>

#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "JourneyTestEnv.h"
#include "play/LevelCompleteWindow.h"
#include "play/LevelFailedWindow.h"
#include "play/RoundGoalWindow.h"
#include "play/UnlockByAdWindow.h"
#include "support/TextsFit.h"

namespace play::test {
namespace {

class JourneyScreenshotTest : public JourneyTest, public ::testing::WithParamInterface<const char*> {
protected:
    JourneyScreenshotTest() : JourneyTest(true) {}

    void SetUp() override {
        JourneyTest::SetUp();
        setLanguage(GetParam());
        framesPerSecond = 15;  // every frame renders: fewer of them
    }
    void shoot(const std::string& what) {
        ASSERT_TRUE(ui.saveScreenshot(shotDir() / ("adventure-" + what + "-" + GetParam() + ".png")));
    }
};

TEST_P(JourneyScreenshotTest, ARoundFromItsIntroToItsEnd) {
    // Round 8 of the first adventure: one gem goal, all three items.
    model().rotateUnlocked.set(1);
    model().swapUnlocked.set(1);
    model().superShapeUnlocked.set(1);
    TestJourney& screen = openRound(8, false);
    wait(0.7);
    shoot("intro-gems");
    wait(3);
    support::expectTextsFit(*screen.uiRoot);
    shoot("play");
    tap(*screen.rotateButton);
    step(2);
    shoot("rotate-armed");
    tap(*screen.rotateButton);

    screen.endRound(true);
    wait(0.6);
    shoot("goal");
    wait(3);
    ASSERT_TRUE(screen.completeWindow && screen.completeWindow->isShowing());
    support::expectTextsFit(*screen.completeWindow);
    shoot("complete");
    close();

    // A score round lost after a revive was offered, then failed.
    model().adventureRoundsStarted.set(5);
    TestJourney& again = openRound(7, false);
    wait(0.9);
    shoot("intro-score");
    wait(3);
    again.endRound(false);
    wait(2.2);
    ASSERT_TRUE(again.reviveWindow && again.reviveWindow->isShowing());
    support::expectTextsFit(*again.reviveWindow);
    shoot("revive");
    tap(*again.reviveWindow->closeButton());
    wait(2.5);
    ASSERT_TRUE(again.failedWindow && again.failedWindow->isShowing());
    support::expectTextsFit(*again.failedWindow);
    shoot("failed");
}

INSTANTIATE_TEST_SUITE_P(Languages, JourneyScreenshotTest,
                         ::testing::Values("English", "Arabic"));

}  // namespace
}  // namespace play::test
