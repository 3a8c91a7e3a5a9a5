// Screenshots of the Adventure map, the medal album and the tasks page over a
// headless root, in a few languages, written to the build directory to be
// looked at.

#include <gtest/gtest.h>

#include "MetaUiTestEnv.h"
#include "meta/BadgeButton.h"
#include "meta/DailyTasksPage.h"
#include "meta/JourneyViewController.h"
#include "meta/MedalAlbumWindow.h"
#include "meta/WeeklyPrizeBar.h"
#include "ui/Button.h"
#include "ui/Graph.h"
#include "ui/Root.h"

namespace meta::test {
namespace {

// Each test sets up model state, opens a screen, lets some time run and saves pictures, once for
// each language parameter. Only the building of the tasks page and the saving of the files are
// asserted; how the pictures look is left to the eye.
class MetaScreenshotTest : public MetaUiTest, public ::testing::WithParamInterface<const char*> {
protected:
    MetaScreenshotTest() : MetaUiTest(true) {}

    void SetUp() override {
        MetaUiTest::SetUp();
        setLanguage(GetParam());
        device.fps = 15;  // every frame renders: fewer of them
    }
    // The language is part of the file name, so the runs do not overwrite each other's pictures. A
    // failed ASSERT returns from this helper only, and the test goes on to its next shot.
    void shoot(const std::string& what) {
        ASSERT_TRUE(ui.saveScreenshot(shotDir() / ("meta-" + what + "-" + GetParam() + ".png")));
    }
    JourneyViewController& openMap() {
        auto& map = app->createObject("map").addComponent<JourneyViewController>();
        step();
        return map;
    }
};

TEST_P(MetaScreenshotTest, MapUnderWay) {
    model().currentRoundId = 6;
    openMap();
    wait(0.3);
    shoot("map");
}

TEST_P(MetaScreenshotTest, MapCelebration) {
    model().currentRoundId = 0;
    model().adventureCompletePending = 1;
    openMap();
    wait(0.5);
    shoot("map-confetti");
    // The waits add up: this shot comes about 1.5 seconds after the map opened.
    wait(1.0);
    shoot("map-flying");
}

TEST_P(MetaScreenshotTest, Album) {
    model().unlockedIllustrations = std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1};
    auto& map = openMap();
    map.openAlbum();
    wait(0.5);
    shoot("album");
    model().unlockedIllustrations = std::vector<int>{};
    // The album is closed without waiting and opened again, so the second shot starts from the
    // emptied list.
    map.albumWindow()->hideImmediately();
    map.openAlbum();
    wait(0.5);
    shoot("album-empty");
}

TEST_P(MetaScreenshotTest, TasksPage) {
    // Added before the page so that it lies beneath it.
    auto bg = ui::make<ui::Graph>();
    bg->setSize(720, 1280);
    bg->setFillColor({29, 42, 82, 255});
    ui.root().addChild(bg);
    auto& tasks = this->tasks();
    // Each slot has a different status, so one picture shows three of them.
    tasks.taskSlot1 = {1, 3, data::TaskStatus::Completed, 1};
    tasks.taskSlot2 = {4, 20, data::TaskStatus::RewardAvailable, 2};
    tasks.taskSlot3 = {12, 1250, data::TaskStatus::Activated, 3};
    tasks.weeklyPoints = 27;
    tasks.lastClaimedStage = 2;
    auto page = build<DailyTasksPage>(DailyTasksPage::kUrl);
    ASSERT_TRUE(page);
    ui.root().addChild(page);
    wait(0.5);
    shoot("tasks");
    tap(page->prizeBar().chest(5));
    wait(0.2);
    shoot("tasks-chest");
    // An open popup would cover the page in the next shots.
    ui.root().hidePopup();
    // The slots change under the open page, which is not rebuilt, so the next shot shows what the
    // page makes of the change.
    tasks.taskSlot3 = {12, 0, data::TaskStatus::Unactivated, 3};
    tasks.taskSlot1 = {2, 1, data::TaskStatus::Activated, 1};
    wait(0.5);
    shoot("tasks-locked");
    page->ClaimTask(2, 4);
    wait(0.5);
    shoot("tasks-claim");
    page->dispose();
    step();
}

// Four tests in three languages make 12 runs.
INSTANTIATE_TEST_SUITE_P(Languages, MetaScreenshotTest,
                         ::testing::Values("English", "German", "Arabic"));

}  // namespace
}  // namespace meta::test
