// The reward icon and its display.

#include "meta/RewardItemIcon.h"

#include <gtest/gtest.h>

#include "MetaTestEnv.h"
#include "meta/GetItemDisplay.h"
#include "ui/Factory.h"
#include "ui/Package.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

// The tests cover RewardItemIcon alone and then inside GetItemDisplay, which holds one as its
// child 'icon'. Objects are built from the shipped package, and the animated case moves time on
// with wait.
class RewardItemIconTest : public MetaTest {};

TEST_F(RewardItemIconTest, TheCountShowsOnlyAboveZero) {
    auto icon = RewardItemIcon::Create();
    ASSERT_TRUE(icon);
    auto* label = icon->find<ui::TextField>("count");
    EXPECT_EQ(icon->GetCount(), 0);
    EXPECT_FALSE(label->isVisible());
    icon->SetCount(3);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), "×3");
    icon->SetCount(0);
    EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(icon->isVisible()) << "the icon itself stays";
    // The count is still 0 here, so ShowCount can show the label where SetCount had hidden it.
    icon->ShowCount(true);
    EXPECT_TRUE(label->isVisible());
    icon->SetIcon("ui://Art/item_swap");
    EXPECT_EQ(icon->GetIcon(), "ui://Art/item_swap");
    EXPECT_GT(icon->GetIconSize().x, 0);
}

TEST_F(RewardItemIconTest, PlayThenRunsItsActionAtTheEndOrNotAtAll) {
    for (bool disposeFirst : {false, true}) {
        SCOPED_TRACE(disposeFirst ? "disposed while playing" : "played out");
        auto icon = RewardItemIcon::Create();
        ASSERT_TRUE(icon);
        ui.root().addChild(icon);
        int runs = 0;
        // The action captures the local counter by reference, and the icon is disposed before that
        // counter goes out of scope.
        icon->PlayThen([&runs] { ++runs; });
        wait(0.1);
        EXPECT_EQ(runs, 0);
        if (disposeFirst)
            icon->dispose();
        // Together with the first wait this makes 0.5 seconds, by which time an icon left alone
        // has run its action exactly once. A disposed one must drop the action for good.
        wait(0.4);
        EXPECT_EQ(runs, disposeFirst ? 0 : 1);
        if (!disposeFirst) {
            EXPECT_EQ(icon->scale(), (engine::Vec2{1, 1})) << "back to its size";
        }
        icon->dispose();
    }
}

TEST_F(RewardItemIconTest, TheDisplayHidesItsIconAtZeroAndMakesFlyingCopies) {
    auto display = std::dynamic_pointer_cast<GetItemDisplay>(ui::createObject(GetItemDisplay::kUrl));
    ASSERT_TRUE(display);
    auto* icon = display->find<RewardItemIcon>("icon");
    display->SetIcon("ui://Art/item_rotate");
    display->SetCount(0);
    // At zero the display hides the whole icon, whereas the icon's own SetCount hides only its
    // label.
    EXPECT_FALSE(icon->isVisible());
    display->SetCount(2);
    EXPECT_TRUE(icon->isVisible()) << "and shows it again";
    EXPECT_EQ(display->GetCount(), 2);

    auto copy = display->MakeFlyingCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetIcon(), "ui://Art/item_rotate");
    // The copy takes over the picture and the position but not the count of 2. It has no parent,
    // so whoever asks for it must add it to the tree.
    EXPECT_EQ(copy->GetCount(), 0);
    EXPECT_EQ(copy->position(), icon->position());
    EXPECT_EQ(copy->parent(), nullptr);
}

}  // namespace
}  // namespace meta::test
