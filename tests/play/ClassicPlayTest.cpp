// The Classic game headless: a new game, the score of a placement with its
// combo counters and task events, the badge through a streak, the
// once-a-game celebration, the guided first game and leaving mid-sequence.

#include "play/ClassicPlayViewController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "ClassicTestEnv.h"
#include "data/GameModel.h"
#include "data/progress/TaskEvents.h"
#include "play/AnimatedNumberLabel.h"
#include "play/ComboBadgeState.h"
#include "play/ComboStreakBadge.h"
#include "play/ClassicScoreDisplay.h"
#include "sdk/AnalyticsClient.h"
#include "ui/Button.h"

namespace play::test {
namespace {

using data::TaskCond;

// Opens the Classic screen and tests it on two levels: scoring, records and badge by calling the
// screen's methods directly, the guide and early leaving by dragging pieces and letting time pass.
// This helper packs a task event as the pair of numbers a TaskLog holds, so that whole event lists
// can be compared, order included. The game model outlives a screen, so a test that opens several
// in a loop closes each one and resets the best scores that the next would meet.
std::pair<int, int> ev(TaskCond c, int value) {
    return {static_cast<int>(c), value};
}

TEST_F(ClassicTest, ANewGameAfterTheGuide) {
    model().guideCompleted.set(1);
    model().classicGamesStarted.set(4);
    model().bestScore.set(777);
    // Created before the screen opens, because the event for starting a game is sent during the
    // opening.
    TaskLog tasks;
    TestClassic& screen = open();
    EXPECT_EQ(model().classicGamesStarted.get(), 5);
    EXPECT_EQ(model().gamesStarted.get(), 1);
    EXPECT_EQ(screen.Tray->pieces().size(), 3u);
    EXPECT_FALSE(screen.Board->IsEmpty()) << "a start board of the round table";
    EXPECT_EQ(screen.BestAtStart, 777);
    EXPECT_EQ(screen.BestScoreLabel->value(), 777);
    EXPECT_TRUE(screen.PauseButton->isVisible());
    EXPECT_EQ(tasks.events.back(), ev(TaskCond::PlayClassic, 1));
    EXPECT_FALSE(saved()) << "nothing saved before a save point";
}

TEST_F(ClassicTest, TheScoreOfAPlacement) {
    struct Case {
        const char* name;
        int lines;  // the first `lines` rows are cleared
        int comboBefore, eliminateBefore, nonEliminateBefore;
        int cells;
        bool emptied;
        bool guided;
        int points;
        int comboAfter;
        std::vector<std::pair<int, int>> events;  // besides the score events
    };
    using C = TaskCond;
    // Points are 2 per cell, plus the line value times (combo + 1), plus 300 for an emptied board.
    // The line values for one to six lines are 20, 40, 120, 240, 400 and 600. One line with 3
    // cells at combo 3 gives 6 + 20 × 4 = 86; two lines with 4 cells that empty the board give 8 +
    // 40 + 300 = 348. The combo rises from a streak's second clear on, and a third placement in a
    // row without a clear sets it to 0.
    const Case cases[] = {
        {"no clear", 0, 0, 0, 0, 4, false, false, 8, 0, {}},
        {"a third placement without a clear ends the streak", 0, 2, 3, 2, 4, false, false, 8, 0,
         {}},
        {"first clear of a streak", 1, 0, 0, 0, 3, false, false, 26, 0, {ev(C::ClearLine, 1)}},
        {"one line with the combo at 3", 1, 2, 3, 0, 3, false, false, 86, 3,
         {ev(C::ClearLine, 1), ev(C::ClassicCombos, 3)}},
        {"two lines as the streak's second clear", 2, 0, 1, 0, 4, false, false, 88, 1,
         {ev(C::ClearLine, 2), ev(C::ClassicCombos, 1)}},
        {"a clear after two misses still counts", 1, 1, 2, 2, 1, false, false, 2 + 60, 2,
         {ev(C::ClearLine, 1), ev(C::ClassicCombos, 2)}},
        {"three lines", 3, 0, 0, 0, 5, false, false, 130, 0, {ev(C::ClearLine, 3)}},
        {"four lines", 4, 0, 0, 0, 4, false, false, 248, 0, {ev(C::ClearLine, 4)}},
        {"five lines", 5, 0, 0, 0, 5, false, false, 410, 0, {ev(C::ClearLine, 5)}},
        {"six lines", 6, 0, 0, 0, 6, false, false, 612, 0, {ev(C::ClearLine, 6)}},
        {"the board emptied", 2, 0, 0, 0, 4, true, false, 348, 0,
         {ev(C::ClearLine, 2), ev(C::ClearScreen, 1)}},
        // The counters run in the guide too (their combo event with them);
        // only the score and the bonus leave the combo out.
        {"the board emptied in the guide", 1, 0, 1, 0, 3, true, true, 26, 0,
         {ev(C::ClearLine, 1), ev(C::ClassicCombos, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before opening, so that the screen starts in the guide or in a normal game as the
        // case needs.
        model().guideCompleted.set(c.guided ? 0 : 1);
        TestClassic& screen = open();
        // The counters are overwritten after opening, which puts the screen in the middle of a
        // streak without playing up to it.
        screen.ComboNum = c.comboBefore;
        screen.EliminateTimes = c.eliminateBefore;
        screen.NonEliminateTimes = c.nonEliminateBefore;
        screen.score_ = 0;
        screen.Board->ResetCells();
        // A single block in the last row, which no case clears, keeps the board from counting as
        // empty; otherwise the clearing cases would also earn the bonus of 300.
        if (!c.emptied)
            boardtest::draw(*screen.Board, {"........", "........", "........", "........",
                                            "........", "........", "........", "#......."});
        std::vector<int> rows;
        for (int y = 0; y < c.lines; ++y)
            rows.push_back(y);
        // The cells all share one default position, since the score depends on how many there are
        // and not on the shape.
        auto piece = boardtest::piece(std::vector<board::Vec2f>(static_cast<std::size_t>(c.cells)));
        // Created after the opening, so that the list holds the placement's events alone.
        TaskLog tasks;
        const ScoreData score = screen.scorePlacement(rows, {}, {}, *piece);
        EXPECT_EQ(score.total(), c.points);
        EXPECT_EQ(score.ComboNum, c.comboAfter);
        EXPECT_EQ(screen.score_, c.points);
        std::vector<std::pair<int, int>> expected = c.events;
        // The two score events come after the clear and combo events, and the comparison below
        // depends on that order. The record event is expected in every case because the best score
        // is 0 before each placement.
        expected.push_back(ev(C::ClassicScore, c.points));
        expected.push_back(ev(C::ClassicNewRecord, c.points));
        EXPECT_EQ(tasks.events, expected);
        closeAndForget();
        // Without this the second case would fail: it scores 8 like the first, which would not
        // beat a best of 8, and its record event would be missing.
        model().bestScore.set(0);
    }
}

TEST_F(ClassicTest, TheBadgeThroughAStreak) {
    model().guideCompleted.set(1);
    TestClassic& screen = open();
    auto piece = boardtest::piece({{0, 0}});
    struct Step {
        int lines;
        ComboBadgeState state;
        int combo;
    };
    // The two-line step raises the combo from 1 to 2 only, as a placement counts as one clear
    // however many lines it takes. Two misses keep the combo while the badge breaks in stages, and
    // a clear then goes on to 3; the third miss in a row drops it to 0 and the badge to Normal.
    const Step steps[] = {
        {0, ComboBadgeState::Normal, 0},       {1, ComboBadgeState::PreActivated, 0},
        {1, ComboBadgeState::Activated, 1},    {2, ComboBadgeState::Activated, 2},
        {0, ComboBadgeState::Break1, 2},       {0, ComboBadgeState::Break2, 2},
        {1, ComboBadgeState::Activated, 3},    {0, ComboBadgeState::Break1, 3},
        {0, ComboBadgeState::Break2, 3},       {0, ComboBadgeState::Normal, 0},
    };
    int n = 0;
    for (const Step& st : steps) {
        SCOPED_TRACE(n++);
        // Row 0 is repeated as often as needed, because only the number of lines matters here.
        std::vector<int> rows(static_cast<std::size_t>(st.lines), 0);
        screen.scorePlacement(rows, {}, {}, *piece);
        // The badge follows the counters that scorePlacement has just changed, so the refresh has
        // to come second.
        screen.refreshComboBadge();
        EXPECT_EQ(screen.ComboBadge->state(), st.state);
        EXPECT_EQ(screen.ComboNum, st.combo);
    }
}

TEST_F(ClassicTest, TheCelebrationComesOnceAGame) {
    struct Case {
        const char* name;
        int bestAtStart;
        bool celebratedBefore;  // a restored game that already had it
        std::vector<int> scores;
        int celebratesAt;  // index into scores; -1 none
    };
    // A celebration needs a score above both 1000 and the best at the start. In the first row 200
    // and 900 are records but too low, 1001 celebrates, and 1500 comes too late because the game
    // has had its one.
    const Case cases[] = {
        {"first game ever", 0, false, {200, 900, 1001, 1500}, 2},
        {"a best of 5000", 5000, false, {4000, 5001, 6000}, 1},
        {"exactly 1000 is not enough", 0, false, {1000, 1010, 1200}, 1},
        {"a restored game that had it", 2000, true, {2500, 3000}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().guideCompleted.set(1);
        model().bestScore.set(c.bestAtStart);
        // Today's best would otherwise carry over: the third case ends at 1200 and could not
        // replace the 6000 left by the second.
        model().bestScoreToday.set(0);
        TestClassic& screen = open();
        // Set after opening, in place of restoring a real save that carries the flag.
        screen.RecordCelebrated = c.celebratedBefore;
        TaskLog tasks;
        int records = 0;
        for (std::size_t i = 0; i < c.scores.size(); ++i) {
            SCOPED_TRACE(c.scores[i]);
            EXPECT_EQ(screen.setScore(c.scores[i]), static_cast<int>(i) == c.celebratesAt);
            // Counts the scores that beat the best so far, which is the previous score or the
            // starting best, as the scores rise. With a best of 5000, the scores 4000, 5001 and
            // 6000 make 2 records.
            records += c.scores[i] > std::max(c.bestAtStart, i ? c.scores[i - 1] : 0);
        }
        EXPECT_EQ(model().bestScore.get(), std::max(c.bestAtStart, c.scores.back()));
        EXPECT_EQ(model().bestScoreToday.get(), c.scores.back());
        int recordEvents = 0;
        for (const auto& [cond, value] : tasks.events)
            recordEvents += cond == static_cast<int>(TaskCond::ClassicNewRecord);
        EXPECT_EQ(recordEvents, records) << "every raise of the best is a record event";
        // Gives the best-score label time to count up to its final number.
        wait(0.6);
        EXPECT_EQ(screen.BestScoreLabel->value(), model().bestScore.get());
        closeAndForget();
    }
}

TEST_F(ClassicTest, TheGuidedFirstGame) {
    model().guideCompleted.set(0);
    TestClassic& screen = open();
    EXPECT_FALSE(screen.PauseButton->isVisible());
    EXPECT_EQ(screen.Tray->pieces().size(), 1u);
    const int firstShape = screen.Tray->GetPiece(0)->shapeId();
    wait(2.5);
    ASSERT_NE(screen.GuideHand, nullptr) << "the hand shows after the overlay fade";

    // A drop beside the target is refused.
    board::ShapePiece* piece = screen.Tray->GetPiece(0);
    // The drag is sent event by event, so that the preview can be read while the piece is still
    // held, one column left of the target.
    arch::bus().send(board::DragStarEvent{piece});
    placeOver(*piece, *screen.BoardPanel, *screen.uiRoot, 3, 2);
    screen.move();
    EXPECT_FALSE(screen.PreviewCells.has_value());
    arch::bus().send(board::DragEndEvent{piece});
    wait(0.5);
    // The refused piece is back in the tray, and the guide still waits for the same move.
    EXPECT_EQ(screen.Tray->GetPiece(0)->shapeId(), firstShape);

    dropAt(0, 4, 2);
    EXPECT_GT(screen.score_, 0);
    wait(1.4);
    EXPECT_EQ(screen.BeginnerGuideStep, 2);
    EXPECT_EQ(model().guideCompleted.get(), 0);
    EXPECT_EQ(screen.ComboNum, 0) << "no combos in the guide";
    // Kept to compare after the second drop, which scores without the display following.
    const int shownScore = screen.ScoreDisplay->shownScore();
    wait(1.0);
    dropAt(0, 3, 4);
    wait(2.0);
    EXPECT_EQ(screen.BeginnerGuideStep, 3);
    // The guide counts as completed when its third step begins, before that step's piece is
    // placed.
    EXPECT_EQ(model().guideCompleted.get(), 1);
    EXPECT_TRUE(screen.PauseButton->isVisible());
    EXPECT_EQ(events(sdk::standard::kEventTutorialComplete), 1);
    EXPECT_EQ(screen.ScoreDisplay->shownScore(), shownScore) << "no score refresh in the guide";
    EXPECT_EQ(screen.Tray->pieces().size(), 1u) << "the step-3 piece, played freely";
    EXPECT_FALSE(saved());
}

TEST_F(ClassicTest, LeavingMidSequenceFiresNothing) {
    model().guideCompleted.set(1);
    TestClassic& screen = open();
    // Two rows wait for the square: a clear with popups, praise, burst and count.
    boardtest::draw(*screen.Board, {"..######", "..######", "........"});
    // With two clears already in the streak, the coming one raises the combo to 3 and so sets off
    // the combo's effects too.
    screen.ComboNum = 2;
    screen.EliminateTimes = 2;
    dealScripted({6, 6, 6});
    // The square fills columns 0 and 1 of the two top rows and completes both at once.
    dropAt(0, 0, 0);
    wait(0.3);
    close();
    // Counted after closing, so that the comparison catches a window which a leftover step of the
    // sequence opens during the next 6 s.
    const std::size_t windows = ui.root().numChildren();
    wait(6);
    EXPECT_EQ(ui.root().numChildren(), windows);
}

}  // namespace
}  // namespace play::test
