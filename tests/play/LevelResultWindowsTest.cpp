// The level-complete and level-failed windows: what each shows of the goal,
// the reveal and the buttons' entrance on their timeline, the hard mark and
// the finished page, and one answer per showing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "AdventureUiTestEnv.h"
#include "data/tables/RoundTable.h"
#include "play/GemItem.h"
#include "play/LevelCompleteWindow.h"
#include "play/LevelFailedWindow.h"
#include "play/StateTitleButton.h"
#include "ui/Button.h"
#include "ui/List.h"
#include "ui/TextField.h"

namespace play::test {
namespace {

using data::GemGoal;
using data::RoundKind;

// Three different kinds with three different counts (3, 4 and 1), so a slot that shows its
// neighbour's goal fails the comparison.
const std::vector<GemGoal> kGoals = {{2, 3}, {5, 4}, {99, 1}};

class LevelResultWindowsTest : public AdventureUiTest {
protected:
    void SetUp() override {
        AdventureUiTest::SetUp();
        // Both windows live through the whole test and are shown again and again, so each showing
        // has to clear what the last one left.
        complete = ui::make<LevelCompleteWindow>();
        failed = ui::make<LevelFailedWindow>();
        // Both windows report into the one list: next, continue and retry arrive as true, home as
        // false.
        complete->onResult.set(life, [this](bool next) { answers.push_back(next); });
        failed->onResult.set(life, [this](bool retry) { answers.push_back(retry); });
    }
    // The windows go before the base fixture takes down the screen they were shown on. In the
    // disposal test this is the second dispose of both, so dispose has to bear being called twice.
    void TearDown() override {
        complete->dispose();
        failed->dispose();
        AdventureUiTest::TearDown();
    }
    GemItem* slot(ui::List* list, int i) { return static_cast<GemItem*>(list->itemAt(i)); }
    // One flag per slot, true only when the slot is both visible and done. A false does not tell a
    // hidden slot from a visible one that is not done yet.
    std::vector<bool> shownAndDone(ui::List* list) {
        std::vector<bool> out;
        for (int i = 0; i < list->numItems(); ++i)
            out.push_back(slot(list, i)->isVisible() && slot(list, i)->isDone());
        return out;
    }

public:  // the cases' lambdas pick the buttons
    // A test body belongs to a class derived from this fixture, and C++ does not let it reach
    // protected members through a plain fixture reference, which is what the lambdas are handed.
    std::shared_ptr<LevelCompleteWindow> complete;
    std::shared_ptr<LevelFailedWindow> failed;
    std::vector<bool> answers;
};

TEST_F(LevelResultWindowsTest, CompletedGemGoalsTurnDoneAFiftiethOfASecondApart) {
    complete->showComplete(*screen, RoundKind::CollectGems, kGoals, 0);
    ui::List* list = complete->gemList();
    ASSERT_EQ(list->numItems(), 3);
    // No time has passed since the show, so the first slot turns done within the call itself. Each
    // wait below then covers exactly one further slot.
    EXPECT_EQ(shownAndDone(list), (std::vector<bool>{true, false, false}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(slot(list, i)->count(), kGoals[std::size_t(i)].count);
    wait(0.05);
    EXPECT_EQ(shownAndDone(list), (std::vector<bool>{true, true, false}));
    wait(0.05);
    EXPECT_EQ(shownAndDone(list), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(plays(engine::clips::kCollectFinished), 0);  // the reveal is silent
}

TEST_F(LevelResultWindowsTest, TheNextButtonPopsInAfterAMomentAndMarksAHardRound) {
    const auto& rounds = data::RoundTable::Instance();
    // The cases lean on two rows of the shipped table. If these rounds change there, the test
    // stops here instead of blaming the button.
    ASSERT_TRUE(rounds.GetById(6) && rounds.GetById(6)->difficult == 1);
    ASSERT_TRUE(rounds.GetById(5) && rounds.GetById(5)->difficult == 0);
    struct Case {
        const char* name;
        int following;
        bool hard;
    };
    const Case cases[] = {
        {"a hard round follows", 6, true},
        {"an ordinary round follows", 5, false},
        {"the adventure's last round was won", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The model already points at the round after the one won when the window is shown, with 0
        // for none. It must be set before the show, since the mark is checked right after it.
        model().currentRoundId = c.following;
        complete->showComplete(*screen, RoundKind::Score, {}, 1200);
        EXPECT_EQ(complete->scoreText()->text(), "1200");
        EXPECT_EQ(complete->nextButton()->hasHardMark(), c.hard);
        EXPECT_EQ(complete->nextButton()->alpha(), 0);
        // One frame past the 0.3 s delay the button is fully opaque but still small, which catches
        // the pop near its start.
        wait(0.3 + frameSec());
        EXPECT_EQ(complete->nextButton()->alpha(), 1);
        EXPECT_LT(complete->nextButton()->scale().x, 0.7f);
        wait(1.0);
        EXPECT_FLOAT_EQ(complete->nextButton()->scale().x, 1);
        // The continue button has grown to full size as well, although nothing marked the
        // adventure as finished.
        EXPECT_FLOAT_EQ(complete->continueButton()->scale().x, 1);
        // Going home closes the window, so the next case can show it again. The answer comes at
        // the end of the hide, hence the wait.
        tap(*complete->homeButton());
        wait(0.4);
    }
    // One home tap per case gives three falses. The parentheses matter: they ask for three copies
    // of false, not a list of two values.
    EXPECT_EQ(answers, std::vector<bool>(3, false));
}

TEST_F(LevelResultWindowsTest, TheFinishedPageOffersContinueInPlaceOfNext) {
    model().currentRoundId = 0;
    complete->showComplete(*screen, RoundKind::Score, {}, 900);
    EXPECT_FALSE(complete->isAdventureFinishedShown());
    EXPECT_TRUE(complete->nextButton()->isVisible());
    // The page is switched on the window already showing, without a second show, while the
    // buttons' entrance is still to run.
    complete->markAdventureFinished();
    EXPECT_TRUE(complete->isAdventureFinishedShown());
    EXPECT_FALSE(complete->nextButton()->isVisible());
    EXPECT_TRUE(complete->continueButton()->isVisible());
    wait(1.5);
    tap(*complete->continueButton());
    wait(0.4);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(LevelResultWindowsTest, AFailedGemRoundShowsEveryGoalWithItsFullCount) {
    failed->showFailed(*screen, RoundKind::CollectGems, kGoals, 0);
    ui::List* list = failed->gemList();
    ASSERT_EQ(list->numItems(), 3);
    // Checked with no wait after the show: the failed window has no staged reveal, so the whole
    // row is there from the first moment.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slot(list, i)->gemType(), kGoals[std::size_t(i)].gemKind);
        EXPECT_EQ(slot(list, i)->count(), kGoals[std::size_t(i)].count);
        EXPECT_FALSE(slot(list, i)->isDone());
        EXPECT_TRUE(slot(list, i)->isVisible());
    }
    tap(*failed->homeButton());
    wait(0.4);
    // A second showing starts from a fresh row.
    failed->showFailed(*screen, RoundKind::CollectGems, {{1, 8}}, 0);
    // Three goals, then one: a row that kept its old slots would count 4 here. The list object
    // itself stays the same across showings, only its items change.
    EXPECT_EQ(list->numItems(), 1);
    EXPECT_EQ(slot(list, 0)->count(), 8);
}

TEST_F(LevelResultWindowsTest, EachShowingAnswersOnceWhateverIsTapped) {
    struct Case {
        const char* name;
        bool completeWindow;
        // The buttons are looked up when the case runs, after its window is shown, and not when
        // the table is built.
        std::function<std::vector<ui::Button*>(LevelResultWindowsTest&)> taps;
        std::vector<bool> answers;
    };
    const Case cases[] = {
        {"next", true, [](auto& t) { return std::vector<ui::Button*>{t.complete->nextButton()}; },
         {true}},
        {"home", true, [](auto& t) { return std::vector<ui::Button*>{t.complete->homeButton()}; },
         {false}},
        {"next twice", true,
         [](auto& t) {
             return std::vector<ui::Button*>{t.complete->nextButton(), t.complete->nextButton()};
         },
         {true}},
        {"home, then next while hiding", true,
         [](auto& t) {
             return std::vector<ui::Button*>{t.complete->homeButton(), t.complete->nextButton()};
         },
         {false}},
        {"retry", false, [](auto& t) { return std::vector<ui::Button*>{t.failed->retryButton()}; },
         {true}},
        {"home", false, [](auto& t) { return std::vector<ui::Button*>{t.failed->homeButton()}; },
         {false}},
        {"retry, then home while hiding", false,
         [](auto& t) {
             return std::vector<ui::Button*>{t.failed->retryButton(), t.failed->homeButton()};
         },
         {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.completeWindow ? "complete: " : "failed: ") + c.name);
        answers.clear();
        if (c.completeWindow)
            complete->showComplete(*screen, RoundKind::Score, {}, 100);
        else
            failed->showFailed(*screen, RoundKind::Score, {}, 100);
        wait(1.5);
        // The taps follow each other with no wait between them, so a second one reaches a window
        // that is already hiding. The first tap decides: home then next gives a single false.
        for (ui::Button* b : c.taps(*this))
            tap(*b);
        EXPECT_TRUE(answers.empty());  // only once the window has hidden
        wait(0.4);
        EXPECT_EQ(answers, c.answers);
        // Both have to be gone, because the next case may show the other window on the same
        // screen.
        EXPECT_FALSE(complete->isShowing() || failed->isShowing());
    }
}

TEST_F(LevelResultWindowsTest, AWindowDisposedWhileHidingTellsNoOne) {
    complete->showComplete(*screen, RoundKind::CollectGems, kGoals, 0);
    wait(0.02);  // the reveal and the buttons' entrance still running
    tap(*complete->homeButton());
    // The fixture still owns the window after dispose, so a timer or tween left running would find
    // a live object and could still answer.
    complete->dispose();
    failed->showFailed(*screen, RoundKind::Score, {}, 10);
    wait(0.5);
    tap(*failed->retryButton());
    failed->dispose();
    // Longer than the reveal, the entrance and the hide together, so a late answer would have
    // arrived by now.
    wait(2.0);
    EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace play::test
