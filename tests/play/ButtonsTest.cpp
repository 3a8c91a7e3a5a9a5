// The item buttons' states, counts and armed look.

#include <gtest/gtest.h>

#include <memory>

#include "AdventureUiTestEnv.h"
#include "play/ItemButton.h"
#include "ui/Controller.h"
#include "ui/Factory.h"
#include "ui/TextField.h"
#include "ui/Transition.h"

namespace play::test {
namespace {

// Drives one item button through its public calls and reads back what the player would see: its
// state, controller pages, count text and transitions. The fixture builds a button from a package
// url, by default the rotate one, so a test needs no screen around it. Unlocking, uses left and
// stock are separate inputs that together decide the state, while consuming changes the last two.
class ButtonsTest : public AdventureUiTest {
protected:
    std::shared_ptr<ItemButton> item(const char* url = ItemButton::kRotateUrl) {
        return place<ItemButton>(url);
    }
};

TEST_F(ButtonsTest, StateIsLockedThenUsesThenStock) {
    struct Case {
        const char* name;
        bool unlocked;
        int uses;
        int stock;
        ItemButtonState state;
    };
    // Rows run in order of precedence: a lock hides everything else, then spent uses outrank an
    // empty stock. With 0 uses and 0 stock the answer is NoMoreTimes, not WatchAd.
    const Case cases[] = {
        {"locked with stock and uses", false, 5, 3, ItemButtonState::BeLocked},
        {"locked and empty", false, 0, 0, ItemButtonState::BeLocked},
        {"no uses left, stock left", true, 0, 3, ItemButtonState::NoMoreTimes},
        {"no uses left and no stock", true, 0, 0, ItemButtonState::NoMoreTimes},
        {"uses left, no stock", true, 1, 0, ItemButtonState::WatchAd},
        {"negative stock", true, 2, -1, ItemButtonState::WatchAd},
        {"usable", true, 5, 1, ItemButtonState::CanBeUsed},
    };
    // One button serves the whole table, so each case must set all three inputs or it would
    // inherit the previous row's.
    auto b = item();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        b->setUnlocked(c.unlocked);
        b->setUsesLeft(c.uses);
        b->setCount(c.stock);
        EXPECT_EQ(b->getState(), c.state);
        EXPECT_EQ(b->controller(ItemButton::kLockController)->selectedIndex(), c.unlocked ? 0 : 1);
        // The empty page is tied to exactly 0. A stock of -1 gives the WatchAd state but keeps
        // page 0.
        EXPECT_EQ(b->controller(ItemButton::kEmptyController)->selectedIndex(),
                  c.stock == 0 ? 1 : 0);
    }
}

TEST_F(ButtonsTest, ConsumeTakesStockAndUsesAndNeverGoesBelowZeroUses) {
    struct Case {
        const char* name;
        int stock, uses, n;
        int stockAfter, usesAfter;
    };
    // An empty stock stops the call before uses are touched: stock 0 with 5 uses stays 0 and 5.
    // Spent uses do not stop it: stock 2 with 0 uses becomes 1 and 0.
    const Case cases[] = {
        {"one of three", 3, 5, 1, 2, 4},
        {"empty stock: nothing", 0, 5, 1, 0, 5},
        {"last use", 2, 1, 1, 1, 0},
        {"no uses left stays at 0", 2, 0, 1, 1, 0},
        {"zero units", 2, 3, 0, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = item();
        b->setCount(c.stock);
        b->setUsesLeft(c.uses);
        b->consume(c.n);
        EXPECT_EQ(b->count(), c.stockAfter);
        EXPECT_EQ(b->getUsesLeft(), c.usesAfter);
        EXPECT_EQ(b->find<ui::TextField>(ItemButton::kCountName)->text(),
                  std::to_string(c.stockAfter));
        b->dispose();
    }
}

TEST_F(ButtonsTest, EveryItemPackageBuildsACheckButtonStartingWithAFullRound) {
    for (const char* url : ItemButton::kUrls) {
        SCOPED_TRACE(url);
        auto b = item(url);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->mode(), ui::ButtonMode::Check);
        EXPECT_EQ(b->getUsesLeft(), ItemButton::kUsesPerRound);
        EXPECT_FALSE(b->isUnlocked());
    }
}

TEST_F(ButtonsTest, AClickFlipsTheSelectionBeforeItsListeners) {
    auto b = item();
    b->setPosition(300, 600);
    std::vector<bool> seen;
    // The listener records the selection as it finds it, so the first tap must already read true.
    b->onClick(b->lifetime(), [&] { seen.push_back(b->isSelected()); });
    tap(*b);
    tap(*b);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ButtonsTest, HighlightLoopsUntilStoppedAndThenPlaysTheNormalLook) {
    auto b = item();
    b->startHighlight();
    EXPECT_TRUE(b->isHighlighted());
    wait(2.0);  // longer than one cycle: still going
    EXPECT_TRUE(b->transition(ItemButton::kHighlightTransition)->isPlaying());
    b->startHighlight();  // a second start does not restart it
    // Starts are not counted: one stop ends the highlight after two starts.
    b->stopHighlight();
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_FALSE(b->transition(ItemButton::kHighlightTransition)->isPlaying());
    EXPECT_TRUE(b->transition(ItemButton::kNormalTransition)->isPlaying());
    // The normal look must have finished here, or the last check could not tell a replay from the
    // first run.
    wait(0.3);
    EXPECT_FLOAT_EQ(b->scale().x, 1);
    b->stopHighlight();  // not highlighted: the normal look does not play again
    EXPECT_FALSE(b->transition(ItemButton::kNormalTransition)->isPlaying());
}

}  // namespace
}  // namespace play::test
