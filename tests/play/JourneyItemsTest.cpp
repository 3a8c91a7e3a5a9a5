// The Adventure items: unlocked by round id, what a click does in each
// state, one item armed at a time, and each item's one booking per use
// (Rotate at the drop of a turned piece, Swap at the tap, SuperShape at its
// drop), the five uses a round, and an item earned by an ad.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "JourneyTestEnv.h"
#include "board/view/PieceView.h"
#include "data/GameModel.h"
#include "services/AnalyticsService.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/TextField.h"

namespace play::test {
namespace {

// Plays the three Adventure items through real taps and drops on an opened round. A tap on an item
// button arms it, which puts the HUD and the tray's pieces into that item's mode; the use that
// follows takes one from the stock in the model and one from the button's uses for the round. The
// tests therefore check four places together: button, tray, model and logged events. Screens are
// opened by openRound, and loops over several cases close each one before the next.
class JourneyItemsTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // The introductions were seen: nothing lies over the HUD.
        for (auto* flag : {&model().rotateUnlocked, &model().swapUnlocked,
                           &model().superShapeUnlocked})
            flag->set(1);
    }
    int itemMode() { return s().itemModeController->selectedIndex(); }
    std::string toast() {
        ui::Component* t = shell::UIHelper::Toast();
        // A toast object that is no longer on the root counts as no toast, so an old message is
        // not read as a new one.
        if (!t || t->parent() != &ui.root())
            return {};
        return t->find<ui::TextField>(shell::UIHelper::kToastText)->text();
    }
    void tapPiece(int index) {
        board::ShapePiece* piece = s().Tray->GetPiece(index);
        ASSERT_NE(piece, nullptr);
        tap(*board::PieceView::of(*piece)->component());
    }
    int itemEvents(int item) {
        // The number ends the event's name: 1 is Rotate, 2 is Swap and 3 is SuperShape.
        return events(services::AnalyticsService::kEventItemUsedPrefix + std::to_string(item));
    }
};

TEST_F(JourneyItemsTest, ItemsUnlockByRoundId) {
    struct Case {
        int round;
        bool rotate, swap, superShape;
    };
    const Case cases[] = {
        {2, false, false, false}, {3, true, false, false}, {5, true, true, false},
        {7, true, true, true},
    };
    // Both flag values must give the same answers, since the round id alone decides: in round 3
    // Swap stays locked even with its flag at 1, and in round 7 all are open even with the flags
    // at 0.
    for (int flags : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("round " + std::to_string(c.round) + ", flags " + std::to_string(flags));
            for (auto* flag : {&model().rotateUnlocked, &model().swapUnlocked,
                               &model().superShapeUnlocked})
                flag->set(flags);
            TestJourney& screen = openRound(c.round);
            EXPECT_EQ(screen.rotateButton->isUnlocked(), c.rotate);
            EXPECT_EQ(screen.swapButton->isUnlocked(), c.swap);
            EXPECT_EQ(screen.superShapeButton->isUnlocked(), c.superShape);
            close();
        }
    }
}

TEST_F(JourneyItemsTest, AClickByTheButtonsState) {
    enum class Then { Nothing, UsedUpToast, AdOffer, Armed };
    struct Case {
        const char* name;
        int round;
        int usesLeft, stock;
        Then then;
    };
    // Stock and uses left are separate limits with separate answers. With no uses left an ad could
    // not help, so 0 uses and 2 in stock gives the toast, while 5 uses and an empty stock gives
    // the ad offer.
    const Case cases[] = {
        {"locked", 2, 5, 2, Then::Nothing},
        {"no uses left, stock left", 7, 0, 2, Then::UsedUpToast},
        {"no stock", 7, 5, 0, Then::AdOffer},
        {"usable", 7, 5, 2, Then::Armed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stock lives in the model and is set before the screen opens; the uses are set on the
        // button, which exists only afterwards.
        model().rotateCount.set(c.stock);
        TestJourney& screen = openRound(c.round);
        screen.rotateButton->setUsesLeft(c.usesLeft);
        // Drops a toast left by an earlier case, so that the text read below can only come from
        // this click.
        shell::UIHelper::RemoveToast();
        tap(*screen.rotateButton);
        wait(0.1);
        EXPECT_EQ(screen.rotateButton->isSelected(), c.then == Then::Armed);
        EXPECT_EQ(screen.rotateButton->isHighlighted(), c.then == Then::Armed);
        EXPECT_EQ(itemMode(), c.then == Then::Armed ? 1 : 0);
        for (const auto& p : screen.Tray->pieces())
            EXPECT_EQ(p->rotateMode(), c.then == Then::Armed);
        EXPECT_EQ(toast(), c.then == Then::UsedUpToast ? model().GetMessage("toast_item_used_up")
                                                       : std::string());
        // The window pointer can still be null when no offer was made, so it is tested before it
        // is asked.
        EXPECT_EQ(screen.itemByAdWindow && screen.itemByAdWindow->isShowing(),
                  c.then == Then::AdOffer);
        if (c.then == Then::Armed) {
            tap(*screen.rotateButton);
            EXPECT_FALSE(screen.rotateButton->isSelected()) << "a second click disarms";
            EXPECT_EQ(itemMode(), 0);
            for (const auto& p : screen.Tray->pieces())
                EXPECT_FALSE(p->rotateMode());
        }
        EXPECT_EQ(model().rotateCount.get(), c.stock) << "a click books nothing";
        close();
    }
}

TEST_F(JourneyItemsTest, OneItemIsArmedAtATime) {
    TestJourney& screen = openRound(7);
    tap(*screen.rotateButton);
    tapPiece(0);
    // The turn is needed for the check below: arming another item has to undo it, from 90 back to
    // 0.
    ASSERT_EQ(screen.Tray->GetPiece(0)->rotation(), 90);
    tap(*screen.swapButton);
    EXPECT_FALSE(screen.rotateButton->isSelected());
    EXPECT_TRUE(screen.swapButton->isSelected());
    EXPECT_EQ(screen.Tray->GetPiece(0)->rotation(), 0) << "the turned piece turned back";
    for (const auto& p : screen.Tray->pieces()) {
        EXPECT_FALSE(p->rotateMode());
        EXPECT_TRUE(p->swapMode);
    }
    tap(*screen.superShapeButton);
    EXPECT_FALSE(screen.swapButton->isSelected());
    // Arming SuperShape hides the tray's own pieces and shows the super piece in their place.
    ASSERT_NE(screen.Tray->superPiece(), nullptr);
    EXPECT_TRUE(screen.Tray->superPiece()->shown());
    for (const auto& p : screen.Tray->pieces()) {
        EXPECT_FALSE(p->swapMode);
        EXPECT_FALSE(p->shown());
    }
    tap(*screen.rotateButton);
    EXPECT_FALSE(screen.superShapeButton->isSelected());
    // Disarming only hides the super piece; it still exists, unlike after a drop, when the tray
    // has none.
    EXPECT_FALSE(screen.Tray->superPiece()->shown());
    for (const auto& p : screen.Tray->pieces()) {
        EXPECT_TRUE(p->shown());
        EXPECT_TRUE(p->rotateMode());
    }
    EXPECT_EQ(itemMode(), 1);
    // Two of each item were in stock, and four armings without a use leave all six.
    EXPECT_EQ(model().rotateCount.get() + model().swapCount.get() + model().superShapeCount.get(), 6);
}

TEST_F(JourneyItemsTest, RotateIsBookedByTheDropOfATurnedPiece) {
    TestJourney& screen = openRound(7);
    dealScripted({4, 4, 4});  // lines of three across
    tap(*screen.rotateButton);
    // An unturned piece dropped: nothing booked, the HUD stays in item mode.
    tapPiece(1);
    // Piece 1 is the turned one, but piece 0 is dropped. Arming and turning cost nothing by
    // themselves; what counts is whether the dropped piece is turned.
    dropAt(0, 0, 0);
    wait(0.5);
    EXPECT_EQ(model().rotateCount.get(), 2);
    EXPECT_EQ(screen.rotateButton->getUsesLeft(), 5);
    EXPECT_FALSE(screen.rotateButton->isSelected());
    EXPECT_EQ(itemMode(), 1);
    // The tray has closed up after the drop, so index 0 is now the piece that was turned at index
    // 1.
    EXPECT_EQ(screen.Tray->GetPiece(0)->rotation(), 0) << "the turned piece turned back";
    // A turned piece dropped: one use.
    tap(*screen.rotateButton);
    tapPiece(0);
    // Row 0 holds the first line, so the turned one is dropped from row 2, clear of it.
    dropAt(0, 0, 2);
    wait(0.5);
    EXPECT_EQ(model().rotateCount.get(), 1);
    EXPECT_EQ(screen.rotateButton->count(), 1);
    EXPECT_EQ(screen.rotateButton->getUsesLeft(), 4);
    EXPECT_EQ(itemMode(), 0);
    EXPECT_EQ(itemEvents(1), 1);
}

TEST_F(JourneyItemsTest, TheSixthUseOfARoundIsRefused) {
    // Ten in stock, so that only the limit of five uses a round can refuse the sixth.
    model().swapCount.set(10);
    TestJourney& screen = openRound(7);
    for (int use = 1; use <= 5; ++use) {
        SCOPED_TRACE("use " + std::to_string(use));
        tap(*screen.swapButton);
        // Walks through the tray as 1, 2, 0, 1, 2, so the limit is seen to belong to the round and
        // not to a single piece.
        tapPiece(use % 3);
        // Gives the new piece time to arrive before the next swap needs it.
        wait(1.5);
        EXPECT_EQ(screen.swapButton->getUsesLeft(), 5 - use);
    }
    EXPECT_EQ(screen.swapButton->getState(), ItemButtonState::NoMoreTimes);
    tap(*screen.swapButton);
    EXPECT_FALSE(screen.swapButton->isSelected());
    EXPECT_EQ(toast(), model().GetMessage("toast_item_used_up"));
    // Ten less five uses: the refused click took nothing.
    EXPECT_EQ(model().swapCount.get(), 5) << "stock left, uses not";
    EXPECT_EQ(itemEvents(2), 5);
}

// One armed Swap is one use, booked at the tap: pressing the button again
// while the piece flies away re-arms it for another piece, never for free.
TEST_F(JourneyItemsTest, SwapIsBookedAtTheTap) {
    model().swapCount.set(3);
    TestJourney& screen = openRound(7);
    tap(*screen.swapButton);
    // Read before the tap, since the piece that carries it is about to be replaced.
    const int gem = screen.Tray->GetPiece(0)->gemId();
    tapPiece(0);
    EXPECT_EQ(model().swapCount.get(), 2) << "booked at the tap";
    EXPECT_EQ(screen.swapButton->getUsesLeft(), 4);
    EXPECT_FALSE(screen.swapButton->isSelected());
    EXPECT_EQ(itemMode(), 0);
    // In flight: re-armed, disarmed, re-armed; the flying piece tapped again.
    tap(*screen.swapButton);
    // Three clicks in all, on, off and on again, so Swap ends armed while the old piece is still
    // in flight.
    tap(*screen.swapButton);
    tap(*screen.swapButton);
    // The flying piece has been paid for already, so this tap neither books a use nor spends the
    // arming.
    tapPiece(0);
    EXPECT_EQ(model().swapCount.get(), 2) << "nothing more for the same piece";
    wait(1.5);
    ASSERT_EQ(screen.Tray->pieces().size(), 3u);
    EXPECT_EQ(screen.Tray->GetPiece(0)->gemId(), gem) << "the new piece keeps the gem";
    EXPECT_EQ(model().swapCount.get(), 2);
    // Still armed: another piece is a second use.
    EXPECT_TRUE(screen.swapButton->isSelected());
    tapPiece(1);
    // The stock goes from 3 to 2 at the first piece and to 1 here, with one event for each.
    EXPECT_EQ(model().swapCount.get(), 1);
    wait(1.5);
    EXPECT_EQ(itemEvents(2), 2);
    EXPECT_EQ(screen.swapButton->count(), model().swapCount.get());
}

TEST_F(JourneyItemsTest, TheSuperShapeCoversOccupiedCells) {
    TestJourney& screen = openRound(7);
    boardtest::draw(*screen.Board, {"#.#.", ".##.", "#..#"});
    // Saved before the drop so that each block can be looked up again afterwards. The search
    // compares whole tiles, so a block replaced by one of the super shape's would be missed as
    // well as one removed.
    const auto before = screen.Board->SaveTiles();
    tap(*screen.superShapeButton);
    board::ShapePiece* super = screen.Tray->superPiece();
    ASSERT_NE(super, nullptr);
    dropPiece(*super, 0, 0);
    wait(0.5);
    EXPECT_EQ(screen.Tray->superPiece(), nullptr) << "used up";
    EXPECT_EQ(model().superShapeCount.get(), 1);
    EXPECT_EQ(screen.superShapeButton->getUsesLeft(), 4);
    EXPECT_EQ(itemMode(), 0);
    for (const auto& p : screen.Tray->pieces())
        EXPECT_TRUE(p->shown());
    const auto after = screen.Board->SaveTiles();
    for (const auto& tile : before)
        EXPECT_NE(std::find(after.begin(), after.end(), tile), after.end())
            << "the block on " << tile.x << "," << tile.y << " stays";
    EXPECT_EQ(itemEvents(3), 1);
}

TEST_F(JourneyItemsTest, AnAdGrantArmsTheItem) {
    // With an empty stock the click leads to the ad offer and not to arming.
    model().swapCount.set(0);
    model().adBonusesToday.set(0);
    TestJourney& screen = openRound(7);
    // The ad is loaded before the offer opens, so that the watch button has one to show.
    auto ad = loadAd();
    tap(*screen.swapButton);
    wait(0.5);
    ASSERT_TRUE(screen.itemByAdWindow && screen.itemByAdWindow->isShowing());
    EXPECT_EQ(screen.itemByAdWindow->itemKind(), int(data::ItemKind::Swap));
    tap(*screen.itemByAdWindow->watchButton());
    // The reward comes first and the closing second; the grant is checked only after deliver() and
    // a second's wait.
    ad->fireEarned();
    ad->fireClosed();
    sdk::scripted::deliver();
    wait(1);
    EXPECT_EQ(model().swapCount.get(), 1);
    EXPECT_EQ(screen.swapButton->count(), 1);
    EXPECT_TRUE(screen.swapButton->isSelected()) << "armed without a further click";
    EXPECT_EQ(itemMode(), 1);
    for (const auto& p : screen.Tray->pieces())
        EXPECT_TRUE(p->swapMode);
    EXPECT_EQ(model().adBonusesToday.get(), 1);
}

}  // namespace
}  // namespace play::test
