// The item reward popup: a press grants the shown item once and closes; an
// id the table lacks shows nothing and grants nothing.

#include "meta/ItemRewardPopup.h"

#include <gtest/gtest.h>

#include "MetaTestEnv.h"
#include "ui/Button.h"
#include "ui/Loader.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

// Each test gets its own popup, opens it through show, and compares the model's item counters with
// values read before the press. Text, picture and buttons are looked up by path in the content
// pane at each call, so the helpers report what the popup holds at that moment.
class ItemRewardPopupTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        popup = makeWindow<ItemRewardPopup>();
    }
    void show(int id, int num) {
        popup->ShowItem({id, "", num, ""});
        // Lets the opening run out before anything is read or tapped.
        wait(0.4);
    }
    ui::Button& button(const char* name) {
        return *popup->contentPane()->find<ui::Button>(std::string("body/") + name);
    }
    std::string count() { return popup->contentPane()->find<ui::TextField>("body/count")->text(); }
    std::string picture() { return popup->contentPane()->find<ui::Loader>("body/picture")->url(); }

    std::shared_ptr<ItemRewardPopup> popup;
};

TEST_F(ItemRewardPopupTest, EitherButtonGrantsTheItemAndCloses) {
    for (const char* name : {"claim", "claimDouble"}) {
        SCOPED_TRACE(name);
        // Read again in each round, because the first button's grant has already raised the count
        // by 3.
        const int swap = model().swapCount.get();
        show(2, 3);
        EXPECT_EQ(count(), "×3");
        EXPECT_EQ(picture(), "ui://Art/item_swap");
        // Made visible by force, so both buttons are covered whichever of them the popup chose to
        // show.
        popup->contentPane()->find<ui::Button>(std::string("body/") + name)->setVisible(true);
        tap(button(name));
        tap(button(name));  // a second tap while it fades
        EXPECT_EQ(model().swapCount.get(), swap + 3) << "granted once";
        wait(0.4);
        EXPECT_FALSE(popup->isShowing());
    }
}

TEST_F(ItemRewardPopupTest, APackageIsGrantedAsItsContents) {
    // Package 7: three Rotate, three Swap, two SuperShape for each one.
    const int rotate = model().rotateCount.get(), swap = model().swapCount.get();
    const int super = model().superShapeCount.get();
    // Two packages, so each content count is doubled: 2 * 3 Rotate, 2 * 3 Swap and 2 * 2
    // SuperShape.
    show(7, 2);
    tap(button("claim"));
    EXPECT_EQ(model().rotateCount.get(), rotate + 6);
    EXPECT_EQ(model().swapCount.get(), swap + 6);
    EXPECT_EQ(model().superShapeCount.get(), super + 4);
}

TEST_F(ItemRewardPopupTest, AnUnknownItemShowsAndGrantsNothing) {
    // A known item is shown and claimed first, so that the popup has an earlier item, count and
    // picture that could leak into the unknown one.
    show(2, 3);
    tap(button("claim"));
    wait(0.4);
    // Taken after the first claim, so those 3 items are not mistaken for a second grant.
    const int swap = model().swapCount.get();

    show(404, 5);
    EXPECT_EQ(count(), "");
    EXPECT_EQ(picture(), "") << "not the picture of the earlier item";
    EXPECT_EQ(popup->item(), std::nullopt);
    tap(button("claim"));
    EXPECT_EQ(model().swapCount.get(), swap) << "the earlier item is not granted again";
    EXPECT_TRUE(popup->isShowing()) << "the press does nothing at all";
}

}  // namespace
}  // namespace meta::test
