// The skin exchange: what each skin shows, buying at exactly the price, a
// press of the other buy kind, paid and unpaid ads, taps that select or do
// nothing, and an ad answering after the window went.

#include "meta/SkinExchangeWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "MetaTestEnv.h"
#include "data/Currencies.h"
#include "meta/ExchangeItemComponent.h"
#include "meta/SkinPointsInfoWindow.h"
#include "sdk/AnalyticsClient.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/List.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

// The shipped skins: 1 (free), 2 (30 points), 3 (ad), 4 (60), 5 (ad), 6 (100).
class SkinExchangeTest : public MetaTest {
protected:
    // The window is made here but not opened, so a test can first put points, owned skins or a
    // selected skin into the model and then see open() show them.
    void SetUp() override {
        MetaTest::SetUp();
        window = makeWindow<SkinExchangeWindow>();
    }
    void open() {
        window->OpenExchange();
        wait(0.4);
    }
    ui::List& list() { return *window->contentPane()->find<ui::List>("body/list"); }
    // Finds the item by its skin id, not by its place in the list, so the tests don't depend on
    // the order of the skins. An unknown id records a failure and falls back to the first item:
    // the caller gets a valid reference and the test runs on to its end, already marked as failed.
    ExchangeItemComponent& item(int skinId) {
        for (int i = 0; i < list().numItems(); ++i) {
            auto* it = dynamic_cast<ExchangeItemComponent*>(list().itemAt(i));
            if (it && it->skinId() == skinId)
                return *it;
        }
        ADD_FAILURE() << "no item for skin " << skinId;
        return dynamic_cast<ExchangeItemComponent&>(*list().itemAt(0));
    }
    std::string points() {
        return window->contentPane()->find<ui::TextField>("body/points")->text();
    }
    bool owns(int skin) {
        const auto& owned = model().ownedSkins.get();
        return std::find(owned.begin(), owned.end(), skin) != owned.end();
    }
    int page(ExchangeItemComponent& it, const char* controller) {
        return it.controller(controller)->selectedIndex();
    }

    // The fixture's own reference keeps the object alive, so a test can dispose the window and
    // still finish an ad or look at what is left.
    std::shared_ptr<SkinExchangeWindow> window;
};

TEST_F(SkinExchangeTest, EachSkinShowsItsStateAndItsOneWayToPay) {
    open();
    ASSERT_EQ(list().numItems(), 6);
    struct Case {
        int skin;
        bool locked, selected;
        data::SkinBuyKind kind;
        std::string price;
    };
    // One row for each situation: in use, locked for points, locked for an ad, and the dearest.
    // Skins 4 and 5 would only repeat the rows of 2 and 3.
    const Case cases[] = {
        {1, false, true, data::SkinBuyKind::Points, "0"},  // stored as 0, read as skin 1
        {2, true, false, data::SkinBuyKind::Points, "30"},
        {3, true, false, data::SkinBuyKind::Ad, "0"},
        {6, true, false, data::SkinBuyKind::Points, "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        ExchangeItemComponent& it = item(c.skin);
        EXPECT_EQ(it.isLocked(), c.locked);
        // On the "lock" and "select" controllers page 1 is the true state and page 0 the false
        // one. The flag and the page are checked separately, because the flag could be right while
        // the item still draws the old page.
        EXPECT_EQ(page(it, "lock"), c.locked ? 1 : 0);
        EXPECT_EQ(it.isSelected(), c.selected);
        EXPECT_EQ(page(it, "select"), c.selected ? 1 : 0);
        // The page index is the enum's own number, so reordering SkinBuyKind without reordering
        // the controller's pages breaks this line.
        EXPECT_EQ(page(it, "buyKind"), static_cast<int>(c.kind));
        EXPECT_EQ(it.pointsButton().title(), c.price) << "the price even on an ad skin";
        EXPECT_EQ(it.icon(), "ui://Art/skinprev" + std::to_string(c.skin));
        // Only the button of the skin's own kind is there to press.
        EXPECT_EQ(it.pointsButton().isVisible(), c.kind == data::SkinBuyKind::Points);
        EXPECT_EQ(it.adButton().isVisible(), c.kind == data::SkinBuyKind::Ad);
    }
    EXPECT_EQ(points(), "0");
}

TEST_F(SkinExchangeTest, PointsBuyASkinPricedAtExactlyThatMuch) {
    // The balance equals the price of skin 6, so the purchase ends at 100 - 100 = 0. A strict
    // "more than" comparison in the window would leave the button disabled and fail here.
    model().skinPoints.set(100);
    open();
    EXPECT_EQ(points(), "100");
    EXPECT_TRUE(item(6).pointsButton().isEnabled()) << "enabled at equality";
    // Whatever opening the window logged is dropped, so the events looked at below come from the
    // purchase.
    analytics.events.clear();
    tap(item(6).pointsButton());

    EXPECT_EQ(model().skinPoints.get(), 0);
    EXPECT_EQ(points(), "0");
    EXPECT_TRUE(owns(6));
    EXPECT_NE(prefs.getString("ownedSkins").find('6'), std::string::npos) << "saved";
    EXPECT_FALSE(item(6).isLocked());
    EXPECT_FALSE(item(6).isSelected()) << "a bought skin is not put in use";
    EXPECT_EQ(model().skinId.get(), 0);
    // Skins 2 and 4 cost 30 and 60, which 100 points covered before the purchase and 0 points no
    // longer do. One purchase therefore has to refresh every item, not just the one bought.
    for (int skin : {2, 4})
        EXPECT_FALSE(item(skin).pointsButton().isEnabled()) << skin;
    // Calling back() on an empty vector is undefined behaviour, so the test must stop here if
    // nothing was logged.
    ASSERT_FALSE(analytics.events.empty());
    const auto& spent = analytics.events.back();
    EXPECT_EQ(spent.name, sdk::standard::kEventSpendVirtualCurrency);
    // Vectors compare element by element, so the order of the two parameters counts as well as
    // their values.
    const std::vector<sdk::Parameter> expected = {
        {sdk::standard::kParamVirtualCurrencyName, std::string(data::kSkinPointCurrency)},
        {sdk::standard::kParamValue, std::int64_t{100}}};
    EXPECT_EQ(spent.parameters, expected);

    // Bought again (a second tap): nothing more is paid.
    window->BuySkin(data::SkinBuyKind::Points, 6);
    EXPECT_EQ(model().skinPoints.get(), 0);
    // The owned skins are a plain vector that could hold 6 twice, which owns() would not notice.
    // That is why the entries are counted.
    EXPECT_EQ(std::count(model().ownedSkins.get().begin(), model().ownedSkins.get().end(), 6), 1);
}

TEST_F(SkinExchangeTest, APressOfTheOtherBuyKindDoesNothing) {
    // 500 points is more than any skin costs, so a refusal below comes from the buy kind and not
    // from a short balance.
    model().skinPoints.set(500);
    open();
    analytics.events.clear();
    // An ad skin costs 0 points: paying for it with points would give it away.
    window->BuySkin(data::SkinBuyKind::Points, 3);
    // A points skin is not given for an ad.
    auto ad = loadRewardedAd();
    // With an ad ready, zero shows means that the window refused the press, not that there was
    // nothing to play.
    ASSERT_TRUE(ad);
    window->BuySkin(data::SkinBuyKind::Ad, 6);
    EXPECT_EQ(ad->shows, 0);
    EXPECT_FALSE(owns(3));
    EXPECT_FALSE(owns(6));
    EXPECT_EQ(model().skinPoints.get(), 500);
    EXPECT_TRUE(analytics.events.empty());
    // Unknown and owned skins are no purchase either.
    window->BuySkin(data::SkinBuyKind::Points, 99);
    window->BuySkin(data::SkinBuyKind::Points, 1);
    // The whole list is compared: skin 99 must not get in, and skin 1, owned from the start, must
    // not be added a second time.
    EXPECT_EQ(model().ownedSkins.get(), std::vector<int>{1});
}

TEST_F(SkinExchangeTest, AnAdSkinUnlocksOnlyWhenTheAdPays) {
    // The balance is neither 0 nor the price of a skin, so any change to it shows up at the end.
    model().skinPoints.set(40);
    open();
    failRewardedLoad();
    tap(item(3).adButton());
    EXPECT_FALSE(owns(3)) << "no ad ready";
    EXPECT_GE(rewardedLoad(), 0);

    // The unrewarded round has to come first: it leaves skin 3 locked, so the second round can
    // press the same ad button. The other way round, the skin would already be owned when the
    // button is pressed again.
    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned ? "rewarded" : "closed early");
        // Each round loads an ad of its own, so its count of shows starts at zero and must be
        // exactly 1 after the tap.
        auto ad = loadRewardedAd();
        ASSERT_TRUE(ad);
        tap(item(3).adButton());
        EXPECT_EQ(ad->shows, 1);
        finishAd(*ad, earned);
        EXPECT_EQ(owns(3), earned);
        EXPECT_EQ(item(3).isLocked(), !earned);
    }
    EXPECT_EQ(model().skinPoints.get(), 40) << "no points spent";
    EXPECT_EQ(points(), "40");
    EXPECT_FALSE(item(3).isSelected());
}

TEST_F(SkinExchangeTest, TapsSelectOwnedSkinsOnly) {
    // Skin 4 is owned but not in use, and skin 2 is locked but affordable (30 of 100 points). A
    // tap on the picture of skin 2 that did buy it would therefore go through and be seen.
    model().ownedSkins.set({1, 4});
    model().skinPoints.set(100);
    open();
    tap(*item(2).find("icon"));
    EXPECT_EQ(model().skinId.get(), 0) << "a locked skin's picture neither selects";
    EXPECT_FALSE(owns(2)) << "nor buys";

    tap(*item(4).find("icon"));
    EXPECT_EQ(model().skinId.get(), 4);
    EXPECT_TRUE(item(4).isSelected());
    EXPECT_FALSE(item(1).isSelected()) << "the old one let go";

    // A buy button's tap stays with the button.
    int buys = 0;
    // This listener only counts. The window's own one still has to run beside it, which owns(2)
    // confirms after the tap.
    arch::Connection counting =
        item(2).onBuy([&buys](data::SkinBuyKind, int) { ++buys; });
    tap(item(2).pointsButton());
    EXPECT_EQ(buys, 1);
    EXPECT_TRUE(owns(2));
    // Skin 2 is owned as soon as its button has been handled. If the tap went on to the item
    // around the button, it would count as a tap on an owned skin and select it.
    EXPECT_FALSE(item(2).isSelected()) << "bought, not selected by the same tap";
    EXPECT_EQ(model().skinId.get(), 4);

    // Reopened, the list shows what the model holds now.
    window->hide();
    wait(0.4);
    open();
    EXPECT_FALSE(item(2).isLocked());
    EXPECT_TRUE(item(4).isSelected());
    // 100 points less the 30 paid for skin 2.
    EXPECT_EQ(points(), "70");
}

TEST_F(SkinExchangeTest, ThePointsOpenTheirExplanation) {
    open();
    tap(*window->contentPane()->find<ui::Object>("body/pointsIcon"));
    ASSERT_NE(window->infoWindow(), nullptr);
    EXPECT_TRUE(window->infoWindow()->isShowing());
    wait(0.4);
    tap(*window->infoWindow()->contentPane()->find<ui::Button>("body/close"));
    wait(0.4);
    EXPECT_FALSE(window->infoWindow()->isShowing());

    // The number opens the same explanation as the icon beside it, so both tap targets are tried.
    tap(*window->contentPane()->find<ui::Object>("body/points"));
    EXPECT_TRUE(window->infoWindow()->isShowing()) << "the same window again";
    // A weak pointer is taken so that the test itself doesn't keep the info window alive. Either
    // outcome is accepted, destroyed or only disposed; expired() is asked first, so lock() is not
    // null when it is dereferenced.
    auto info = window->infoWindow()->weak_from_this();
    window->dispose();
    EXPECT_TRUE(info.expired() || info.lock()->isDisposed()) << "it goes with the exchange";
}

TEST_F(SkinExchangeTest, AnAdAnsweringAfterTheWindowWentUnlocksNothing) {
    open();
    auto ad = loadRewardedAd();
    ASSERT_TRUE(ad);
    tap(item(5).adButton());
    // The order is the point of this test: the ad is already showing when the window goes, and it
    // pays only afterwards. A callback that still reached the window would add skin 5 to the
    // model.
    window->dispose();
    finishAd(*ad, true);
    step();
    EXPECT_FALSE(owns(5));
}

}  // namespace
}  // namespace meta::test
