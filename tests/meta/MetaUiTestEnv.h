#pragma once
// A fixture for the meta screens: the play fixture (shell app and UI, shipped
// packages and tables, play's classes, the sound manager, the language
// switch) with meta's classes, the reward icon and the preview popup
// registered as the app registers them, and the shipped tables put back
// after a test that replaced one.

#include <gtest/gtest.h>

#include "data/progress/DailyTaskModel.h"
#include "data/progress/DailyTaskSystem.h"
#include "data/tables/Tables.h"
#include "meta/MetaClasses.h"
#include "play/PlayUiTestEnv.h"
#include "shell/ClassRegistry.h"
#include "shell/FlyingRewardIcon.h"
#include "shell/RewardPreviewPopup.h"

namespace meta::test {

class MetaUiTest : public play::test::PlayUiTest {
protected:
    MetaUiTest() = default;
    explicit MetaUiTest(bool render) : PlayUiTest(render) {}

    void SetUp() override {
        PlayUiTest::SetUp();
        shell::ClassRegistry rows;
        rows.add<shell::FlyingRewardIcon>(shell::FlyingRewardIcon::kUrl);
        rows.add<shell::RewardPreviewPopup>(shell::RewardPreviewPopup::kUrl);
        addMetaClasses(rows);
        rows.registerAll();
    }
    void TearDown() override {
        PlayUiTest::TearDown();
        // A test may have installed a table of its own.
        data::resetAllTablesForTests();
        data::loadAllTables();
    }

    data::DailyTaskModel& tasks() { return data::TileDropGame::Instance().get<data::DailyTaskModel>(); }
    data::DailyTaskSystem& taskSystem() {
        return data::TileDropGame::Instance().get<data::DailyTaskSystem>();
    }
};

}  // namespace meta::test
