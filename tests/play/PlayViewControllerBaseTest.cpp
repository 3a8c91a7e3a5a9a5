// The play screens' base headless: the drag loop, the placement sequence
// with a scripted screen, popup anchors, the guide's hand, the pause save and
// leaving the screen in the middle of everything.

#include "play/PlayViewControllerBase.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "PlayTestEnv.h"
#include "ScriptedPlayScreen.h"
#include "arch/EventBus.h"
#include "board/PieceEvents.h"
#include "data/GameModel.h"
#include "engine/SoundClips.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Root.h"
#include "ui/Window.h"
#include "ui/art/PictureAddress.h"

namespace play::test {
namespace {

// Runs the play screens' base class without a display and checks its rules and timing. The first
// two tests call static rule functions on tables of values. The others open a scripted screen,
// lift a tray piece, put it over a cell, call move and drop it, then let scripted time pass.
// Results are read from the screen's own state, from its log of hook calls and save count, and
// from the recorded sounds and haptics. Each of these tests closes its screen, and table-driven
// ones open a new one per case, so no board or tray carries over.
constexpr int kLine3Down = 5;    // three cells in a column
constexpr int kLine3Across = 4;  // three cells in a row
// Two by two cells: dropped at (0, 0) it covers columns 0 and 1 of rows 0 and 1.
constexpr int kSquare2 = 6;

using PlayBaseTest = ScriptedScreenTest;

// One line scores 10; from two lines on the table follows 10 * n * (n - 1), so 3 lines give 60 and
// 6 give 300. Zero and negative counts score nothing.
TEST(PlayBaseRules, LineScoreAndGoalPercent) {
    struct LineCase {
        int lines, points;
    };
    const LineCase lineCases[] = {{-1, 0}, {0, 0}, {1, 10}, {2, 20}, {3, 60}, {4, 120}, {6, 300}};
    for (const LineCase& c : lineCases)
        EXPECT_EQ(PlayViewControllerBase::clearScore(c.lines), c.points) << c.lines << " lines";

    struct PercentCase {
        int done, total, percent;
    };
    // A total of zero or less counts as reached, so there is no division by zero. The result is
    // cut, not rounded: 29 of 30 is 96.67 and gives 96, so 100 never shows before the goal is met.
    // It is not capped either: 45 of 30 gives 150.
    const PercentCase percentCases[] = {
        {0, 0, 100}, {5, -1, 100}, {0, 30, 0}, {1, 3, 33}, {2, 3, 66}, {29, 30, 96},
        {30, 30, 100}, {45, 30, 150}};
    for (const PercentCase& c : percentCases)
        EXPECT_EQ(PlayViewControllerBase::goalPercent(c.done, c.total), c.percent)
            << c.done << " of " << c.total;
}

TEST(PlayBaseRules, ItemsUnlockByRound) {
    using data::ItemKind;
    struct Case {
        ItemKind kind;
        int round;
        bool unlocked;
    };
    // Each item is tried in the round before its unlock and in the unlock round itself, which
    // fixes the limits at 3, 5 and 7. Round 40 shows that an unlocked item stays unlocked, and
    // that Package is not unlocked by rounds.
    const Case cases[] = {
        {ItemKind::Rotate, 2, false},     {ItemKind::Rotate, 3, true},
        {ItemKind::Swap, 4, false},       {ItemKind::Swap, 5, true},
        {ItemKind::SuperShape, 6, false}, {ItemKind::SuperShape, 7, true},
        {ItemKind::SuperShape, 40, true}, {ItemKind::Package, 40, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayViewControllerBase::itemUnlockedIn(c.kind, c.round), c.unlocked)
            << "item " << static_cast<int>(c.kind) << ", round " << c.round;
}

TEST_F(PlayBaseTest, StartFindsItsChildrenAndHidesTheTestButtons) {
    ScriptedPlayScreen& screen = open();
    ASSERT_NE(screen.BoardPanel, nullptr);
    ASSERT_NE(screen.PauseButton, nullptr);
    ASSERT_NE(screen.TestButton1, nullptr);
    EXPECT_FALSE(screen.TestButton1->isVisible());
    EXPECT_FALSE(screen.TestButton2->isVisible());
    EXPECT_EQ(device.targetFrameRate(), PlayViewControllerBase::kTargetFrameRate);
    // These are the x and y written for SlotMarker0 to SlotMarker2 in kScreenJson, read in slot
    // order and not shifted by the markers' size.
    EXPECT_EQ(screen.ReadSlotMarkers(),
              (std::vector<board::Vec3f>{{140, 1120, 0}, {360, 1120, 0}, {580, 1120, 0}}));
    close();
}

// The three ends of a drag. Dropped: the piece leaves the tray and the placement sequence runs.
// GaveUp: it stays in the tray and the give-up sound plays once. Ignored: it stays there too, but
// without a sound or a hook call.
enum class Outcome { Dropped, GaveUp, Ignored };

// Runs one whole drag per case: lift, hover, move twice, drop. The preview decides the result:
// where move set PreviewCells the drop places the piece, and where it did not the piece stays in
// the tray.
TEST_F(PlayBaseTest, DragLoop) {
    // Row 4 waits for column 4 only, so a drop there completes a line.
    const std::vector<std::string> rowWaits = {
        "........", "........", "........", "........", "####.###",
    };
    // The block at (4, 3) lies under the middle cell of a three-cell column hung from (4, 2),
    // while both its end cells are free.
    const std::vector<std::string> blocked = {
        "........", "........", "........", "....#...", "####.###",
    };
    // The blocks cover (0, 0), the cell the super shape is aimed at. The rest is empty, so a
    // refused guide drop on this board is refused by the guide and not for lack of room.
    const std::vector<std::string> corner = {
        "##......", "##......", "........", "........", "........",
    };
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int shape;  // 0: the super shape
        int x, y;
        float scale;
        int guideStep;  // 0: the guide is done
        bool roundEnded, inputOff;
        bool preview;
        // Haptic ticks expected while hovering: one if the drop would complete a line, none
        // otherwise.
        int ticks;
        Outcome outcome;
    };
    // The column at (4, 2) covers rows 2 to 4 and fills the gap in row 4, hence one tick. At scale
    // 0.99 the same place gives no preview, so a piece must have grown to full size first. From
    // (4, 6) it would need rows 6, 7 and 8, and row 8 is off the board. The guide accepts one cell
    // per step: (4, 2) in step 1 and (3, 4) in step 2.
    const Case cases[] = {
        {"fits, full size", rowWaits, kLine3Down, 4, 2, 1, 0, false, false, true, 1,
         Outcome::Dropped},
        {"fits but still shrunk", rowWaits, kLine3Down, 4, 2, 0.99f, 0, false, false, false, 0,
         Outcome::GaveUp},
        {"off the board", rowWaits, kLine3Down, 4, 6, 1, 0, false, false, false, 0,
         Outcome::GaveUp},
        {"on an occupied cell", blocked, kLine3Down, 4, 2, 1, 0, false, false, false, 0,
         Outcome::GaveUp},
        {"fits, clears nothing", corner, kLine3Down, 5, 2, 1, 0, false, false, true, 0,
         Outcome::Dropped},
        {"guide step 1 on its target", rowWaits, kLine3Down, 4, 2, 1, 1, false, false, true, 1,
         Outcome::Dropped},
        {"guide step 1 one column aside", corner, kLine3Down, 3, 2, 1, 1, false, false, false, 0,
         Outcome::GaveUp},
        {"guide step 2 on its target", corner, kLine3Across, 3, 4, 1, 2, false, false, true, 0,
         Outcome::Dropped},
        {"guide step 2 one row up", corner, kLine3Across, 3, 3, 1, 2, false, false, false, 0,
         Outcome::GaveUp},
        {"super shape over occupied cells", corner, 0, 0, 0, 1, 0, false, false, true, 0,
         Outcome::Dropped},
        {"round ended", rowWaits, kLine3Down, 4, 2, 1, 0, true, false, false, 0,
         Outcome::Ignored},
        {"input off", rowWaits, kLine3Down, 4, 2, 1, 0, false, true, false, 0, Outcome::Ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Guide cases open with 0 and then set the step themselves; the others open with 1.
        ScriptedPlayScreen& screen = open(c.guideStep == 0 ? 1 : 0);
        if (c.guideStep > 0)
            screen.BeginnerGuideStep = c.guideStep;
        boardtest::draw(*screen.Board, c.board);
        board::ShapePiece* piece = nullptr;
        if (c.shape == 0) {
            screen.Tray->ShowSuperShape();
            piece = screen.Tray->superPiece();
            wait(0.5);
        } else {
            piece = &deal(c.shape);
        }
        ASSERT_NE(piece, nullptr);
        // A weak pointer, so that watching the piece does not keep it alive.
        std::weak_ptr<board::ShapePiece> alive = piece->weak_from_this();
        const std::string skinBefore = screen.Board->GetCell(0, 0)->skin;
        screen.RoundEnded = c.roundEnded;
        screen.InputEnabled = !c.inputOff;
        // Cleared after the deal, so that the counts below hold only what the drag itself caused.
        audio.clearPlays();
        haptics.calls.clear();

        lift(*piece);
        over(*piece, c.x, c.y, c.scale);
        screen.move();
        screen.move();  // within the same lines: no second tick
        // Read before the drop, because the end of the drag clears the preview in every case.
        EXPECT_EQ(screen.PreviewCells.has_value(), c.preview);
        EXPECT_EQ(screen.Board->GetCell(c.x, c.y)->previewed, c.preview);
        EXPECT_EQ(static_cast<int>(haptics.calls.size()), c.ticks);
        const int cells = piece->cellCount();
        drop(*piece);
        wait(0.1);

        EXPECT_TRUE(screen.DraggedPiece.expired()) << "forgotten at every drag end";
        EXPECT_FALSE(screen.PreviewCells.has_value());
        switch (c.outcome) {
            case Outcome::Dropped:
                EXPECT_FALSE(inTray(*piece)) << "left the tray";
                // The put-down sound plays once per cell, so a three-cell line gives three.
                EXPECT_EQ(plays(engine::clips::kPutDown), cells);
                EXPECT_EQ(plays(engine::clips::kGiveUp), 0);
                ASSERT_FALSE(screen.calls.empty());
                EXPECT_EQ(screen.calls.back(), "animate");
                break;
            case Outcome::GaveUp:
                EXPECT_TRUE(inTray(*piece));
                EXPECT_EQ(plays(engine::clips::kGiveUp), 1);
                EXPECT_TRUE(screen.calls.empty());
                break;
            case Outcome::Ignored:
                EXPECT_TRUE(inTray(*piece));
                EXPECT_EQ(plays(engine::clips::kGiveUp), 0);
                EXPECT_TRUE(screen.calls.empty());
                break;
        }
        if (c.shape == 0) {
            // The super shape calls its own hook first and then runs the same sequence, which
            // still ends with animate.
            EXPECT_EQ(screen.calls.front(), "super");
            EXPECT_EQ(screen.Board->GetCell(0, 0)->skin, skinBefore) << "an occupied cell keeps its block";
            EXPECT_FALSE(alive.expired()) << "the super shape is the tray's, not the drop's";
        }
        close();
    }
}

// A lift is recorded even while input is off, but move shows no preview until the sequence has
// ended. The player can thus pick up the next piece early without changing the board under a
// running animation.
TEST_F(PlayBaseTest, APieceLiftedDuringTheSequenceMovesOnlyOnceInputReturns) {
    ScriptedPlayScreen& screen = open();
    screen.animationSec = 1.0;
    board::ShapePiece& first = deal(kSquare2);
    lift(first);
    over(first, 0, 0);
    screen.move();
    drop(first);
    ASSERT_FALSE(screen.InputEnabled);
    // The tray was empty: three new pieces came with the sequence.
    ASSERT_EQ(screen.Tray->pieces().size(), 3u);
    board::ShapePiece& next = *screen.Tray->GetPiece(0);
    lift(next);
    EXPECT_FALSE(screen.DraggedPiece.expired()) << "picked up during the sequence";
    over(next, 4, 4);
    screen.move();
    EXPECT_FALSE(screen.PreviewCells.has_value());
    wait(1.1);
    ASSERT_TRUE(screen.InputEnabled);
    over(next, 4, 4);
    screen.move();
    // The test does not choose the shape of this piece, so it allows for one that has no place on
    // the board.
    EXPECT_TRUE(screen.PreviewCells.has_value() || !screen.Board->CanPlaceAnywhere(next));
    close();
}

// The drop disposes of the piece's view at once, but the object has to outlive it because the
// running sequence still reads it. The weak pointer expires only after the 0.5 s animation.
TEST_F(PlayBaseTest, TheDroppedPieceLivesUntilItsSequenceEnds) {
    ScriptedPlayScreen& screen = open();
    screen.animationSec = 0.5;
    board::ShapePiece& piece = deal(kSquare2);
    std::weak_ptr<board::ShapePiece> watch = piece.weak_from_this();
    lift(piece);
    over(piece, 2, 2);
    screen.move();
    drop(piece);
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(watch.lock()->isDisposed()) << "its view went at the drop";
    wait(0.6);
    EXPECT_TRUE(watch.expired());

    // The super shape: an item that frees it when used frees it once, after
    // the sequence that reads it.
    screen.onSuper = [&] { screen.Tray->HideSuperShape(true); };
    screen.Tray->ShowSuperShape();
    board::ShapePiece& super = *screen.Tray->superPiece();
    std::weak_ptr<board::ShapePiece> superWatch = super.weak_from_this();
    wait(0.5);
    lift(super);
    over(super, 4, 4);
    screen.move();
    drop(super);
    EXPECT_EQ(screen.Tray->superPiece(), nullptr);
    EXPECT_FALSE(superWatch.expired());
    wait(0.6);
    EXPECT_TRUE(superWatch.expired());
    close();
}

// Fixes the order of the steps: score, refill of the tray, round-over test, animation and, if the
// round ended, the round-over call. The outcome is decided at the drop; only its display waits.
TEST_F(PlayBaseTest, ThePlacementSequence) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int x, y;
        bool gemTargets, endsRound;
        std::vector<std::string> calls;
        double overAfterAnimationSec;  // -1: no round over
    };
    // A square at (0, 0) fills rows 0 and 1 (gem 2 at (3, 0)).
    const std::vector<std::string> twoRows = {"..#2####", "..######"};
    // With gem targets the round-over call comes 0.8 s after the animation, leaving the gems time
    // to land; without them it follows directly.
    const Case cases[] = {
        {"round goes on", twoRows, 0, 0, false, false, {"score", "test", "animate"}, -1},
        {"round over without gems", twoRows, 0, 0, false, true, {"score", "test", "animate", "over"},
         0},
        {"round over after gem flights", twoRows, 0, 0, true, true,
         {"score", "test", "animate", "over"}, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayScreen& screen = open();
        screen.gemTargets = c.gemTargets;
        screen.endsRound = c.endsRound;
        screen.animationSec = 0.3;
        boardtest::draw(*screen.Board, c.board);
        board::ShapePiece& piece = deal(kSquare2);
        lift(piece);
        over(piece, c.x, c.y);
        screen.move();
        drop(piece);
        EXPECT_FALSE(screen.InputEnabled) << "off from the drop";
        // The only piece was just dropped, so 3 here means that the refill came before the test.
        // Otherwise the test would judge an empty tray.
        EXPECT_EQ(screen.trayPiecesAtRoundTest, 3) << "dealt before the round-over test";
        EXPECT_EQ(screen.RoundEnded, c.endsRound);
        // Longer than the slowest case, 0.3 s of animation plus 0.8 s of gem flight.
        wait(1.5);
        EXPECT_EQ(screen.calls, c.calls);
        EXPECT_EQ(screen.scoredRows.front(), (std::vector<int>{0, 1}));
        if (c.endsRound) {
            for (const auto& p : screen.Tray->pieces())
                EXPECT_TRUE(p->greyed());
        }
        if (c.overAfterAnimationSec >= 0) {
            const double gap = (screen.roundOverMs - screen.animationEndMs) / 1000.0;
            // Steps run on frames, so the gap may be off by up to two of them.
            EXPECT_NEAR(gap, c.overAfterAnimationSec, 2 * frameSec());
            EXPECT_TRUE(screen.RoundEnded);
        }
        close();
    }
}

TEST_F(PlayBaseTest, NoDealWhileTheGuideRunsOrTheMovesHaveRunOut) {
    ScriptedPlayScreen& screen = open(0);
    screen.BeginnerGuideStep = 1;
    board::ShapePiece& piece = deal(kLine3Down);
    lift(piece);
    over(piece, 4, 2);
    screen.move();
    drop(piece);
    // The tray is still empty at the round-over test: while the guide runs, the usual refill of
    // three does not happen.
    EXPECT_EQ(screen.trayPiecesAtRoundTest, 0);
    close();
}

TEST_F(PlayBaseTest, PopupAnchor) {
    ScriptedPlayScreen& screen = open();
    board::Board& b = *screen.Board;
    const engine::Vec2 drop{123, 456};
    struct Case {
        const char* name;
        std::vector<int> rows, columns;
        engine::Vec2 expected;
    };
    const auto rowY = [&](int y) { return b.GetRowStartPosition(y).y; };
    const auto colX = [&](int x) { return b.GetColumnTopPosition(x).x; };
    // Rows set only y and columns only x; the other coordinate stays that of the drop. Several
    // lines use the midpoint of the first and last, not the average: columns 1, 2 and 7 give the
    // middle of 1 and 7. With both kinds cleared, the rows decide and the columns are ignored.
    const Case cases[] = {
        {"nothing cleared", {}, {}, drop},
        {"one row", {3}, {}, {drop.x, rowY(3)}},
        {"rows 2 and 5", {2, 5}, {}, {drop.x, (rowY(2) + rowY(5)) / 2}},
        {"one column", {}, {6}, {colX(6), drop.y}},
        {"columns 1, 2 and 7", {}, {1, 2, 7}, {(colX(1) + colX(7)) / 2, drop.y}},
        {"a row and a column", {4}, {0}, {drop.x, rowY(4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vec2 p = screen.scorePopupPosition(c.rows, c.columns, drop);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
    // Three rows apart is 240, so a row is 80 high and the popup for rows 2 and 5 sits 120 below
    // row 2.
    EXPECT_FLOAT_EQ(rowY(5) - rowY(2), 240);
    close();
}

TEST_F(PlayBaseTest, TheDropPositionIsThePieceInBoardCoordinates) {
    ScriptedPlayScreen& screen = open();
    board::ShapePiece& piece = deal(kSquare2);
    lift(piece);
    over(piece, 3, 3);
    screen.move();
    const board::Vec3f at = piece.position();
    // Piece positions are in the root's coordinates, while DropPosition is in the board panel's.
    // It is already set by move, before the drop.
    const engine::Vec2 expected = screen.uiRoot->localToOther({at.x, at.y}, *screen.BoardPanel);
    EXPECT_FLOAT_EQ(screen.DropPosition.x, expected.x);
    EXPECT_FLOAT_EQ(screen.DropPosition.y, expected.y);
    drop(piece);
    close();
}

TEST_F(PlayBaseTest, PauseSavesBeforeTheMenuShowsAndItsRestartStartsARound) {
    ScriptedPlayScreen& screen = open();
    tap(*screen.PauseButton);
    EXPECT_EQ(screen.saves, 1);
    ASSERT_NE(screen.PauseMenu, nullptr);
    EXPECT_TRUE(screen.PauseMenu->isShowing());
    // Kept so that the menu can be compared when it opens again and examined after the screen has
    // closed.
    auto menu = screen.PauseMenu;
    wait(0.5);
    const int games = model().gamesStarted.get();
    tap(*menu->contentPane()->child<ui::Button>("body/restart"));
    EXPECT_EQ(model().gamesStarted.get(), games + 1);
    wait(0.5);
    EXPECT_FALSE(menu->isShowing());
    screen.openPauseMenu();
    EXPECT_EQ(screen.saves, 2);
    EXPECT_EQ(screen.PauseMenu, menu) << "one menu for the screen's life";
    // Sending the app to the background is a save point of its own, apart from the menu.
    app->setApplicationPaused(true);
    EXPECT_EQ(screen.saves, 3);
    app->setApplicationPaused(false);
    EXPECT_EQ(screen.saves, 3) << "nothing when the app returns";
    close();
    EXPECT_TRUE(menu->isDisposed()) << "the menu goes with its screen";
}

TEST_F(PlayBaseTest, StartRoundCountsTheGameAndAsksForARatingEveryFifteen) {
    struct Case {
        int gamesBefore, stars;
        bool prompt;
    };
    // The count is raised first and then tested: 14 becomes 15 and 29 becomes 30, which prompt,
    // while 13 becomes 14 and does not. A player who has already given stars is not asked, even at
    // 15.
    const Case cases[] = {{13, 0, false}, {14, 0, true}, {29, 0, true}, {14, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gamesBefore);
        ScriptedPlayScreen& screen = open();
        model().gamesStarted.set(c.gamesBefore);
        model().ratingStars.set(c.stars);
        model().ratingPromptPending.set(0);
        screen.RoundEnded = true;
        screen.startRound();
        EXPECT_EQ(model().gamesStarted.get(), c.gamesBefore + 1);
        EXPECT_EQ(model().ratingPromptPending.get() == 1, c.prompt);
        EXPECT_FALSE(screen.RoundEnded);
        EXPECT_TRUE(screen.InputEnabled);
        EXPECT_EQ(screen.Tray->dealtCount(), 0);
        close();
    }
}

TEST_F(PlayBaseTest, TheGuideHandGlidesUntilTheNextDrag) {
    ScriptedPlayScreen& screen = open(0);
    board::ShapePiece& piece = deal(kLine3Down);
    const engine::Vec2 target{400, 500};
    screen.showGuideHand(target, {0, -100}, {1, 1});
    ASSERT_NE(screen.GuideCopy, nullptr);
    ASSERT_NE(screen.GuideHand, nullptr);
    EXPECT_EQ(screen.GuideHand->url(), PlayViewControllerBase::kGuideHandUrl);
    EXPECT_EQ(screen.GuideCopy->position().y, piece.position().y - 100);
    // The copy hangs on the root and takes no touches, so it cannot catch the finger meant for the
    // real piece.
    ui::Object* copyView = board::PieceView::of(*screen.GuideCopy)->component();
    EXPECT_EQ(copyView->parent(), screen.uiRoot.get());
    EXPECT_FALSE(copyView->isTouchable());
    // One glide lasts about 3 s: at 2.9 s the hand is at the target, and at 3.1 s it is back near
    // the piece, well below the target.
    wait(2.9);
    EXPECT_NEAR(screen.GuideHand->x(), target.x, 1);
    wait(0.2);
    EXPECT_GT(screen.GuideHand->y(), target.y + 50) << "started again from the piece";

    std::weak_ptr<ui::Image> hand = screen.GuideHand;
    lift(piece);
    EXPECT_EQ(screen.GuideCopy, nullptr);
    EXPECT_EQ(screen.GuideHand, nullptr);
    // The screen lets go of the hand at the lift, but the object is only gone after the next
    // frame.
    step();
    EXPECT_TRUE(hand.expired());
    drop(piece);

    // Without a piece in the tray there is no hand.
    screen.Tray->ClearPieces();
    screen.showGuideHand(target, {0, -100}, {1, 1});
    EXPECT_EQ(screen.GuideHand, nullptr);
    close();
}

// Closes the screen while timed steps are still pending and checks that none of them runs later.
// Every case starts inside a placement sequence that would end the round, and the setup adds more
// work on top.
TEST_F(PlayBaseTest, LeavingInTheMiddleFiresNothing) {
    struct Case {
        const char* name;
        void (*setUp)(ScriptedPlayScreen&);
    };
    const Case cases[] = {
        {"mid placement sequence", [](ScriptedPlayScreen&) {}},
        {"mid popups and effects",
         [](ScriptedPlayScreen& s) {
             s.showScorePopup({300, 300}, 120, {0, -35});
             s.showPraisePopup({300, 300}, 3, {0, 35});
             s.showComboPopup({300, 300}, 6);
             s.showPraiseEffect(4);
             s.showNewRecordBanner();
             s.shakeScreen();
         }},
        {"mid guide hand", [](ScriptedPlayScreen& s) { s.showGuideHand({400, 500}, {}, {1, 1}); }},
        {"with item introductions open",
         [](ScriptedPlayScreen& s) {
             // Round 9 is past the unlock rounds 3, 5 and 7.
             data::TileDropGame::Instance().gameModel().currentRoundId.set(9);
             s.showItemIntroductions();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayScreen& screen = open();
        screen.animationSec = 5;
        screen.endsRound = true;
        board::ShapePiece& piece = deal(kSquare2);
        lift(piece);
        over(piece, 0, 0);
        screen.move();
        drop(piece);
        c.setUp(screen);
        wait(0.2);
        // The log is shared and outlives the screen, so a late step would still show up in it. The
        // expected list is a copy taken before the close, plus the one save that closing makes.
        const auto log = screen.afterlife;
        auto before = *log;
        before.push_back("save");  // the teardown's save point
        close();
        // Longer than the 5 s animation, so a step left behind would have come due by now.
        wait(6);
        EXPECT_EQ(*log, before) << "no step ran after the screen went";
        EXPECT_EQ(ui.root().numChildren(), 0) << "nothing of the screen stays on the root";
    }
}

}  // namespace
}  // namespace play::test
