// The new round's goal flying into the HUD: gem and score flights on their
// timeline, the flight curve, and that a screen leaving mid-flight is told
// nothing and keeps nothing on the root.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AdventureUiTestEnv.h"
#include "engine/SoundClips.h"
#include "play/FlightCurve.h"
#include "play/GemItem.h"
#include "play/LevelTargetIntroWindow.h"
#include "play/ScoreTargetBar.h"
#include "ui/Factory.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/MovieClip.h"
#include "ui/TextField.h"

namespace play::test {
namespace {

using data::GemGoal;
using data::RoundKind;

class LevelTargetIntroWindowTest : public AdventureUiTest {
protected:
    void SetUp() override {
        AdventureUiTest::SetUp();
        hudList = ui::make<ui::List>();
        hudList->setLayout(ui::ListLayout::Row);
        hudList->setPosition(120, 180);
        hudList->setSize(480, 120);
        screen->addChild(hudList);
        bar = place<ScoreTargetBar>(ScoreTargetBar::kUrl);
        ASSERT_TRUE(bar);
        bar->setPosition(110, 200);
        window = ui::make<LevelTargetIntroWindow>();
    }
    void TearDown() override {
        window->dispose();
        AdventureUiTest::TearDown();
    }
    // The HUD's slots for `goals`, counts hidden, as the screen builds them.
    void buildHud(const std::vector<GemGoal>& goals) {
        // Slots are appended in the order of the goals, so goal i belongs to slot i. The count
        // starts transparent and shows on landing, which makes an alpha of 1 the tests' sign that
        // a gem has arrived.
        for (const GemGoal& g : goals) {
            auto* slot = static_cast<GemItem*>(hudList->addItemFromPool(GemItem::kHudUrl));
            slot->setCount(g.count);
            slot->setGemType(g.gemKind);
            slot->setCountAlpha(0);
        }
    }
    GemItem* hudSlot(int i) { return static_cast<GemItem*>(hudList->itemAt(i)); }
    void show(RoundKind kind, const std::vector<GemGoal>& goals, int target) {
        window->showIntro(*screen, kind, goals, target, *hudList, *bar);
        // Counted rather than flagged, so a window that closes twice is noticed.
        window->onClosed.set(life, [this] { ++closed; });
    }
    // The modal fade-in (0.3 s) and the group's fade: the flights start after it.
    static constexpr double kFlightsAt = 0.3 + LevelTargetIntroWindow::kGroupFadeSec;
    // The extra frame carries the clock past the start, so the first flyer already exists when
    // this returns.
    void untilFlights() { wait(kFlightsAt + frameSec()); }

    std::shared_ptr<ui::List> hudList;
    std::shared_ptr<ScoreTargetBar> bar;
    std::shared_ptr<LevelTargetIntroWindow> window;
    int closed = 0;
};

TEST_F(LevelTargetIntroWindowTest, OneGemLandsBeforeTheWindowHasHidden) {
    const std::vector<GemGoal> goals = {{4, 6}};
    buildHud(goals);
    show(RoundKind::CollectGems, goals, 0);
    ASSERT_EQ(window->introGemList()->numItems(), 1);
    auto* intro = static_cast<GemItem*>(window->introGemList()->itemAt(0));
    EXPECT_EQ(intro->gemType(), 4);
    EXPECT_EQ(intro->count(), 6);
    untilFlights();
    ASSERT_EQ(window->flyers().size(), 1u);
    // A reference into the window's own list, good only until the window closes and empties it. A
    // landed flyer is merely made transparent and stays in the list until then.
    const auto& flyer = window->flyers().front();
    // The flyer hangs on the UI root and not in the window, so the window's fade does not take it
    // along.
    EXPECT_EQ(flyer->parent(), &ui.root());
    EXPECT_EQ(flyer->url(), hudSlot(0)->iconUrl());
    EXPECT_EQ(intro->alpha(), 0);
    wait(0.25);  // the hide has begun at 0.2 s; the flyer is still on its way
    EXPECT_TRUE(window->isShowing());
    EXPECT_EQ(hudSlot(0)->countAlpha(), 0);
    // The clock now stands at about 0.45 s, between the landing at 0.4 s and the end of the hide
    // at 0.5 s. The next wait brings it to about 0.6 s.
    wait(0.2);  // landed at 0.4 s
    EXPECT_EQ(flyer->alpha(), 0);
    EXPECT_EQ(hudSlot(0)->countAlpha(), 1);
    EXPECT_TRUE(hudSlot(0)->sparkleClip()->isPlaying());
    EXPECT_EQ(gemSounds(), 1);
    EXPECT_EQ(closed, 0);
    wait(0.15);  // hidden 0.5 s after the flights began
    EXPECT_FALSE(window->isShowing());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(window->flyers().empty());
    EXPECT_EQ(onRoot<ui::Loader>(), 0);
    EXPECT_EQ(window->introGemList()->numItems(), 0);
}

TEST_F(LevelTargetIntroWindowTest, GemsFlyOneTenthOfASecondApartIntoTheirOwnSlots) {
    const std::vector<GemGoal> goals = {{1, 2}, {3, 5}, {6, 1}};
    buildHud(goals);
    show(RoundKind::CollectGems, goals, 0);
    untilFlights();
    // The flights start at 0, 0.1 and 0.2 s. Each takes 0.4 s, so the third lands at 0.6 s.
    EXPECT_EQ(window->flyers().size(), 1u);
    wait(0.1);
    EXPECT_EQ(window->flyers().size(), 2u);
    wait(0.1);
    ASSERT_EQ(window->flyers().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(window->flyers()[std::size_t(i)]->url(), hudSlot(i)->iconUrl());
    wait(0.4);  // the last has landed; the hide began at 0.6 s
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hudSlot(i)->countAlpha(), 1);
    EXPECT_EQ(closed, 0);
    // A hide begun at 0.6 s takes 0.3 s and ends at 0.9 s. The clock is then at about 0.95 s.
    wait(0.35);
    EXPECT_EQ(closed, 1);
}

TEST_F(LevelTargetIntroWindowTest, AHudWithoutSlotsHidesAtOnce) {
    // No slots were built, so the goal has nowhere to land and gets no flyer. The hide starts
    // right away, without the 0.2 s that a single gem puts before it.
    show(RoundKind::CollectGems, {{2, 3}}, 0);
    untilFlights();
    EXPECT_TRUE(window->flyers().empty());
    wait(LevelTargetIntroWindow::kHideFadeSec + 2 * frameSec());
    EXPECT_FALSE(window->isShowing());
    EXPECT_EQ(closed, 1);
}

TEST_F(LevelTargetIntroWindowTest, AScoreGoalOfZeroStillFliesToTheBar) {
    bar->setTarget(0);
    show(RoundKind::Score, {}, 0);
    // Zero is a target like any other and is written out, not taken as a missing goal.
    EXPECT_EQ(window->scoreLabel()->text(), "0");
    untilFlights();
    ASSERT_NE(window->scoreFlyer(), nullptr);
    EXPECT_EQ(window->scoreFlyer()->text(), "0");
    EXPECT_EQ(window->scoreFlyer()->parent(), &ui.root());
    EXPECT_EQ(window->scoreLabel()->alpha(), 0);
    // The bar's own number is hidden during the flight, otherwise the player would see it twice.
    EXPECT_EQ(bar->targetText()->alpha(), 0);
    wait(LevelTargetIntroWindow::kHideFadeSec + frameSec());
    // Hidden while the number still flies; it lands a moment later.
    EXPECT_EQ(closed, 1);
    // With a score the hide starts together with the flight and ends first. So the closed callback
    // does not mean that the number has landed, and the window still has work to do after it.
    ASSERT_NE(window->scoreFlyer(), nullptr);
    wait(0.15);
    // Unlike the gems' list, which is emptied at closing, the score flyer is let go when it lands.
    EXPECT_EQ(window->scoreFlyer(), nullptr);
    EXPECT_EQ(bar->targetText()->alpha(), 1);
    EXPECT_GT(bar->targetText()->scale().x, 1);  // the landing pop
    wait(0.5);
    EXPECT_FLOAT_EQ(bar->targetText()->scale().x, 1);
    EXPECT_EQ(onRoot<ui::TextField>(), 0);
}

TEST_F(LevelTargetIntroWindowTest, LeavingMidFlightLeavesNothingBehindAndCallsNothing) {
    struct Case {
        const char* name;
        RoundKind kind;
        double at;  // after the flights began
    };
    const Case cases[] = {
        {"gems before the first flight", RoundKind::CollectGems, -0.3},
        {"gems between two flights", RoundKind::CollectGems, 0.05},
        {"gems while hiding", RoundKind::CollectGems, 0.45},
        {"score in flight", RoundKind::Score, 0.1},
        {"score landing after the hide", RoundKind::Score, 0.35},
    };
    const std::vector<GemGoal> goals = {{1, 2}, {3, 5}};
    buildHud(goals);
    bar->setTarget(500);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The HUD is shared by all cases, and an earlier one may have landed a gem on it. Hiding
        // the numbers again lets each case start alike.
        hudSlot(0)->setCountAlpha(0);
        hudSlot(1)->setCountAlpha(0);
        bar->targetText()->setAlpha(0);
        audio.clearPlays();
        // Each case disposes its window midway, so each needs a new one. The fixture's own window
        // is never shown here.
        auto w = ui::make<LevelTargetIntroWindow>();
        w->showIntro(*screen, c.kind, goals, 500, *hudList, *bar);
        w->onClosed.set(life, [this] { ++closed; });
        wait(kFlightsAt + c.at);
        // What had happened by then stays; nothing more happens.
        const int closedBefore = closed, soundsBefore = gemSounds();
        // Slot 1 belongs to the last gem, the one still to land in every gem case.
        const float landed = hudSlot(1)->countAlpha(), barShown = bar->targetText()->alpha();
        w->dispose();
        step();
        EXPECT_EQ(onRoot<ui::Loader>(), 0);
        EXPECT_EQ(onRoot<ui::TextField>(), 0);
        // Outlasts the longest remainder: from 0.3 s before the flights, two gems would have
        // landed within 0.8 s and the window closed within about 1 s.
        wait(1.5);
        EXPECT_EQ(closed, closedBefore);
        EXPECT_EQ(gemSounds(), soundsBefore);
        EXPECT_EQ(hudSlot(1)->countAlpha(), landed);
        EXPECT_EQ(bar->targetText()->alpha(), barShown);
    }
    // The cases left the last gem and the score unlanded.
    EXPECT_EQ(hudSlot(1)->countAlpha(), 0);
    EXPECT_EQ(bar->targetText()->alpha(), 0);
}

TEST(FlightCurve, SwingsOutFromTheStartAndComesInFromBelowTheEnd) {
    struct Case {
        engine::Vec2 start, end;
        ui::TweenValue c1, c2;
    };
    // In these rows the first control point is the start plus (168, 250), and the second is (end.x
    // + 25, 2 * end.y + 100). An end at y 120 gives 340, one at -60 gives -20. In the second row
    // start and end coincide, yet the control points still pull the path into a loop.
    const Case cases[] = {
        {{100, 900}, {300, 120}, {268, 1150, 0}, {325, 340, 0}},
        {{0, 0}, {0, 0}, {168, 250, 0}, {25, 100, 0}},
        {{360, 640}, {-40, -60}, {528, 890, 0}, {-15, -20, 0}},
    };
    for (const auto& c : cases) {
        const ui::BezierPath p = FlightCurve(c.start, c.end);
        EXPECT_EQ(p.p0, (ui::TweenValue{c.start.x, c.start.y, 0}));
        EXPECT_EQ(p.c1, c.c1);
        EXPECT_EQ(p.c2, c.c2);
        EXPECT_EQ(p.p3, (ui::TweenValue{c.end.x, c.end.y, 0}));
        // The path must finish exactly on its end point, or the flyer would stop beside its slot.
        EXPECT_EQ(p.at(1), p.p3);
    }
}

}  // namespace
}  // namespace play::test
