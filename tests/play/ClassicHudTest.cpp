// The Classic HUD's score display and combo badge: the flame by streak tier,
// the bursts and their 5 s, the badge's count, pages and effects, and
// leaving in the middle of a burst.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayUiTestEnv.h"
#include "board/view/EffectInstance.h"
#include "play/ClassicScoreDisplay.h"
#include "play/ComboStreakBadge.h"
#include "play/EffectTable.h"
#include "ui/Controller.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace play::test {
namespace {

// Puts a score display and a combo badge under the UI root, sets streaks, scores and badge states
// on them, lets time pass and looks at what their effect holders carry. Effect instances are
// compared by address: the same pointer means the effect simply went on, a different one that it
// was started anew. Bursts and the score's counting run on the shared timer and tween services, so
// the tests also check that nothing is left running there after a burst or after the display is
// disposed.
class ClassicHudTest : public PlayUiTest {
protected:
    void SetUp() override {
        PlayUiTest::SetUp();
        display = build<ClassicScoreDisplay>(ClassicScoreDisplay::kUrl);
        badge = build<ComboStreakBadge>(ComboStreakBadge::kUrl);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use both widgets without checking them.
        ASSERT_TRUE(display && badge);
        ui.root().addChild(display);
        ui.root().addChild(badge);
    }
    board::EffectInstance* flame() {
        // Null means either that there is no holder or that the holder is empty; the tests treat
        // the two alike.
        return display->flameHolder() ? display->flameHolder()->effect() : nullptr;
    }
    board::EffectInstance* burst() {
        return display->burstHolder() ? display->burstHolder()->effect() : nullptr;
    }
    // Needs a burst holder to exist, so call it only after a burst has been started.
    std::string burstName() { return display->burstHolder()->effectName(); }

    std::shared_ptr<ClassicScoreDisplay> display;
    std::shared_ptr<ComboStreakBadge> badge;
};

TEST_F(ClassicHudTest, FlameTiersFollowTheStreak) {
    struct Case {
        int streak;
        std::string_view flame, burst;
    };
    // The rows hold both ends of each tier: 1 to 4, 5 to 9, 10 to 14, 15 to 19, and 20 upwards
    // without a limit. Zero and below have neither flame nor burst.
    const Case cases[] = {
        {-1, "", ""},
        {0, "", ""},
        {1, effects::kFlame1, effects::kBurst1},
        {4, effects::kFlame1, effects::kBurst1},
        {5, effects::kFlame2, effects::kBurst2},
        {9, effects::kFlame2, effects::kBurst2},
        {10, effects::kFlame3, effects::kBurst3},
        {14, effects::kFlame3, effects::kBurst3},
        {15, effects::kFlame4, effects::kBurst4},
        {19, effects::kFlame4, effects::kBurst4},
        {20, effects::kFlame5, effects::kBurst5},
        {120, effects::kFlame5, effects::kBurst5},
    };
    // One display goes through the whole table, so the rows also cover changing from one tier to
    // the next, while the static lookups are checked beside it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.streak);
        EXPECT_EQ(ClassicScoreDisplay::flameEffect(c.streak), c.flame);
        EXPECT_EQ(ClassicScoreDisplay::burstEffect(c.streak), c.burst);
        display->setStreak(c.streak, false);
        EXPECT_EQ(display->flameEffectPath(), c.flame);
        EXPECT_EQ(flame() != nullptr, !c.flame.empty());
    }
}

TEST_F(ClassicHudTest, TheFlameChangesOnlyWithItsTier) {
    display->setStreak(4, false);
    board::EffectInstance* tier1 = flame();
    ASSERT_NE(tier1, nullptr);
    display->setStreak(5, false);
    board::EffectInstance* tier2 = flame();
    EXPECT_NE(tier2, tier1) << "4 → 5 replaces the flame";
    EXPECT_EQ(display->flameEffectPath(), effects::kFlame2);
    display->setStreak(6, false);
    // An unchanged pointer is the proof here: a flame replaced by another of the same tier would
    // have the right path but start over.
    EXPECT_EQ(flame(), tier2) << "5 → 6 leaves it burning";

    display->setStreak(0, false);
    EXPECT_EQ(flame(), nullptr);
    EXPECT_EQ(display->flameEffectPath(), "");
    display->setStreak(1, false);
    EXPECT_NE(flame(), nullptr) << "a new streak lights the first flame again";
    EXPECT_EQ(display->flameEffectPath(), effects::kFlame1);
}

TEST_F(ClassicHudTest, EachBurstClearsTheHolderFiveSecondsAfterItBegan) {
    display->setStreak(2, true);
    board::EffectInstance* first = burst();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(burstName(), effects::kBurst1);
    wait(3.0);
    display->setStreak(6, true);
    EXPECT_NE(burst(), first) << "the second burst replaces the first";
    EXPECT_EQ(burstName(), effects::kBurst2);
    // The clock now stands at 4.9 s after the first burst and 1.9 s after the second; the next
    // wait takes it to 5.1 s, past the first burst's end only.
    wait(1.9);
    EXPECT_NE(burst(), nullptr);
    wait(0.2);
    EXPECT_EQ(burst(), nullptr) << "5 s after the first burst began, the second goes too";
    // Reaches 8.1 s, past the moment when the second burst's own 5 s end, so both timers have run
    // out and the routine count must be zero.
    wait(3.0);
    EXPECT_EQ(burst(), nullptr);
    EXPECT_EQ(ui::timers().routineCount(), 0u);

    display->setStreak(3, true);
    ASSERT_NE(burst(), nullptr);
    // No wait follows: the clearing has to happen inside this call and not on a timer.
    display->setStreak(0, true);
    EXPECT_EQ(burst(), nullptr) << "a broken streak's burst clears at once";
}

TEST_F(ClassicHudTest, LeavingInTheMiddleOfABurstEndsIt) {
    display->setStreak(7, true);
    display->showScore(900, true);
    // At 2 s the burst's 5 s are still running, so a routine count of zero below can only come
    // from dispose.
    wait(2.0);
    display->dispose();
    step();
    EXPECT_EQ(ui::timers().routineCount(), 0u);
    EXPECT_EQ(ui::tweens().runningCount(), 0u);
    // Runs on to 6 s, past the burst's planned end. There is nothing to compare; a callback left
    // behind would act on the disposed display here.
    wait(4.0);
}

TEST_F(ClassicHudTest, TheScoreCountsUpFromTheLastScoreShown) {
    auto* text = display->find<ui::TextField>(ClassicScoreDisplay::kScoreText);
    display->showScore(100, false);
    display->showScore(250, true);
    // The shown score is the number being counted towards, so it is 250 at once while the text
    // still climbs from 100.
    EXPECT_EQ(display->shownScore(), 250);
    wait(0.25);
    EXPECT_GT(std::stoi(text->text()), 100);
    wait(0.3);
    EXPECT_EQ(text->text(), "250");
    display->showScore(0, false);
    EXPECT_EQ(text->text(), "0") << "a new game shows 0 at once";
}

TEST_F(ClassicHudTest, TheBadgeShowsTheCountAndEachStatesPageAndEffect) {
    auto* count = badge->find<ui::TextField>(ComboStreakBadge::kCountText);
    EXPECT_EQ(count->text(), "Combo");
    badge->setStreakCount(3);
    EXPECT_EQ(count->text(), "Combo ×3");
    badge->setStreakCount(0);
    EXPECT_EQ(count->text(), "Combo");

    struct Case {
        ComboBadgeState state;
        std::string_view effect;
    };
    // Normal stands last so that it follows a state with an effect, which shows that the effect is
    // removed and not merely never set.
    const Case cases[] = {
        {ComboBadgeState::PreActivated, effects::kBadgePreActivated},
        {ComboBadgeState::Activated, effects::kBadgeActivated},
        {ComboBadgeState::Break1, effects::kBadgeBreak1},
        {ComboBadgeState::Break2, effects::kBadgeBreak2},
        {ComboBadgeState::Normal, ""},
    };
    ui::Controller* page = badge->controller(ComboStreakBadge::kStateController);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        badge->setState(c.state);
        EXPECT_EQ(badge->state(), c.state);
        // The enum's values double as page indexes of the badge's controller, so the enum and the
        // package's pages must keep the same order.
        EXPECT_EQ(page->selectedIndex(), static_cast<int>(c.state));
        EXPECT_EQ(badge->stateEffectHolder()->effectName(), c.effect);
        EXPECT_EQ(badge->stateEffectHolder()->hasEffect(), !c.effect.empty());
    }
}

TEST_F(ClassicHudTest, TheBadgeEffectStartsAgainAtEveryCall) {
    badge->setState(ComboBadgeState::Break1);
    board::EffectInstance* first = badge->stateEffectHolder()->effect();
    ASSERT_NE(first, nullptr);
    wait(0.5);
    // Setting the same state again must make a new instance, unlike the flame, which burns on
    // within its tier.
    badge->setState(ComboBadgeState::Break1);
    EXPECT_NE(badge->stateEffectHolder()->effect(), first) << "played from its beginning again";
}

}  // namespace
}  // namespace play::test
