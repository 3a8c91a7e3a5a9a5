// Every component class meta registers builds from its shipped package, and
// a package missing a part the class needs fails, naming the package, the
// component and the part.

#include "meta/MetaClasses.h"

#include <gtest/gtest.h>

#include "MetaUiTestEnv.h"
#include "meta/DailyTaskRow.h"
#include "meta/ExchangeItemComponent.h"
#include "meta/HomePage.h"
#include "meta/HomeTabBar.h"
#include "meta/RewardItemIcon.h"
#include "meta/SignInDayCell.h"
#include "shell/ClassRegistry.h"
#include "ui/Factory.h"
#include "ui/Package.h"

namespace meta::test {
namespace {

// The two tests approach class registration from opposite sides. The first fills a local
// ClassRegistry through addMetaClasses and uses it only as a list to walk: the fixture's SetUp has
// already registered the same rows with the UI, so ui::createObject can build each url. The second
// adds small JSON components under urls of its own, ties a class to each and expects the build to
// give null and leave an error text behind.
class MetaClassesTest : public MetaUiTest {};

TEST_F(MetaClassesTest, EveryRowBuildsItsClassFromTheShippedPackage) {
    shell::ClassRegistry rows;
    addMetaClasses(rows);
    // With an empty registry the loop below would check nothing and still pass.
    ASSERT_FALSE(rows.rows().empty());
    for (const auto& row : rows.rows()) {
        SCOPED_TRACE(row.url);
        auto built = ui::createObject(row.url);
        // The comparison below dereferences the built object, so a failed build has to stop the
        // test here, with the builder's own error as the message.
        ASSERT_TRUE(built) << ui::lastBuildError();
        const auto expected = row.factory();
        // typeid compares the exact dynamic types, so an object of a mere base class fails here
        // even though it could be used as a component.
        EXPECT_EQ(typeid(*built), typeid(*expected));
    }
}

TEST_F(MetaClassesTest, AMissingPartFailsTheBuildNamingPackageComponentAndPath) {
    struct Case {
        const char* url;
        // The lambdas in the table capture nothing and so convert to this plain function pointer,
        // which lets each row name a different class as a template argument.
        void (*registerAt)(const std::string& url);
        const char* json;
        // A fragment of the expected error rather than the whole message, so the wording around it
        // may change.
        const char* missing;
    };
    // The Item row has a 'buy' group that holds only 'points', so the error must give the nested
    // path 'buy/ad' and not just a name. The two tab rows split the needs of one class: the first
    // has the controller but lacks the third child, the second has all three children but no
    // controller.
    const Case kCases[] = {
        {"ui://MetaTest/Icon", [](const std::string& u) { ui::registerClass<RewardItemIcon>(u); },
         R"({"width": 10, "height": 10, "children": [
             {"name": "icon", "kind": "loader"},
             {"name": "image", "kind": "image", "src": "ui://Art/star"}]})",
         "no child 'count'"},
        {"ui://MetaTest/Cell", [](const std::string& u) { ui::registerClass<SignInDayCell>(u); },
         R"({"extends": "button", "width": 10, "height": 10, "children": [
             {"name": "count", "kind": "text"}]})",
         "'state'"},
        {"ui://MetaTest/Item",
         [](const std::string& u) { ui::registerClass<ExchangeItemComponent>(u); },
         R"({"extends": "label", "width": 10, "height": 10,
             "controllers": [{"name": "lock", "pages": ["a", "b"]},
                             {"name": "select", "pages": ["a", "b"]},
                             {"name": "buyKind", "pages": ["a", "b"]}],
             "children": [{"name": "buy", "kind": "group", "children": [
                 {"name": "points", "kind": "component", "src": "ui://Main/PriceButton"}]}]})",
         "'buy/ad'"},
        {"ui://MetaTest/Row", [](const std::string& u) { ui::registerClass<DailyTaskRow>(u); },
         R"({"width": 600, "height": 100,
             "controllers": [{"name": "status", "pages": ["a", "b", "c", "d"]}],
             "children": [
               {"name": "description", "kind": "text", "width": 300, "height": 50},
               {"name": "progress", "kind": "component", "src": "ui://Main/TaskProgressBar"},
               {"name": "go", "kind": "component", "src": "ui://Main/TaskButton"}]})",
         "'claim'"},
        {"ui://MetaTest/Tabs", [](const std::string& u) { ui::registerClass<HomeTabBar>(u); },
         R"({"width": 720, "height": 150,
             "controllers": [{"name": "tab", "pages": ["tasks", "home", "challenge"]}],
             "children": [
               {"name": "tasks", "kind": "component", "src": "ui://Main/BadgeButton"},
               {"name": "home", "kind": "component", "src": "ui://Main/BadgeButton"}]})",
         "no child 'challenge'"},
        {"ui://MetaTest/TabsWithoutPages",
         [](const std::string& u) { ui::registerClass<HomeTabBar>(u); },
         R"({"width": 720, "height": 150, "children": [
               {"name": "tasks", "kind": "component", "src": "ui://Main/BadgeButton"},
               {"name": "home", "kind": "component", "src": "ui://Main/BadgeButton"},
               {"name": "challenge", "kind": "component", "src": "ui://Main/BadgeButton"}]})",
         "no controller 'tab'"},
        {"ui://MetaTest/Home", [](const std::string& u) { ui::registerClass<HomePage>(u); },
         R"({"width": 720, "height": 1130, "children": [
             {"name": "adventure", "kind": "component", "src": "ui://Main/ButtonGreen"}]})",
         "no child 'classic'"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.url);
        // Both the source and the class must be in place under the url before createObject runs.
        // Each row has its own url, so no row replaces the class or source of another.
        ui::addComponentSource(c.url, c.json);
        c.registerAt(c.url);
        EXPECT_EQ(ui::createObject(c.url), nullptr);
        const std::string& error = ui::lastBuildError();
        // The url contains the package and the component name, so this one search covers both.
        EXPECT_NE(error.find(c.url), std::string::npos) << error;
        EXPECT_NE(error.find(c.missing), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace meta::test
