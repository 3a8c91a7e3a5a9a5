// The tasks page, its rows and the weekly prize bar: badge counts, claims
// and their flies, the week's day, the countdown, the go buttons, and what
// the page's disposal ends.

#include "meta/DailyTasksPage.h"

#include <gtest/gtest.h>

#include "MetaUiTestEnv.h"
#include "arch/EventBus.h"
#include "data/MessageFormat.h"
#include "data/TimeUtil.h"
#include "data/progress/TaskEvents.h"
#include "data/tables/WeeklyPrizeTable.h"
#include "meta/BadgeButton.h"
#include "meta/DailyTaskRow.h"
#include "meta/WeeklyPrizeBar.h"
#include "shell/FlyingRewardIcon.h"
#include "shell/RewardPreviewPopup.h"
#include "shell/SceneNames.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/List.h"
#include "ui/ProgressBar.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace meta::test {
namespace {

using data::DailyTaskInfo;
using data::TaskStatus;

// Task ids of the shipped table used here: 1 plays Classic 3 times (3 points,
// go to Classic), 3 clears the board twice (5 points), 5 wins 2 Adventure
// rounds (go to the map), 7 watches 2 videos (no go action).
constexpr int kPlayClassic = 1, kClearBoard = 3, kWinAdventure = 5, kWatchVideos = 7;

// Sets the tasks page up under a root that also holds two tab buttons, home and tasks, as siblings
// of the page. Tests write the three task slots and the weekly state into the model, open the
// page, then claim or tap and let time pass with wait(). The page listens to the model, so
// setSlots() works before or after openPage(). Flying icons and the dim layer are looked up in the
// root, not in the page, which is how leftovers of a disposed page are found.
class DailyTasksPageTest : public MetaUiTest {
protected:
    void SetUp() override {
        MetaUiTest::SetUp();
        // The tab component has to be registered, source and class, before createObject() can make
        // a BadgeButton of it.
        ui::addComponentSource("ui://MetaTest/Tab", R"({"extends": "button", "width": 200,
            "height": 120, "children": [
              {"name": "badge", "kind": "text", "x": 150, "width": 50, "height": 40}]})");
        ui::registerClass<BadgeButton>("ui://MetaTest/Tab");
        for (auto* b : {&home, &tasksTab}) {
            *b = std::dynamic_pointer_cast<BadgeButton>(ui::createObject("ui://MetaTest/Tab"));
            ASSERT_TRUE(*b);
            ui.root().addChild(*b);
        }
        // The tabs get separate places at the bottom of the screen; home is where won items fly
        // to.
        home->setPosition(60, 1140);
        tasksTab->setPosition(260, 1140);
        setSlots({kPlayClassic, 0, TaskStatus::Activated}, {kClearBoard, 0, TaskStatus::Unactivated},
                 {kWatchVideos, 0, TaskStatus::Unactivated});
        app->registerScene(shell::scenes::kAdventureMap, [](engine::App& a) { a.createObject("map"); });
        app->registerScene(shell::scenes::kClassicPlay, [](engine::App& a) { a.createObject("classic"); });
    }
    void TearDown() override {
        // The page goes first and a step follows, so that its release is done while the
        // environment is still up.
        if (page)
            page->dispose();
        step();
        MetaUiTest::TearDown();
    }

    // A task slot without its number; setSlots() adds 1 to 3 by position.
    struct Slot {
        int taskId;
        int value;
        TaskStatus status;
    };
    void setSlots(Slot a, Slot b, Slot c) {
        tasks().taskSlot1 = DailyTaskInfo{a.taskId, a.value, a.status, 1};
        tasks().taskSlot2 = DailyTaskInfo{b.taskId, b.value, b.status, 2};
        tasks().taskSlot3 = DailyTaskInfo{c.taskId, c.value, c.status, 3};
    }
    void openPage(bool withTabs = true) {
        page = build<DailyTasksPage>(DailyTasksPage::kUrl);
        ASSERT_TRUE(page);
        // Put at index 0, before the tabs in the child order, so the tabs stay on top of the page.
        ui.root().addChildAt(page, 0);
        if (withTabs)
            page->SetTabBadges(home.get(), tasksTab.get());
    }
    ui::TextField& badge() { return *tasksTab->find<ui::TextField>("badge"); }
    int flyingIcons() {
        int n = 0;
        // Adds 1 for each direct child of the root that is a flying icon; the cast gives null for
        // the others.
        for (const auto& c : ui.root().children())
            n += dynamic_cast<shell::FlyingRewardIcon*>(c.get()) != nullptr;
        return n;
    }
    bool dimmed() { return ui.root().find(shell::UIHelper::kDimLayerName) != nullptr; }

    std::shared_ptr<DailyTasksPage> page;
    std::shared_ptr<BadgeButton> home, tasksTab;
};

TEST_F(DailyTasksPageTest, TheBadgeCountsTodaysTasksNotYetClaimed) {
    struct Case {
        const char* name;
        TaskStatus a, b, c;
        int count;
    };
    const Case cases[] = {
        {"a new day", TaskStatus::Activated, TaskStatus::Unactivated, TaskStatus::Unactivated, 3},
        {"one claimed", TaskStatus::Completed, TaskStatus::Activated, TaskStatus::Unactivated, 2},
        {"one waiting to be claimed", TaskStatus::Completed, TaskStatus::Completed,
         TaskStatus::RewardAvailable, 1},
        {"all claimed", TaskStatus::Completed, TaskStatus::Completed, TaskStatus::Completed, 0},
    };
    openPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is already open, so this also checks that badge and rows follow a change of the
        // slots without being rebuilt. Every status but Completed counts, including a reward still
        // waiting to be claimed.
        setSlots({kPlayClassic, 0, c.a}, {kClearBoard, 0, c.b}, {kWatchVideos, 0, c.c});
        EXPECT_EQ(badge().isVisible(), c.count != 0);
        if (c.count) {
            EXPECT_EQ(badge().text(), std::to_string(c.count));
        }
        // The controller's page index is the enum's numeric value, so the order of TaskStatus and
        // the order of the row's pages have to change together. Rows count from 0: row 2 is slot
        // 3.
        EXPECT_EQ(page->row(2).controller(DailyTaskRow::kStatusController)->selectedIndex(),
                  static_cast<int>(c.c));
    }
}

TEST_F(DailyTasksPageTest, AClaimGrantsFirstThenFliesThePointsAndTheReachedStages) {
    // Two stages at 8 and 10 points, both of Rotate, and one far above.
    data::WeeklyPrizeTable::LoadForTests(R"([{"id": 1, "items": [
        {"idx": 1, "itemId": 1, "num": 1, "point": 8},
        {"idx": 2, "itemId": 1, "num": 2, "point": 10},
        {"idx": 3, "itemId": 2, "num": 1, "point": 84}]}])");
    tasks().weeklyPrizeId = 1;
    tasks().weeklyPoints = 5;
    tasks().lastClaimedStage = 0;
    // Clearing the board is worth 5 points, so the claim goes from 5 to 10. That passes the stages
    // at 8 and 10 in one go and stays short of 84.
    setSlots({kClearBoard, 2, TaskStatus::RewardAvailable}, {kPlayClassic, 0, TaskStatus::Activated},
             {kWatchVideos, 0, TaskStatus::Unactivated});
    openPage();
    // Lets the bar settle at 5, so that a later change of shownPoints() can only come from the
    // claim.
    wait(0.5);
    const int rotateBefore = model().rotateCount.get();
    const std::size_t rootChildren = ui.root().numChildren();
    ASSERT_EQ(badge().text(), "3");

    tap(*page->row(0).find("claim"));
    // Everything is granted before anything flies.
    EXPECT_EQ(tasks().weeklyPoints.get(), 10);
    EXPECT_EQ(tasks().lastClaimedStage.get(), 2);
    EXPECT_EQ(page->prizeBar().claimedStage, 2);
    // One Rotate from the first stage and two from the second.
    EXPECT_EQ(model().rotateCount.get(), rotateBefore + 3);
    EXPECT_EQ(tasks().taskSlot1.get().taskStatus, TaskStatus::Completed);
    EXPECT_EQ(badge().text(), "2");
    EXPECT_TRUE(dimmed());
    EXPECT_EQ(page->prizeBar().shownPoints(), 5) << "the bar waits for the points";

    wait(3.2);  // the points have arrived
    EXPECT_EQ(page->prizeBar().shownPoints(), 10);
    // The item fly starts only once the points have landed, and rewards of the same item are
    // merged, so two stages give one icon.
    EXPECT_EQ(flyingIcons(), 1) << "the two stages fly as one Rotate icon";
    // By now, 6.5 seconds after the tap, both flies are over; the dim layer must not stay behind,
    // or the screen would remain covered.
    wait(3.3);
    EXPECT_EQ(flyingIcons(), 0);
    EXPECT_FALSE(dimmed());
    EXPECT_EQ(ui.root().numChildren(), rootChildren) << "every fly took its icons with it";
}

TEST_F(DailyTasksPageTest, AClaimReachingNoStageFliesOnlyThePoints) {
    tasks().weeklyPoints = 0;
    tasks().lastClaimedStage = 0;
    // Playing Classic is worth 3 points, which reaches no stage. The dim layer is therefore gone
    // as soon as the points have landed, with no second fly to wait for.
    setSlots({kPlayClassic, 3, TaskStatus::RewardAvailable}, {kClearBoard, 0, TaskStatus::Activated},
             {kWatchVideos, 0, TaskStatus::Unactivated});
    openPage();
    tap(*page->row(0).find("claim"));
    EXPECT_EQ(tasks().weeklyPoints.get(), 3);
    wait(3.2);
    EXPECT_EQ(page->prizeBar().shownPoints(), 3);
    EXPECT_EQ(flyingIcons(), 0) << "nothing flies to the home tab";
    EXPECT_FALSE(dimmed());
}

TEST_F(DailyTasksPageTest, OnlyASlotWaitingToBeClaimedIsClaimed) {
    struct Case {
        const char* name;
        TaskStatus status;
        int slot, taskId;
    };
    // The first three cases have the right slot and task but the wrong status. The last two have a
    // claimable slot 1 but ask with a task id or a slot number that does not match it.
    const Case cases[] = {
        {"unactivated", TaskStatus::Unactivated, 1, kPlayClassic},
        {"activated", TaskStatus::Activated, 1, kPlayClassic},
        {"already claimed", TaskStatus::Completed, 1, kPlayClassic},
        {"another task than the slot's", TaskStatus::RewardAvailable, 1, kClearBoard},
        {"no such slot", TaskStatus::RewardAvailable, 4, kPlayClassic},
    };
    openPage();
    // Both baselines are taken with the page open, so whatever the page itself adds or runs is not
    // mistaken for a fly.
    const std::size_t rootChildren = ui.root().numChildren();
    const std::size_t routines = ui::timers().routineCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tasks().weeklyPoints = 0;
        setSlots({kPlayClassic, 3, c.status}, {kClearBoard, 0, TaskStatus::Unactivated},
                 {kWatchVideos, 0, TaskStatus::Unactivated});
        // Called directly, because a row that is not claimable offers no claim button to tap.
        page->ClaimTask(c.slot, c.taskId);
        EXPECT_EQ(tasks().weeklyPoints.get(), 0);
        EXPECT_EQ(tasks().taskSlot1.get().taskStatus, c.status);
        EXPECT_EQ(ui.root().numChildren(), rootChildren) << "not even a fly";
        EXPECT_EQ(ui::timers().routineCount(), routines);
    }
}

TEST_F(DailyTasksPageTest, DisposingThePageDuringItsFliesAndTicksFiresNothing) {
    data::WeeklyPrizeTable::LoadForTests(R"([{"id": 1, "items": [
        {"idx": 1, "itemId": 1, "num": 1, "point": 4}]}])");
    tasks().weeklyPrizeId = 1;
    // The points take up to about 3.2 seconds to arrive, so the first two moments fall in their
    // fly and 3.3 falls in the item's fly that follows. The last is later still.
    for (double at : {0.1, 1.5, 3.3, 4.5}) {
        SCOPED_TRACE(at);
        tasks().weeklyPoints = 0;
        tasks().lastClaimedStage = 0;
        setSlots({kClearBoard, 2, TaskStatus::RewardAvailable},
                 {kPlayClassic, 0, TaskStatus::Activated}, {kWatchVideos, 0, TaskStatus::Unactivated});
        // Counted before the page opens, as page, flies and routines must all be gone at the end;
        // the two tabs are in both counts.
        const std::size_t rootChildren = ui.root().numChildren();
        const std::size_t routines = ui::timers().routineCount();
        openPage();
        page->ClaimTask(1, kClearBoard);
        wait(at);
        // Kept only as the key under which the countdown timer was registered. The page may
        // already be destroyed when it is used, so it must not be dereferenced.
        ui::Object* raw = page.get();
        page->dispose();
        page.reset();
        EXPECT_FALSE(ui::timers().exists(raw, "countdown"));
        // Outlasts both flies, so any step that survived the disposal would have run by the time
        // of the checks.
        wait(6.0);
        EXPECT_EQ(ui::timers().routineCount(), routines);
        EXPECT_EQ(ui.root().numChildren(), rootChildren) << "the flies took their icons with them";
        // The claim writes to the model before the flies start, so cutting them short costs the
        // player nothing: 0 + 5 points.
        EXPECT_EQ(tasks().weeklyPoints.get(), 5) << "granted all the same";
        // The model moves on; nothing of the page hears it.
        tasks().taskSlot2 = DailyTaskInfo{kPlayClassic, 1, TaskStatus::Activated, 2};
        arch::bus().send(data::NewDailyEvent{});
        arch::bus().send(data::NewWeeklyPrizeEvent{});
    }
}

TEST_F(DailyTasksPageTest, AHomeTabGoneBeforeTheItemsFlyIsLeftAlone) {
    data::WeeklyPrizeTable::LoadForTests(R"([{"id": 1, "items": [
        {"idx": 1, "itemId": 1, "num": 1, "point": 4}]}])");
    tasks().weeklyPrizeId = 1;
    tasks().weeklyPoints = 0;
    setSlots({kClearBoard, 2, TaskStatus::RewardAvailable}, {kPlayClassic, 0, TaskStatus::Activated},
             {kWatchVideos, 0, TaskStatus::Unactivated});
    openPage();
    page->ClaimTask(1, kClearBoard);
    wait(3.5);  // the chest's item is on its way to the home tab
    // The icon loses its target in mid-air. The fly still has to come to its end, since that is
    // what removes the icon and the dim layer.
    home->dispose();
    home.reset();
    wait(4.0);
    EXPECT_EQ(flyingIcons(), 0);
    EXPECT_FALSE(dimmed());
}

TEST_F(DailyTasksPageTest, TheWeekDayRunsFromOneOnMondayToSevenOnSunday) {
    // 2024-03-04 is a Monday.
    constexpr std::int64_t kMonday = 1'709'510'400'000;
    constexpr std::int64_t kHour = 3'600'000;
    struct Case {
        const char* name;
        std::int64_t now;
        std::int64_t reset;
        const char* text;
    };
    // The day follows from the time left until the reset: 7 less the whole days remaining.
    // Thursday noon has 3.5 days left, so 7 - 3 = 4; Sunday at 23:00 has one hour left, so 7 - 0 =
    // 7. Ten days ahead would give -3 and is held at 1. Once the reset has passed the text is
    // empty.
    const Case cases[] = {
        {"Monday just after midnight", kMonday + 1000, kMonday + 7 * data::TimeUtil::kDayMs,
         "Day 1/7"},
        {"Thursday noon", kMonday + 3 * data::TimeUtil::kDayMs + 12 * kHour,
         kMonday + 7 * data::TimeUtil::kDayMs, "Day 4/7"},
        {"Sunday night", kMonday + 6 * data::TimeUtil::kDayMs + 23 * kHour,
         kMonday + 7 * data::TimeUtil::kDayMs, "Day 7/7"},
        {"past the reset, before the rollover", kMonday + 7 * data::TimeUtil::kDayMs + 500,
         kMonday + 7 * data::TimeUtil::kDayMs, ""},
        {"a reset more than a week ahead", kMonday - 3 * data::TimeUtil::kDayMs,
         kMonday + 7 * data::TimeUtil::kDayMs, "Day 1/7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clock and reset are set before the page opens, as the text is checked right after
        // opening with no time passing.
        ui.clock().setMs(c.now);
        tasks().nextWeeklyReset = c.reset;
        openPage();
        EXPECT_EQ(page->weekDayText().text(), c.text);
        page->dispose();
        page.reset();
    }
}

TEST_F(DailyTasksPageTest, TheCountdownIsRenewedEverySecondInEachLanguagesForm) {
    struct Case {
        const char* language;
        bool compact;
    };
    // Only the two Chinese languages use the compact countdown form.
    const Case cases[] = {{"English", false}, {"ChineseSimplified", true},
                          {"ChineseTraditional", true}, {"Japanese", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        setLanguage(c.language);
        // The extra half second keeps the checks away from a change of second. After 1.05 seconds
        // there are 89.45 seconds left, while a page that renewed itself at 1.0 stands at 89.5:
        // the same whole second, so both texts agree.
        tasks().nextDailyReset = data::TimeUtil::NowMs() + 90'500;
        openPage();
        // Works the text out anew at each call, from the clock at that moment, so the same lambda
        // serves before and after the wait.
        auto expected = [&] {
            return data::FormatMessage(
                model().GetMessage("tasks_reset_in"),
                data::TimeUtil::FormatCountdown(tasks().nextDailyReset.get(), c.compact,
                                                data::TimeKind::Utc));
        };
        const std::string first = page->countdownText().text();
        EXPECT_EQ(first, expected());
        wait(1.05);
        EXPECT_EQ(page->countdownText().text(), expected());
        EXPECT_NE(page->countdownText().text(), first) << "a second later";
        page->dispose();
        page.reset();
    }
}

TEST_F(DailyTasksPageTest, GoButtonsLeadToTheTasksMode) {
    struct Case {
        int taskId;
        const char* object;  // made by the scene loaded; none for no scene
        data::PlayMode mode;
    };
    // The task without a go action comes first, while no scene object exists yet. Its expected
    // mode is the one set at the start of every case, which means the tap changed nothing.
    const Case cases[] = {{kWatchVideos, nullptr, data::PlayMode::Challenge},
                          {kWinAdventure, "map", data::PlayMode::Adventure},
                          {kPlayClassic, "classic", data::PlayMode::Classic}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taskId);
        model().playMode = data::PlayMode::Challenge;
        setSlots({c.taskId, 0, TaskStatus::Activated}, {kClearBoard, 0, TaskStatus::Unactivated},
                 {kWatchVideos, 0, TaskStatus::Unactivated});
        openPage();
        tap(*page->row(0).find("go"));
        EXPECT_EQ(model().playMode, c.mode);
        // For the case without a scene this looks for "map" and expects not to find it.
        EXPECT_EQ(app->findObject(c.object ? c.object : "map") != nullptr, c.object != nullptr);
        // The scene objects are removed and a step run between cases, so that an object found
        // later was made by that case's own tap.
        if (app->findObject("map"))
            app->findObject("map")->destroy();
        if (app->findObject("classic"))
            app->findObject("classic")->destroy();
        step();
        page->dispose();
        page.reset();
    }
}

TEST_F(DailyTasksPageTest, ANewDayRebindsTheRowsAndANewWeekTheBar) {
    openPage();
    EXPECT_EQ(page->row(0).taskId(), kPlayClassic);
    taskSystem().StartNewDay();
    // Rows count from 0 and slots from 1. Comparing with the model, not with fixed ids, keeps the
    // test independent of which tasks the new day picks.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page->row(i).taskId(), tasks().GetTaskSlot(i + 1)->get().taskId);

    // A total other than 0, so that the bar has to drop when the new week starts.
    tasks().weeklyPoints = 30;
    taskSystem().StartNewWeek();
    wait(0.4);
    EXPECT_EQ(page->prizeBar().shownPoints(), 0);
    EXPECT_EQ(page->prizeBar().claimedStage, 0);
    ASSERT_TRUE(page->prizeBar().stageOf(0));
    EXPECT_EQ(page->prizeBar().stageOf(0)->point,
              tasks().GetWeeklyPrizeStages().front().point);
}

// Tests a single row with no page around it; tasks are handed over directly through SetTask().
class DailyTaskRowTest : public MetaUiTest {};

TEST_F(DailyTaskRowTest, ANewTaskStartsItsBarAtZeroAndProgressTweensOn) {
    auto row = build<DailyTaskRow>(DailyTaskRow::kUrl);
    ASSERT_TRUE(row);
    auto* bar = row->find<ui::ProgressBar>("progress");
    // The values are task id, progress, status and slot number. The maximum of 3 comes from the
    // task's table entry, not from this call.
    row->SetTask({kPlayClassic, 1, TaskStatus::Activated, 2});
    EXPECT_EQ(bar->max(), 3);
    EXPECT_EQ(bar->value(), 0) << "from 0";
    EXPECT_EQ(row->find<ui::TextField>("description")->text(), "Play 3 Classic games");
    wait(0.4);
    EXPECT_EQ(bar->value(), 1);

    // The same task further on: from where it stands, no drop to 0.
    row->SetTask({kPlayClassic, 2, TaskStatus::Activated, 2});
    // One step into the tween from 1 to 2 the value is already past 1; a bar restarted from 0
    // would still be below it.
    step();
    EXPECT_GT(bar->value(), 1);
    wait(0.4);
    EXPECT_EQ(bar->value(), 2);

    // Another task: its own range, from 0 again.
    row->SetTask({kClearBoard, 1, TaskStatus::RewardAvailable, 3});
    EXPECT_EQ(bar->max(), 2);
    EXPECT_EQ(bar->value(), 0);
    wait(0.4);
    EXPECT_EQ(bar->value(), 1);

    // An unknown task keeps the last description and range.
    row->SetTask({999, 0, TaskStatus::Activated, 3});
    EXPECT_EQ(bar->max(), 2);
    EXPECT_EQ(row->taskId(), 999);

    std::vector<std::pair<int, int>> claims, goes;
    auto c1 = row->onClaim([&](int sn, int id) { claims.emplace_back(sn, id); });
    auto c2 = row->onGo([&](int sn, int id) { goes.emplace_back(sn, id); });
    // A waiting reward turns the row to its claim page. The row is then put into the root, which
    // the taps need and the checks above did not.
    row->SetTask({kClearBoard, 2, TaskStatus::RewardAvailable, 3});
    ui.root().addChild(row);
    tap(*row->find("claim"));
    // The callback gets the slot number first, then the task id, the same order ClaimTask() takes
    // them in.
    EXPECT_EQ(claims, (std::vector<std::pair<int, int>>{{3, kClearBoard}}));
    EXPECT_TRUE(goes.empty()) << "the go button is not on the claim page";
}

class WeeklyPrizeBarTest : public MetaUiTest {};

TEST_F(WeeklyPrizeBarTest, APackageChestPreviewsItsContentsOneLevelDeep) {
    struct Case {
        const char* name;
        int itemId, num;
        std::vector<std::pair<int, int>> items;  // id, count
    };
    // Contents are multiplied by the number of packages. Item 7 holds 3, 3 and 2 of items 1, 2 and
    // 3, so two of them give 6, 6 and 4. Item 9 holds one item 7 and 20 of item 5; the inner
    // package is listed as an item and not opened. An unknown id gives an empty list.
    const Case cases[] = {
        {"a plain item", 1, 2, {{1, 2}}},
        {"a package of three", 7, 2, {{1, 6}, {2, 6}, {3, 4}}},
        {"a package inside stays closed", 9, 2, {{7, 2}, {5, 40}}},
        {"an unknown item", 999, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::WeeklyPrizeDetail stage;
        stage.idx = 1;
        stage.itemId = c.itemId;
        stage.num = c.num;
        std::vector<std::pair<int, int>> got;
        for (const auto& i : WeeklyPrizeBar::PreviewItems(stage))
            got.emplace_back(i.id, i.num);
        EXPECT_EQ(got, c.items);
    }
}

TEST_F(WeeklyPrizeBarTest, ChestsBindByPositionAndTheBarEndsAt84) {
    auto bar = build<WeeklyPrizeBar>(WeeklyPrizeBar::kUrl);
    ASSERT_TRUE(bar);
    std::vector<data::WeeklyPrizeDetail> details;
    // Seven stages at 10 to 70 points, the second with an item id that does not exist.
    for (int i = 1; i <= 7; ++i)
        details.push_back({i, i == 2 ? 999 : 1, 1, 10 * i});
    bar->FillPrizes(details, 90);
    EXPECT_TRUE(bar->stageOf(0));
    EXPECT_FALSE(bar->stageOf(1)) << "an unknown item leaves its chest unbound";
    EXPECT_EQ(bar->chest(1).icon(), "");
    // Chest i belongs to the stage at the same position in the list, so chest 2 keeps stage 3 even
    // though chest 1 stays empty.
    EXPECT_EQ(bar->stageOf(2)->idx, 3) << "later chests do not move up";
    EXPECT_EQ(bar->stageOf(5)->idx, 6) << "a seventh stage has no chest";
    wait(0.4);
    // The end of the bar does not depend on the stages passed in, whose highest here is 70.
    EXPECT_EQ(bar->progressBar().max(), 84);
    auto* fill = bar->progressBar().find("bar");
    auto* track = bar->progressBar().find("track");
    // 90 points are more than the bar's 84, so the fill must stop at the width of the track and
    // not run past it.
    EXPECT_FLOAT_EQ(fill->width(), track->width()) << "90 points fill it completely";
}

TEST_F(WeeklyPrizeBarTest, AChestNotYetGrantedPreviewsItsItemsAboveItInsideTheScreen) {
    auto bar = build<WeeklyPrizeBar>(WeeklyPrizeBar::kUrl);
    ASSERT_TRUE(bar);
    bar->setPosition(40, 800);
    ui.root().addChild(bar);
    std::vector<data::WeeklyPrizeDetail> details = {
        {1, 1, 2, 8}, {2, 7, 1, 20}, {3, 2, 1, 34}, {4, 3, 1, 48}, {5, 5, 5, 64}, {6, 9, 1, 84}};
    bar->FillPrizes(details, 27);
    // Stage 1 counts as granted, stage 2 does not, although 27 points are past its 20. What
    // decides about a preview is claimedStage, not the points.
    bar->claimedStage = 1;
    wait(0.4);

    tap(bar->chest(0));
    EXPECT_EQ(bar->previewPopup(), nullptr) << "a granted stage shows nothing";

    struct Case {
        int chest;
        std::size_t rows;
        const char* text;
    };
    // The row counts follow from the chests' items: item 7 opens into three, item 9 into two, and
    // item 2 is plain. The text is the points so far over the stage's points, also when they are
    // already exceeded.
    const Case cases[] = {{1, 3, "27/20"}, {5, 2, "27/84"}, {2, 1, "27/34"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chest);
        ui::Button& chest = bar->chest(c.chest);
        tap(chest);
        shell::RewardPreviewPopup* popup = bar->previewPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(ui.root().isPopupShowing(popup));
        EXPECT_EQ(popup->find<ui::List>("items")->numItems(), static_cast<int>(c.rows));
        EXPECT_EQ(popup->find<ui::TextField>("rewardText")->text(), c.text);
        // The popup and the chest have different parents, so the chest's corner is converted to
        // root coordinates before the two are compared.
        const engine::Vec2 top = chest.localToRoot({0, 0});
        const float centre = top.x + chest.width() * 0.5f;
        EXPECT_FLOAT_EQ(popup->y() + popup->height(), top.y);
        // Near an edge the popup is shifted to stay within the root and is then no longer centred
        // on the chest. The arrow makes up for the shift, which is why its x is added to the
        // popup's.
        EXPECT_GE(popup->x(), 0);
        EXPECT_LE(popup->x() + popup->width(), ui.root().width());
        EXPECT_FLOAT_EQ(popup->x() + popup->find("arrow")->x(), centre) << "the arrow on the chest";
    }

    // The popup goes with the bar.
    std::weak_ptr<ui::Object> popup = bar->previewPopup()->weak_from_this();
    bar->dispose();
    bar.reset();
    step();
    EXPECT_TRUE(popup.expired());
    EXPECT_EQ(ui.root().numChildren(), 0);
}

}  // namespace
}  // namespace meta::test
