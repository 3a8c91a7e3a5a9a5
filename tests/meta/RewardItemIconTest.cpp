// The reward icon and its display, and meta's component classes: each builds
// from its package item, and a package lacking a part fails naming it.

#include "meta/RewardItemIcon.h"

#include <gtest/gtest.h>

#include "MetaTestEnv.h"
#include "meta/ExchangeItemComponent.h"
#include "meta/GetItemDisplay.h"
#include "meta/SignInDayCell.h"
#include "ui/Factory.h"
#include "ui/Package.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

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
        icon->PlayThen([&runs] { ++runs; });
        wait(0.1);
        EXPECT_EQ(runs, 0);
        if (disposeFirst)
            icon->dispose();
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
    EXPECT_FALSE(icon->isVisible());
    display->SetCount(2);
    EXPECT_TRUE(icon->isVisible()) << "and shows it again";
    EXPECT_EQ(display->GetCount(), 2);

    auto copy = display->MakeFlyingCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetIcon(), "ui://Art/item_rotate");
    EXPECT_EQ(copy->GetCount(), 0);
    EXPECT_EQ(copy->position(), icon->position());
    EXPECT_EQ(copy->parent(), nullptr);
}

TEST_F(RewardItemIconTest, EveryClassBuildsFromItsPackageItem) {
    shell::ClassRegistry rows;
    addClassRows(rows);
    ASSERT_EQ(rows.rows().size(), 5u);
    for (const auto& row : rows.rows()) {
        SCOPED_TRACE(row.url);
        auto built = ui::createObject(row.url);
        ASSERT_TRUE(built) << ui::lastBuildError();
        EXPECT_EQ(typeid(*built), typeid(*row.factory()));
    }
}

TEST_F(RewardItemIconTest, AMissingPartFailsNamingPackageComponentAndPath) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> registerAt;
        const char* json;
        const char* missing;
    };
    const Case cases[] = {
        {"icon without its count", [](const std::string& u) { ui::registerClass<RewardItemIcon>(u); },
         R"({"width": 10, "height": 10, "children": [
             {"name": "icon", "kind": "loader"},
             {"name": "image", "kind": "image", "src": "ui://Art/star"}]})",
         "'count'"},
        {"day cell without its state", [](const std::string& u) { ui::registerClass<SignInDayCell>(u); },
         R"({"extends": "button", "width": 10, "height": 10, "children": [
             {"name": "count", "kind": "text"}]})",
         "'state'"},
        {"skin item without its ad button",
         [](const std::string& u) { ui::registerClass<ExchangeItemComponent>(u); },
         R"({"extends": "label", "width": 10, "height": 10,
             "controllers": [{"name": "lock", "pages": ["a", "b"]},
                             {"name": "select", "pages": ["a", "b"]},
                             {"name": "buyKind", "pages": ["a", "b"]}],
             "children": [{"name": "buy", "kind": "group", "children": [
                 {"name": "points", "kind": "component", "src": "ui://Main/PriceButton"}]}]})",
         "'buy/ad'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string url = std::string("ui://Broken/") + (c.name[0] == 'i' ? "Icon" : c.name[0] == 'd' ? "Cell" : "Item");
        ui::addComponentSource(url, c.json);
        c.registerAt(url);
        EXPECT_EQ(ui::createObject(url), nullptr);
        const std::string& error = ui::lastBuildError();
        EXPECT_NE(error.find(url), std::string::npos) << error;
        EXPECT_NE(error.find(c.missing), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace meta::test
