// The Challenge hint: the solver's first drop marked on the board and paid
// for with a hint, the toast when there is none, hints bought with a
// rewarded ad, and every case in which nothing is given or spent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChallengeTestEnv.h"
#include "shell/RewardedOffer.h"
#include "shell/UIHelper.h"

namespace play::test {
namespace {

using data::RoundKind;

// Opens Challenge rounds and asks for hints, by tapping the button or calling the screen directly,
// then checks the markers, the hint stock, the toast and the ad events. The stock lives in the
// challenge data and is shown again on the button, so the tests compare both. With hints in stock
// a request goes to the solver; with none it goes to a rewarded ad, whose answer arrives later
// through scripted callbacks. Cases share the stored stock, so a test that spends or sets hints
// has to restore it before the next round.
class ChallengeHintTest : public ChallengeTest {
protected:
    std::string toast() const {
        ui::Component* t = shell::UIHelper::Toast();
        // A toast that has been taken off its parent reads as empty text, the same as no toast at
        // all.
        return t && t->parent() ? t->find<ui::TextField>(shell::UIHelper::kToastText)->text() : "";
    }
    int hints() { return challenges().hintCount.get(); }
    // Sets the stored stock and the button's number together, because the tests change the stock
    // behind the screen's back and the two must agree before a tap.
    void setHints(int n) {
        challenges().hintCount.set(n);
        s().hintButton->SetCount(n);
    }
};

TEST_F(ChallengeHintTest, AHintMarksTheSolversFirstDropAndCostsOne) {
    struct Case {
        RoundKind kind;
        std::vector<std::pair<int, int>> marked;
    };
    // Clear: the board empties with three drops across; collect: the gem
    // row clears with one (every piece must still find a place).
    const Case cases[] = {{RoundKind::DailyClear, {{5, 5}, {6, 5}, {7, 5}}},
                          {RoundKind::DailyCollect, {{0, 0}, {1, 0}, {2, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        open(c.kind);
        // Guards the starting stock: the expected 1 after the tap is 2 minus the one hint spent.
        ASSERT_EQ(hints(), 2);
        tap(*s().hintButton);
        EXPECT_EQ(hintCells(), c.marked);
        EXPECT_EQ(hints(), 1);
        EXPECT_EQ(s().hintButton->Count(), 1);
        EXPECT_EQ(toast(), "");
        // The next drop takes the markers away.
        dropAt(0, c.marked.front().first, c.marked.front().second);
        // The markers are checked a moment after the drop, not in the same instant.
        wait(0.2);
        EXPECT_TRUE(hintCells().empty());
        close();
        // Puts back the hint this case spent, so the next kind also starts from 2.
        challenges().hintCount.set(2);
    }
}

TEST_F(ChallengeHintTest, NoHintIsGivenOrSpentWhenNoneCanBeShown) {
    enum class Then { Nothing, RoundOver, NoSolution, EmptyTray, TurnedPiece };
    struct Case {
        const char* name;
        RoundKind kind;
        Then then;
        std::string toast;  // empty: none
    };
    const Case cases[] = {
        {"a score round", RoundKind::DailyScore, Then::Nothing, ""},
        {"a round that is over", RoundKind::DailyClear, Then::RoundOver, ""},
        {"no solution", RoundKind::DailyClear, Then::NoSolution, "toast_no_hint"},
        {"an empty tray", RoundKind::DailyClear, Then::EmptyTray, ""},
        {"markers refused", RoundKind::DailyClear, Then::TurnedPiece, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.kind);
        switch (c.then) {
            case Then::Nothing:
                break;
            case Then::RoundOver:
                s().endRound(false);
                break;
            case Then::NoSolution:
                boardtest::draw(*s().Board, {"#.......", "........", "........", "........",
                                             "........", "........", "........", "........"});
                // No line can ever fill: two squares cover 6 of a line's 8 cells and the lone tile
                // makes 7, while three squares side by side would need 9.
                dealScripted({12, 12, 12});  // three 3 x 3 squares cannot empty it
                break;
            case Then::EmptyTray:
                s().Tray->ClearPieces();
                break;
            case Then::TurnedPiece:
                // The solver plans with the shape as the catalogue has it; a
                // piece turned since no longer fits where it says.
                boardtest::draw(*s().Board, {"........", "........", "........", "........",
                                             "........", "........", "........", "#####..."});
                // The bottom row lacks three cells, which this three-across piece would fill.
                // After the quarter turn it stands upright and covers just one of them.
                dealScripted({4});
                s().Tray->GetPiece(0)->RotateBy(90);
                break;
        }
        step();
        // Drops any toast left from opening or ending the round, so the text read below can come
        // from the hint request alone.
        shell::UIHelper::RemoveToast();
        // Taken as a baseline, because the event log also holds what earlier cases recorded.
        const int requests = events(services::AnalyticsService::kEventRewardedRequested);
        s().useHint();
        step();
        EXPECT_TRUE(hintCells().empty());
        // An unspent stock is also what lets the next case start from 2 without a reset.
        EXPECT_EQ(hints(), 2);
        EXPECT_EQ(s().hintButton->Count(), 2);
        EXPECT_EQ(toast(), c.toast.empty() ? "" : model().GetMessage(c.toast));
        EXPECT_EQ(events(services::AnalyticsService::kEventRewardedRequested), requests)
            << "no ad asked for";
        close();
    }
}

TEST_F(ChallengeHintTest, WithNoHintsLeftARewardedAdBuysTwo) {
    enum class Ad { Pays, ClosesUnpaid, NotReady };
    struct Case {
        const char* name;
        Ad ad;
        int hintsAfter;
    };
    const Case cases[] = {{"the ad pays", Ad::Pays, 2},
                          {"the ad closes unpaid", Ad::ClosesUnpaid, 0},
                          {"no ad ready", Ad::NotReady, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(RoundKind::DailyCollect);
        setHints(0);
        EXPECT_EQ(s().hintButton->find<ui::TextField>(CounterButton::kCountText)->text(), "0");
        // A null ad stands for the case where nothing is loaded, and selects the branch of checks
        // further down.
        std::shared_ptr<sdk::ScriptedAd> ad = c.ad == Ad::NotReady ? nullptr : loadAd();
        // Loading may log events of its own, so the log is emptied after it and the counts below
        // start at the tap.
        analytics.events.clear();
        const std::size_t loadsBefore = ads.loads.size();
        tap(*s().hintButton);
        EXPECT_EQ(events(services::AnalyticsService::kEventRewardedRequested), 1);
        if (ad) {
            if (c.ad == Ad::Pays)
                ad->fireEarned();
            // Both loaded cases close the ad; what differs is whether the reward was earned first.
            // The answer reaches the screen once the queued callbacks are delivered and a frame
            // has run.
            ad->fireClosed();
            sdk::scripted::deliver();
            step();
            EXPECT_EQ(events(services::AnalyticsService::kEventRewardedNotReady), 0);
        } else {
            EXPECT_EQ(events(services::AnalyticsService::kEventRewardedNotReady), 1);
            EXPECT_GT(ads.loads.size(), loadsBefore) << "an ad is asked for the next try";
            EXPECT_EQ(toast(), shell::UIHelper::GetTranslation(shell::RewardedOffer::kNotReadyKey));
        }
        EXPECT_EQ(hints(), c.hintsAfter);
        EXPECT_EQ(s().hintButton->Count(), c.hintsAfter);
        EXPECT_TRUE(hintCells().empty()) << "bought hints are not spent at once";
        close();
        // Forgets recorded loads and marks each slot as idle, so the next case can load an ad from
        // a fresh start.
        ads.loads.clear();
        for (auto& slot : rewarded->Slots())
            slot.isLoading = false;
    }
}

TEST_F(ChallengeHintTest, TheAdsAnswerCountsFromTheStockAtTheClick) {
    open(RoundKind::DailyClear);
    setHints(0);
    // The second argument is the stock when the ad was asked for, and a paid ad sets the stock to
    // that plus 2. The next call shows it: the stock is 2 by then, yet an answer for 3 gives 5,
    // not 4.
    s().OnHintAdResult(true, 0);
    EXPECT_EQ(hints(), 2);
    s().OnHintAdResult(true, 3);
    EXPECT_EQ(hints(), 5);
    s().OnHintAdResult(false, 3);
    EXPECT_EQ(hints(), 5) << "an unpaid ad changes nothing";
}

TEST_F(ChallengeHintTest, AnAdThatAnswersAfterTheScreenIsGoneGivesNothing) {
    open(RoundKind::DailyClear);
    setHints(0);
    auto ad = loadAd();
    tap(*s().hintButton);
    // The screen has to close between the tap and the ad's callbacks; the local pointer keeps the
    // ad alive so it can still answer.
    close();
    ad->fireEarned();
    ad->fireClosed();
    sdk::scripted::deliver();
    step();
    EXPECT_EQ(hints(), 0);
}

}  // namespace
}  // namespace play::test
