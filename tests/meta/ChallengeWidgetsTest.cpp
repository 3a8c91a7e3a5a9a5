// The calendar's small parts: a round row's pages, the month progress and
// its thresholds, the trophy badge and the tab's badge button.

#include <gtest/gtest.h>

#include <string>

#include "ChallengeTestEnv.h"
#include "meta/BadgeButton.h"
#include "meta/ChallengeRoundRow.h"
#include "meta/MonthTrophyProgress.h"
#include "meta/TrophyBadge.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

// Builds single widgets from their packages, sets their state directly and reads back the
// controllers, texts and pictures that result. The row, progress and badge tests go through
// build(), which puts the widget on the root, and dispose of it at the end; the tab buttons come
// from makeTabButton() and stay off the root. One widget serves a whole table of cases, so each
// case also checks the change from the state before it.
class ChallengeWidgetsTest : public ChallengeTest {
protected:
    template <typename T>
    std::shared_ptr<T> build(const char* url) {
        // The cast gives null both for a failed build and for an object of another class. The
        // check here is non-fatal, as a function that returns a value can't use ASSERT, so callers
        // assert on the pointer themselves.
        auto c = std::dynamic_pointer_cast<T>(ui::createObject(url));
        EXPECT_NE(c, nullptr) << ui::lastBuildError();
        if (c)
            ui.root().addChild(c);
        return c;
    }
};

TEST_F(ChallengeWidgetsTest, ARoundRowShowsHowManyRoundsAreDone) {
    struct Case {
        int total, done;
        int layout, progress;
        bool startOffered;
    };
    // Progress page 3 stands for complete whatever the total: 1 of 3 shows page 1, but 1 of 1
    // shows page 3.
    const Case cases[] = {
        {3, 0, 1, 0, true}, {3, 1, 1, 1, true},  {3, 2, 1, 2, true},
        {3, 3, 1, 3, false},  // complete: nothing to start
        {1, 0, 0, 0, true}, {1, 1, 0, 3, false},  // a single round goes straight to complete
    };
    auto row = build<ChallengeRoundRow>(ChallengeRoundRow::kUrl);
    ASSERT_NE(row, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.done) + " of " + std::to_string(c.total));
        // The total goes first, because SetDone() ignores a number above it.
        row->SetTotal(c.total);
        row->SetDone(c.done);
        EXPECT_EQ(row->controller("layout")->selectedIndex(), c.layout);
        EXPECT_EQ(row->controller("progress")->selectedIndex(), c.progress);
        EXPECT_EQ(row->StartButton().isVisible(), c.startOffered);
    }
    row->SetTotal(3);
    // Starting from 1 tells the outcomes apart: clamping would give 3 and a reset 0.
    row->SetDone(1);
    row->SetDone(4);
    EXPECT_EQ(row->Done(), 1) << "above the total changes nothing";
    EXPECT_EQ(row->controller("progress")->selectedIndex(), 1);

    int starts = 0;
    // Declared after the counter, so the connection ends before the variable its handler refers
    // to.
    arch::Lifetime owner;
    owner.add(row->onStart.connect([&] { ++starts; }));
    tap(row->StartButton());
    EXPECT_EQ(starts, 1);
    row->dispose();
}

TEST_F(ChallengeWidgetsTest, TheMonthProgressShowsThePointsAndThresholds) {
    struct Case {
        int days, gold, silver, copper;
    };
    // Gold is the month's full 7 points a day, silver half of that and copper a fifth, both
    // rounded up: 31 days give 217, then 108.5 becomes 109 and 43.4 becomes 44.
    const Case cases[] = {{28, 196, 98, 40}, {29, 203, 102, 41}, {30, 210, 105, 42},
                          {31, 217, 109, 44}};
    auto progress = build<MonthTrophyProgress>(MonthTrophyProgress::kUrl);
    ASSERT_NE(progress, nullptr);
    auto* bar = progress->child<ui::ProgressBar>("bar");
    EXPECT_EQ(bar->max(), 217) << "a 31-day month until the first month is set";
    auto text = [&](const char* path) { return progress->child<ui::TextField>(path)->text(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + " days");
        const int total = c.days * 7;
        progress->SetProgress(c.silver, total);
        EXPECT_EQ(text("text"), std::to_string(c.silver) + "/" + std::to_string(total));
        EXPECT_EQ(text("gold/text"), std::to_string(c.gold));
        EXPECT_EQ(text("silver/text"), std::to_string(c.silver));
        EXPECT_EQ(text("copper/text"), std::to_string(c.copper));
        EXPECT_EQ(bar->max(), total);
        // Texts and maximum are right at once; the bar's value is read after it has had time to
        // move.
        wait(0.35);
        EXPECT_DOUBLE_EQ(bar->value(), c.silver);
    }
    progress->SetProgress(210, 210);
    wait(0.35);
    EXPECT_DOUBLE_EQ(bar->value(), bar->max()) << "a full month fills the bar";
    progress->dispose();
}

TEST_F(ChallengeWidgetsTest, ABadgeKeepsItsPictureForAnEmptyOne) {
    auto badge = build<TrophyBadge>(TrophyBadge::kItemUrl);
    ASSERT_NE(badge, nullptr);
    const std::string packaged = badge->Icon();
    EXPECT_FALSE(packaged.empty());
    // An empty address means no change, both for the packaged picture and for one set later.
    badge->SetIcon("");
    EXPECT_EQ(badge->Icon(), packaged);
    badge->SetIcon("ui://Art/badge3_gold");
    EXPECT_EQ(badge->Icon(), "ui://Art/badge3_gold");
    badge->SetIcon("");
    EXPECT_EQ(badge->Icon(), "ui://Art/badge3_gold");
    badge->dispose();
}

TEST_F(ChallengeWidgetsTest, ABadgeButtonShowsItsCount) {
    auto tab = makeTabButton();
    ASSERT_NE(tab, nullptr);
    auto* badge = tab->child<ui::Label>("badge");
    tab->SetBadge(0, false);
    EXPECT_FALSE(badge->isVisible());
    tab->SetBadge(3, true);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->child<ui::TextField>("title")->text(), "3");

    auto plain = makeTabButton(false);
    ASSERT_NE(plain, nullptr);
    plain->SetBadge(3, true);  // no badge: nothing to show
    EXPECT_EQ(plain->numChildren(), 0);
}

}  // namespace
}  // namespace meta::test
