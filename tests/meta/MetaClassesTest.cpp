// Every component class meta registers builds from its shipped package, and
// a package missing a child the class needs fails, naming it.

#include "meta/MetaClasses.h"

#include <gtest/gtest.h>

#include "MetaUiTestEnv.h"
#include "meta/DailyTaskRow.h"
#include "shell/ClassRegistry.h"
#include "ui/Factory.h"
#include "ui/Package.h"

namespace meta::test {
namespace {

class MetaClassesTest : public MetaUiTest {};

TEST_F(MetaClassesTest, EveryRowBuildsItsClassFromTheShippedPackage) {
    shell::ClassRegistry rows;
    addMetaClasses(rows);
    ASSERT_FALSE(rows.rows().empty());
    for (const auto& row : rows.rows()) {
        SCOPED_TRACE(row.url);
        auto built = ui::createObject(row.url);
        ASSERT_TRUE(built) << ui::lastBuildError();
        const auto expected = row.factory();
        EXPECT_EQ(typeid(*built), typeid(*expected));
    }
}

TEST_F(MetaClassesTest, AMissingChildFailsTheBuildNamingItsPath) {
    ui::addComponentSource("ui://MetaTest/Row", R"({"width": 600, "height": 100,
        "controllers": [{"name": "status", "pages": ["a", "b", "c", "d"]}],
        "children": [
          {"name": "description", "kind": "text", "width": 300, "height": 50},
          {"name": "progress", "kind": "component", "src": "ui://Main/TaskProgressBar"},
          {"name": "go", "kind": "component", "src": "ui://Main/TaskButton"}]})");
    ui::registerClass<DailyTaskRow>("ui://MetaTest/Row");
    EXPECT_EQ(ui::createObject("ui://MetaTest/Row"), nullptr);
    const std::string& error = ui::lastBuildError();
    EXPECT_NE(error.find("ui://MetaTest/Row"), std::string::npos) << error;
    EXPECT_NE(error.find("claim"), std::string::npos) << error;
}

}  // namespace
}  // namespace meta::test
