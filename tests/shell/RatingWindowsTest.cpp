// The rating prompt and the feedback window: the star intro on the virtual
// clock, what each tap reports and when, and one report per showing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShellTestEnv.h"
#include "shell/FeedbackWindow.h"
#include "shell/RatePromptWindow.h"
#include "shell/WindowNames.h"
#include "ui/Button.h"
#include "ui/TextInput.h"

namespace shell::test {
namespace {

// Shared fixture for both windows, which offer the same onRated signal, star paths and rating. The
// window is built but not shown, so each test chooses when its clock starts.
template <typename W>
class RatingTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        window = ui::make<W>();
        // The handler is tied to `life`: resetting that ends the reports while the window carries
        // on.
        window->onRated.set(life, [this](int r) {
            reports.push_back(r);
            hidingWhenReported = window->isShowing();
        });
    }
    void TearDown() override {
        window->dispose();
        ShellTest::TearDown();
    }
    ui::Button& star(int n) {
        // `template` is required because the type of window depends on W; without it the compiler
        // reads the < as less-than.
        return *window->contentPane()->template find<ui::Button>("body/stars/star" +
                                                                 std::to_string(n));
    }
    // "11100": stars 1-3 lit.
    std::string lit() {
        std::string s;
        for (int n = 1; n <= 5; ++n)
            s += star(n).isSelected() ? '1' : '0';
        return s;
    }
    void tapPart(const char* path) { tap(*window->contentPane()->findPath(path)); }

    std::shared_ptr<W> window;
    std::vector<int> reports;
    // isShowing() as it was during the latest report. True means the report came while the window
    // was still on its way out, not after it had gone.
    bool hidingWhenReported = false;
    arch::Lifetime life;
};

using RatePromptTest = RatingTest<RatePromptWindow>;
using FeedbackTest = RatingTest<FeedbackWindow>;

TEST_F(RatePromptTest, StarsLightOneByOneAndGoDarkAtOneSecond) {
    window->show();
    struct Step {
        double at;  // seconds since the window was shown
        const char* lit;
    };
    // The samples sit 0.05 s either side of each change. Star 1 is dark at 0.05 and lit at 0.15,
    // so it lights around 0.1; all five stay lit from 0.55 to 0.95 and are dark by 1.05.
    const Step kTimeline[] = {{0.05, "00000"}, {0.15, "10000"}, {0.25, "11000"},
                              {0.35, "11100"}, {0.45, "11110"}, {0.55, "11111"},
                              {0.95, "11111"}, {1.05, "00000"}, {1.5, "00000"}};
    double now = 0;
    for (const Step& s : kTimeline) {
        // The times are absolute but wait() takes a duration, so only the difference is waited.
        wait(s.at - now);
        now = s.at;
        EXPECT_EQ(lit(), s.lit) << "at " << s.at << " s";
    }
    tapPart(names::kClose);
    wait(0.35);
    window->show();
    // On the first showing all five stars were lit by 0.55 s, so a repeated intro would be visible
    // here.
    wait(0.6);
    EXPECT_EQ(lit(), "00000") << "the intro runs once";
}

TEST_F(RatePromptTest, AStarReportsItsNumberAfterTwoTenthsAndTheLastTapWins) {
    window->show();
    wait(1.1);  // after the intro
    tap(star(3));
    EXPECT_EQ(lit(), "11100");
    wait(0.05);
    tap(star(5));
    EXPECT_EQ(lit(), "11111");
    // This is 0.20 s after the tap on star 3 but 0.15 s after the one on star 5. A delay still
    // running from the first tap would have reported by now; the next 0.1 s brings the single
    // report of 5.
    wait(0.15);
    EXPECT_TRUE(reports.empty()) << "re-armed by the second tap";
    wait(0.1);
    EXPECT_EQ(reports, std::vector<int>{5});
    EXPECT_TRUE(hidingWhenReported) << "hidden first, then reported";
    EXPECT_EQ(window->rating, 5);
    wait(0.5);
    EXPECT_EQ(reports, std::vector<int>{5}) << "reported once";
    EXPECT_FALSE(window->isShowing());
}

TEST_F(RatePromptTest, ATapDuringTheIntroReportsThatStarWhateverTheIntroLightsAfter) {
    window->show();
    wait(0.12);
    tap(star(2));
    // Ends 0.42 s into the showing, after the report is due at about 0.32 s and while the intro
    // would still be lighting stars.
    wait(0.3);
    EXPECT_EQ(reports, std::vector<int>{2});
}

TEST_F(RatePromptTest, CloseReportsNoRatingAndCancelsAStarStillWaiting) {
    window->show();
    wait(1.1);
    tap(star(4));
    // Tapped before the star's 0.2 s are over. The wait below outlasts them, so a star not
    // cancelled would add a 4 after the -1.
    tapPart(names::kClose);
    wait(0.5);
    EXPECT_EQ(reports, std::vector<int>{-1});
}

TEST_F(RatePromptTest, TapsWhileItHidesReportNothingMore) {
    window->show();
    wait(1.1);
    tapPart(names::kClose);
    // No time passes after the close tap, so the window is still hiding when the star is hit.
    tap(star(5));
    wait(0.5);
    EXPECT_EQ(reports, std::vector<int>{-1});
    window->show();
    wait(0.35);
    EXPECT_EQ(lit(), "00000") << "the tap while hiding lit nothing";
    tap(star(1));
    wait(0.25);
    // One -1 from the first showing and one 1 from the second: the limit of one report starts
    // afresh with each show().
    EXPECT_EQ(reports, (std::vector<int>{-1, 1})) << "a new showing reports again";
}

TEST_F(FeedbackTest, EachWayOutReportsTheStarsChosen) {
    struct Case {
        const char* name;
        std::vector<int> stars;
        const char* leaveBy;  // nullptr: the stars alone end it
        int reported;
    };
    // No time passes between the last tap and the check, so unlike the prompt this window reports
    // without a delay. In the third case 4 is replaced by 2 before closing, and only 2 is
    // reported.
    const Case kCases[] = {
        {"five stars report at once", {5}, nullptr, 5},
        {"three then send", {3}, FeedbackWindow::kSendPath, 3},
        {"close reports as send does", {4, 2}, names::kClose, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        window->dispose();
        // A fresh window for each case, since a window remembers its stars and would carry them
        // into the next one. The handler has to be attached again with it.
        window = ui::make<FeedbackWindow>();
        window->onRated.set(life, [this](int r) { reports.push_back(r); });
        window->show();
        wait(0.35);
        for (int n : c.stars)
            tap(star(n));
        if (c.leaveBy)
            tapPart(c.leaveBy);
        EXPECT_EQ(reports, std::vector<int>{c.reported});
        wait(0.35);
        EXPECT_FALSE(window->isShowing());
    }
}

TEST_F(FeedbackTest, LeavingWithoutAStarReportsNoRatingAndTheCommentIsNotRead) {
    window->show();
    wait(0.35);
    window->contentPane()
        ->find<ui::TextInput>(FeedbackWindow::kCommentPath)
        ->setText("more levels");
    tapPart(names::kClose);
    EXPECT_EQ(reports, std::vector<int>{-1});
}

// Unlike the prompt, which opens dark again, this window keeps its choice: closing the second time
// without a tap reports 3 once more.
TEST_F(FeedbackTest, AReopenedWindowShowsAndReportsTheEarlierChoice) {
    window->show();
    wait(0.35);
    tap(star(3));
    tapPart(names::kClose);
    wait(0.35);
    window->show();
    wait(0.35);
    EXPECT_EQ(lit(), "11100");
    tapPart(names::kClose);
    EXPECT_EQ(reports, (std::vector<int>{3, 3}));
}

TEST_F(FeedbackTest, AnOwnerGoneIsNotCalled) {
    window->show();
    wait(0.35);
    life.reset();
    tap(star(5));
    EXPECT_TRUE(reports.empty());
    // The window still took the tap; only the call to the owner is gone.
    EXPECT_EQ(window->rating, 5);
}

}  // namespace
}  // namespace shell::test
