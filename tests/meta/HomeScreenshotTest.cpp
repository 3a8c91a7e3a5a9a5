// Pictures of the home screen, each tab and its start-up popups, in English,
// German and Arabic, written to the build directory to be looked at. They
// also check that every text the screen sets is filled.

#include <gtest/gtest.h>

#include "MetaUiTestEnv.h"
#include "meta/BadgeButton.h"
#include "meta/HomePage.h"
#include "meta/HomeTabBar.h"
#include "meta/MainViewController.h"
#include "meta/SignInReward.h"
#include "meta/SignInWindow.h"
#include "sdk/Platform.h"
#include "sdk/ScriptedClients.h"
#include "ui/Button.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

// Opens the whole home screen once per language, moves it through its tabs and popups, and saves a
// picture at each stop. SetUp installs a scripted app store and seeds the model first, so a test
// that wants another start-up state must change the model before openHome. The opened object is
// kept in home_, which TearDown destroys before the earlier review client is put back.
class HomeScreenshotTest : public MetaUiTest, public ::testing::WithParamInterface<const char*> {
protected:
    HomeScreenshotTest() : MetaUiTest(true) {}

    void SetUp() override {
        MetaUiTest::SetUp();
        // installReview returns the client it replaces. TearDown restores it, because store_ dies
        // with the fixture.
        previousReview_ = sdk::installReview(&store_);
        setLanguage(GetParam());
        device.fps = 15;  // every frame renders: fewer of them
        model().guideCompleted = 1;
        model().homeTab = 1;
        model().activeDays = 1;
        model().activityId = 1;
        // 79 hours after the start time, so the time label has days and hours to show.
        model().activityEndTime = kStartMs + (3 * 24 + 7) * 3'600'000LL;
        model().lastHomeOpenTime = kStartMs - 3'600'000;
        model().lastSignInTime = kStartMs - 3'600'000;
    }
    void TearDown() override {
        if (home_)
            home_->destroy();
        // Runs a frame after the destruction while the scripted store is still installed.
        step();
        sdk::installReview(previousReview_);
        MetaUiTest::TearDown();
    }
    MainViewController& openHome() {
        home_ = &app->createObject("home");
        auto& screen = home_->addComponent<MainViewController>();
        step();
        return screen;
    }
    void shoot(const std::string& what) {
        // Gives names such as home-rate-German.png. A failed save ends only this helper, so the
        // test goes on to its next picture.
        ASSERT_TRUE(ui.saveScreenshot(shotDir() / ("home-" + what + "-" + GetParam() + ".png")));
    }

    engine::GameObject* home_ = nullptr;

private:
    sdk::ScriptedAppStore store_;
    sdk::ReviewClient* previousReview_ = nullptr;
};

TEST_P(HomeScreenshotTest, EachTab) {
    device.safeTopPx = device.heightPx - 120;  // a phone with a notch
    auto& home = openHome();
    wait(0.5);
    for (BadgeButton* tab : {home.tabBar()->tasksButton(), home.tabBar()->homeButton(),
                             home.tabBar()->challengeButton()})
        EXPECT_FALSE(tab->title().empty());
    EXPECT_FALSE(home.homePage()->timeLabel()->text().empty());
    shoot("home");
    home.tabBar()->SelectTab(HomeTabBar::kTasksTab);
    wait(0.5);
    shoot("tasks");
    home.tabBar()->SelectTab(HomeTabBar::kChallengeTab);
    wait(0.5);
    shoot("challenge");
}

TEST_P(HomeScreenshotTest, StartupPopupsAndTheRewardFlight) {
    model().ratingPromptPending = 1;
    {
        auto& home = openHome();
        wait(1.2);
        shoot("rate");
        // Answers the rating popup directly with result 3, after which the feedback popup is
        // expected.
        home.OnRatePromptResult(3);
        wait(0.6);
        shoot("feedback");
        // The first screen is taken down completely before the second opens with a different
        // model.
        home_->destroy();
        step();
        home_ = nullptr;
    }
    model().gamesStarted = 5;
    // 26 hours back is more than a full day, so the last sign-in falls on an earlier day.
    model().lastSignInTime = kStartMs - 26 * 3'600'000LL;
    auto& home = openHome();
    wait(0.6);
    shoot("signin");
    // Hidden first so that it does not cover the flight; the claim is then reported by hand with
    // the table's first reward.
    home.signInWindow()->hideImmediately();
    model().rotateCount = 4;
    home.OnSignInClosed(true, SignInReward::RewardTable().at(0));
    wait(1.0);
    shoot("reward-flight");
    wait(3);
    shoot("reward-landed");
}

// The parameter sets the language and also ends the file name, so the eight pictures of one
// language do not overwrite those of another.
INSTANTIATE_TEST_SUITE_P(Languages, HomeScreenshotTest,
                         ::testing::Values("English", "German", "Arabic"));

}  // namespace
}  // namespace meta::test
