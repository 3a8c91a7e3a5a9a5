// Play's registration rows: every item builds from the shipped package as an
// object of its row's class.

#include "play/PlayClasses.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "PlayUiTestEnv.h"
#include "ui/Factory.h"

namespace play::test {
namespace {

using PlayClassesTest = PlayUiTest;

TEST_F(PlayClassesTest, EveryRowBuildsItsClassFromTheShippedPackage) {
    shell::ClassRegistry rows;
    addPlayClasses(rows);
    ASSERT_FALSE(rows.rows().empty());
    for (const auto& row : rows.rows()) {
        SCOPED_TRACE(row.url);
        auto built = ui::createObject(row.url);
        ASSERT_TRUE(built) << ui::lastBuildError();
        auto expected = row.factory();
        EXPECT_EQ(typeid(*built), typeid(*expected));
        EXPECT_EQ(built->resourceUrl(), row.url);
    }
}

}  // namespace
}  // namespace play::test
