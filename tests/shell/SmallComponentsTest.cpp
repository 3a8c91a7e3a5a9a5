// The state label's looks and the reward preview popup: its rows, and its
// place over a point at either edge of the screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShellTestEnv.h"
#include "shell/RewardPreviewPopup.h"
#include "shell/StateLabel.h"
#include "ui/Controller.h"
#include "ui/Image.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/TextField.h"

namespace shell::test {
namespace {

class SmallComponentsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The base TearDown calls ui::clearClasses(), so both classes are registered anew for each
        // test. The casts after ui::createObject need the factory to build these exact classes.
        ui::registerClass<StateLabel>(StateLabel::kUrl);
        ui::registerClass<RewardPreviewPopup>(RewardPreviewPopup::kUrl);
    }
    // ASSERT macros return without a value, so they cannot be used in a function that returns one.
    // The failure is only recorded here, and each caller stops itself with ASSERT_TRUE(popup).
    std::shared_ptr<RewardPreviewPopup> makePopup() {
        auto popup = std::dynamic_pointer_cast<RewardPreviewPopup>(
            ui::createObject(RewardPreviewPopup::kUrl));
        EXPECT_NE(popup, nullptr) << ui::lastBuildError();
        return popup;
    }
    static std::vector<std::string> rows(RewardPreviewPopup& popup) {
        std::vector<std::string> out;
        auto* list = popup.find<ui::List>("items");
        for (int i = 0; i < list->numItems(); ++i) {
            auto* row = static_cast<ui::Component*>(list->itemAt(i));
            out.push_back(row->find<ui::Loader>(RewardPreviewPopup::kRowIcon)->url() + " x" +
                          row->find<ui::TextField>(RewardPreviewPopup::kRowCount)->text());
        }
        return out;
    }
};

TEST_F(SmallComponentsTest, StateLabelShowsThePageAndOnlyActiveIsWhite) {
    auto label = std::dynamic_pointer_cast<StateLabel>(ui::createObject(StateLabel::kUrl));
    ASSERT_NE(label, nullptr) << ui::lastBuildError();
    engine::Color dim;
    ASSERT_TRUE(engine::parseColor(StateLabel::kDimTitleColor, dim));
    const engine::Color white{255, 255, 255, 255};
    struct Case {
        LabelState state;
        int page;
        engine::Color title;
    };
    // Current after Active: the colour really changes back.
    const Case kCases[] = {{LabelState::Active, 1, white},
                           {LabelState::Current, 2, dim},
                           {LabelState::Active, 1, white},
                           {LabelState::UnActive, 0, dim}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.page);
        label->SetLabelState(c.state);
        EXPECT_EQ(label->controller(StateLabel::kControllerName)->selectedIndex(), c.page);
        EXPECT_EQ(label->titleField()->color(), c.title);
    }
}

TEST_F(SmallComponentsTest, PreviewRowsFollowTheItemsAndAnEmptyListLeavesNone) {
    auto popup = makePopup();
    ASSERT_TRUE(popup);
    popup->SetPreviewItems(
        {{1, "a", 2, "ui://Art/item_rotate"}, {5, "b", 150, "ui://Art/item_skinpoint"}});
    EXPECT_EQ(rows(*popup), (std::vector<std::string>{"ui://Art/item_rotate x2",
                                                      "ui://Art/item_skinpoint x150"}));
    ui::Object* old = popup->find<ui::List>("items")->itemAt(0);
    // A weak reference does not keep the row alive, so it can tell whether the list let go of it.
    // The raw pointer is not used once the items are replaced.
    auto watched = old->weak_from_this();

    popup->SetPreviewItems({{2, "c", 3, "ui://Art/item_swap"}});
    EXPECT_EQ(rows(*popup), std::vector<std::string>{"ui://Art/item_swap x3"});
    // Either outcome counts as destroyed: the memory is gone, or something still holds the object
    // but it has been disposed. Testing expired() first keeps lock() from giving a null pointer to
    // call through.
    EXPECT_TRUE(watched.expired() || watched.lock()->isDisposed()) << "old rows are destroyed";

    popup->SetPreviewItems({});
    EXPECT_TRUE(rows(*popup).empty());

    popup->SetPreviewIcon("ui://Art/chest2_closed");
    popup->SetPreviewText("24/40");
    EXPECT_EQ(popup->find<ui::Loader>("rewardIcon")->url(), "ui://Art/chest2_closed");
    EXPECT_EQ(popup->find<ui::TextField>("rewardText")->text(), "24/40");
    popup->dispose();
}

TEST_F(SmallComponentsTest, DisposingThePopupDisposesItsRows) {
    auto popup = makePopup();
    ASSERT_TRUE(popup);
    popup->SetPreviewItems({{1, "a", 2, "ui://Art/item_rotate"}});
    // Only a weak reference is taken, so the test itself cannot be what keeps the row alive after
    // dispose().
    auto row = popup->find<ui::List>("items")->itemAt(0)->weak_from_this();
    popup->dispose();
    EXPECT_TRUE(row.expired() || row.lock()->isDisposed());
}

TEST_F(SmallComponentsTest, PlaceAbovePointStaysOnScreenAndTheArrowPointsAtThePoint) {
    auto popup = makePopup();
    ASSERT_TRUE(popup);
    ui.root().showPopup(*popup);
    const float w = popup->width(), h = popup->height(), rootWidth = ui.root().width();
    // The popup must be narrower than the root, otherwise the left and right limits used below
    // would leave no room between them.
    ASSERT_LT(w, rootWidth);
    auto* arrow = popup->find<ui::Image>("arrow");
    // Read before the first placement, so the loop can show that placing moves the arrow sideways
    // only.
    const float arrowY = arrow->y();
    struct Case {
        const char* name;
        float x;
        float left;
    };
    // The left edge is x - w / 2, held between 0 and rootWidth - w. With a popup 300 wide on a
    // root of 720, x = 360 gives 210, x = 40 gives -110 and so 0, and x = 690 gives 540 and so
    // 420. The last case lands on 0 without being pushed.
    const Case kCases[] = {
        {"centred on the point", 360, 360 - w / 2},
        {"pushed in from the left edge", 40, 0},
        {"pushed in from the right edge", rootWidth - 30, rootWidth - w},
        {"just inside on the left", w / 2, 0},
    };
    // One popup serves all the cases, so each placement must also undo the arrow shift left by the
    // one before.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        popup->PlaceAbovePoint(c.x, 900);
        EXPECT_FLOAT_EQ(popup->x(), c.left);
        EXPECT_FLOAT_EQ(popup->y(), 900 - h) << "the bottom edge on the point";
        // When the popup is pushed in, the arrow has to move within it by the same amount the
        // other way. Converting its centre to root coordinates checks both moves together.
        EXPECT_FLOAT_EQ(arrow->localToRoot({arrow->width() / 2, 0}).x, c.x)
            << "the arrow is centred under the point";
        EXPECT_FLOAT_EQ(arrow->y(), arrowY);
    }
    popup->dispose();
}

}  // namespace
}  // namespace shell::test
