// The hold slot: keeping a piece, its saved state, restoring one, the lock
// look and the hint.

#include "play/HoldSlot.h"

#include <gtest/gtest.h>

#include "PlayUiTestEnv.h"
#include "board/BoardNames.h"
#include "board/view/PieceView.h"
#include "ui/Controller.h"
#include "ui/Root.h"
#include "ui/TextField.h"
#include "ui/art/PictureAddress.h"

namespace play::test {
namespace {

// Drives one hold slot placed on the UI root through empty, holding, locked and disposed. The
// piece's view hangs on the root and not inside the slot, so the tests check its position, and its
// removal, there. Each test starts from the new, empty slot that SetUp builds.
class HoldSlotTest : public PlayUiTest {
protected:
    void SetUp() override {
        PlayUiTest::SetUp();
        slot = build<HoldSlot>(HoldSlot::kUrl);
        ASSERT_TRUE(slot);
        slot->setPosition(500, 1000);
        ui.root().addChild(slot);
        hint = slot->find<ui::TextField>(HoldSlot::kHintName);
    }
    std::shared_ptr<HoldSlot> slot;
    // Not owned: it points into the slot's own tree and is of use only while the slot lives.
    ui::TextField* hint = nullptr;
};

TEST_F(HoldSlotTest, AnEmptySlotShowsItsHintAndHasNoState) {
    EXPECT_FALSE(slot->hasPiece());
    EXPECT_EQ(slot->getPiece(), nullptr);
    EXPECT_EQ(slot->getHeldState(), std::nullopt);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), "Hold");
}

TEST_F(HoldSlotTest, RestoringAStateKeepsThatPieceAtTheSlotsCentre) {
    data::ShapeState state{4, "Corner3A", 2, 1, ui::art::colorAddress(5)};
    slot->restorePiece(state, ui.root());
    ASSERT_TRUE(slot->hasPiece());
    // The held state must equal the restored one as a whole, since it is what a later restore is
    // built from.
    EXPECT_EQ(slot->getHeldState(), state);
    EXPECT_FALSE(hint->isVisible());
    const board::PieceView* view = board::PieceView::of(*slot->getPiece());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->component()->parent(), &ui.root());
    // The slot stands at (500, 1000) and its centre lies 90 further each way, which gives (590,
    // 1090).
    EXPECT_EQ(view->component()->position(), (engine::Vec2{590, 1090}));

    slot->setPiece(nullptr);
    EXPECT_FALSE(slot->hasPiece());
    EXPECT_TRUE(hint->isVisible());
}

TEST_F(HoldSlotTest, ADisposedSlotTakesItsPieceWithIt) {
    slot->restorePiece(data::ShapeState{4, "Corner3A", 0, 0, ui::art::colorAddress(2)}, ui.root());
    // A weak pointer, so that the test itself does not keep the piece alive past the slot.
    std::weak_ptr<board::ShapePiece> piece = slot->getPiece();
    // Taken before the dispose and afterwards only compared as an address, never followed, because
    // the component may be gone by then.
    ui::Component* view = board::PieceView::of(*piece.lock())->component();
    ASSERT_EQ(view->parent(), &ui.root());
    slot->dispose();
    EXPECT_TRUE(piece.expired() || piece.lock()->isDisposed());
    step();
    for (const auto& child : ui.root().children())
        EXPECT_NE(child.get(), view) << "the piece's view left the root";
}

TEST_F(HoldSlotTest, StatesWithoutAShapeRestoreNothing) {
    slot->restorePiece(std::nullopt, ui.root());
    EXPECT_FALSE(slot->hasPiece());
    // A full shape name is not enough: with 0 as its first field the state counts as no shape,
    // where the same name with 4 restores one.
    slot->restorePiece(data::ShapeState{0, "Corner3A", 0, 0, ui::art::colorAddress(1)}, ui.root());
    EXPECT_FALSE(slot->hasPiece());
    EXPECT_TRUE(hint->isVisible());
}

TEST_F(HoldSlotTest, LockingSelectsTheLockedPageAndClicksReachTheListener) {
    ui::Controller* lock = slot->controller(HoldSlot::kLockController);
    slot->setLocked(true);
    EXPECT_TRUE(slot->locked());
    // Page 1 of the controller is the locked look and page 0 the open one.
    EXPECT_EQ(lock->selectedIndex(), 1);
    slot->setLocked(false);
    EXPECT_EQ(lock->selectedIndex(), 0);

    int clicks = 0;
    slot->addClickListener([&] { ++clicks; });
    tap(*slot);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace play::test
