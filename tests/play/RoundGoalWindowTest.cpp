// The won round's goal celebration: the score count-up, the gem icons
// flying to their slots, the closing clip, and that a window gone mid-way
// leaves and calls nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdventureUiTestEnv.h"
#include "play/GemItem.h"
#include "play/RoundGoalWindow.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/MovieClip.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace play::test {
namespace {

using data::GemGoal;
using data::RoundKind;

class RoundGoalWindowTest : public AdventureUiTest {
protected:
    void SetUp() override {
        AdventureUiTest::SetUp();
        window = ui::make<RoundGoalWindow>();
        window->onClosed.set(life, [this] { ++closed; });
    }
    void TearDown() override {
        window->dispose();
        AdventureUiTest::TearDown();
    }
    int score() { return std::stoi(window->scoreText()->text()); }

    std::shared_ptr<RoundGoalWindow> window;
    int closed = 0;
};

TEST_F(RoundGoalWindowTest, TheTargetCountsUpFastThenHoldsAndTheClipClosesTheWindow) {
    window->ShowGoal(*screen, RoundKind::Score, {}, 1500);
    ASSERT_TRUE(window->isShowing());
    EXPECT_EQ(score(), 0);
    wait(0.1);
    // Exponential ease-out: most of the way within the first fifth.
    EXPECT_GT(score(), 1000);
    EXPECT_LT(score(), 1500);
    wait(0.45);
    EXPECT_EQ(score(), 1500);
    EXPECT_EQ(window->scoreText()->alpha(), 1);  // held 0.3 s more
    wait(0.3);
    EXPECT_EQ(window->scoreText()->alpha(), 0);
    EXPECT_TRUE(window->clip()->isPlaying());
    EXPECT_EQ(window->clip()->alpha(), 1);
    EXPECT_EQ(closed, 0);
    wait(1.0);  // the clip's ten frames, then the 0.3-s fade
    EXPECT_FALSE(window->isShowing());
    EXPECT_EQ(closed, 1);
}

TEST_F(RoundGoalWindowTest, AnyKindButGemsCountsTheScore) {
    window->ShowGoal(*screen, RoundKind::DailyScore, {{2, 3}}, 700);
    wait(0.6);
    EXPECT_EQ(score(), 700);
    EXPECT_EQ(window->gemList()->numItems(), 0);
    EXPECT_TRUE(window->flyIcons().empty());
}

TEST_F(RoundGoalWindowTest, GemGoalsFlyFromTheClipIntoHiddenSlotsAndAllHideBeforeTheClip) {
    const std::vector<GemGoal> goals = {{2, 3}, {5, 4}, {99, 1}};
    window->ShowGoal(*screen, RoundKind::CollectGems, goals, 0);
    ASSERT_EQ(window->gemList()->numItems(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* slot = static_cast<GemItem*>(window->gemList()->itemAt(i));
        EXPECT_EQ(slot->gemType(), goals[std::size_t(i)].gemKind);
        EXPECT_EQ(slot->count(), goals[std::size_t(i)].count);
        EXPECT_EQ(slot->alpha(), 0);
        EXPECT_EQ(slot->countAlpha(), 0);
    }
    step();
    ASSERT_EQ(window->flyIcons().size(), 3u);
    for (auto& fly : window->flyIcons()) {
        // From the clip's centre, small (a frame of its flight may have run).
        EXPECT_NEAR(fly->x(), window->clip()->x(), 10);
        EXPECT_NEAR(fly->y(), window->clip()->y(), 10);
        EXPECT_LT(fly->width(), 20);
    }
    wait(0.35);
    for (int i = 0; i < 3; ++i) {
        auto* slot = static_cast<GemItem*>(window->gemList()->itemAt(i));
        const ui::Loader* icon = slot->gemIcon();
        const auto centre = icon->localToOther({icon->width() / 2, icon->height() / 2},
                                               *window->contentPane());
        const auto& fly = window->flyIcons()[std::size_t(i)];
        EXPECT_NEAR(fly->x(), centre.x, 0.01);
        EXPECT_NEAR(fly->y(), centre.y, 0.01);
        EXPECT_EQ(fly->size(), icon->size());
        EXPECT_EQ(fly->url(), slot->iconUrl());
    }
    EXPECT_FALSE(window->clip()->isPlaying());
    wait(0.5);  // 0.8 s after the flights began
    for (auto& fly : window->flyIcons())
        EXPECT_EQ(fly->alpha(), 0);
    EXPECT_EQ(window->gemList()->alpha(), 0);
    EXPECT_TRUE(window->clip()->isPlaying());
    wait(1.0);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(window->flyIcons().empty());
}

TEST_F(RoundGoalWindowTest, ASecondShowingStartsAfreshAndShowsItsGoalAgain) {
    window->ShowGoal(*screen, RoundKind::CollectGems, {{1, 2}, {3, 2}}, 0);
    wait(2.5);
    ASSERT_EQ(closed, 1);
    window->ShowGoal(*screen, RoundKind::CollectGems, {{4, 1}}, 0);
    EXPECT_EQ(window->gemList()->numItems(), 1);
    EXPECT_EQ(window->gemList()->alpha(), 1);
    step();
    EXPECT_EQ(window->flyIcons().size(), 1u);
    wait(2.5);
    EXPECT_EQ(closed, 2);

    window->ShowGoal(*screen, RoundKind::Score, {}, 300);
    EXPECT_EQ(window->scoreText()->alpha(), 1);
    wait(0.6);
    EXPECT_EQ(score(), 300);
}

TEST_F(RoundGoalWindowTest, LeavingMidWayStopsEverythingAndCallsNothing) {
    for (double at : {0.1, 0.5, 1.0}) {
        SCOPED_TRACE(at);
        auto w = ui::make<RoundGoalWindow>();
        w->onClosed.set(life, [this] { ++closed; });
        w->ShowGoal(*screen, RoundKind::CollectGems, {{2, 3}, {5, 1}}, 0);
        wait(at);
        const std::size_t routines = ui::timers().routineCount();
        EXPECT_GE(routines, 1u);
        w->dispose();
        step();
        EXPECT_EQ(ui::timers().routineCount(), routines - 1);
        wait(3.0);
        EXPECT_EQ(closed, 0);
    }
}

}  // namespace
}  // namespace play::test
