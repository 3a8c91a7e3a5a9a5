// The home page and the tab bar, built from their shipped packages: the
// Adventure button's picture and time left, what each button opens or
// loads, the windows' lifetime, and the tabs' one report per page change.

#include "meta/HomePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaUiTestEnv.h"
#include "arch/EventBus.h"
#include "data/progress/TaskEvents.h"
#include "meta/BadgeButton.h"
#include "meta/HomeTabBar.h"
#include "meta/LuckySpinWindow.h"
#include "meta/SkinExchangeWindow.h"
#include "shell/SettingsWindow.h"
#include "ui/Button.h"
#include "ui/Root.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

// Two fixtures build the page and the tab bar under the test UI root, drive them by taps, model
// fields and bus events, and read back labels, icons, selection and windows. The page tests set
// the model before building, because the time label is written only then, while the picture
// follows StartNewActivityEvent. buildPage leaves the page to its caller, who disposes it before
// the test ends. The tab bar fixture owns its bar and gathers the reported indexes through a
// handler whose lifetime a test can end early.
constexpr std::int64_t kHourMs = 3'600'000;

class HomePageTest : public MetaUiTest {
protected:
    std::shared_ptr<HomePage> buildPage() {
        // A failed build is handed back as null without touching the root, so a caller can assert
        // on it.
        auto page = build<HomePage>(HomePage::kUrl);
        if (page)
            ui.root().addChild(page);
        return page;
    }
};

TEST_F(HomePageTest, TheAdventureButtonShowsTheTimeLeftAsASnapshot) {
    struct Case {
        const char* name;
        const char* language;
        int activityId;
        std::int64_t endFromNow;
        const char* label;
    };
    // 53 hours and one minute: 53 * 3,600,000 + 60,000 = 190,860,000 ms. The extra minute keeps
    // the text at 2d 5h even if the clock moves a little before the label is written.
    const std::int64_t in2d5h = (2 * 24 + 5) * kHourMs + 60'000;
    // The minutes case has 330,500 ms left, which is 5 minutes and 30.5 seconds; the half second
    // is dropped. An end one hour in the past covers an expired adventure, whose text depends on
    // the language.
    const Case kCases[] = {
        {"2 days 5 hours", "English", 1, in2d5h, "Ends in 2d 5h"},
        {"the same in German", "German", 1, in2d5h, "Endet in 2d 5h"},
        {"compact in Simplified Chinese", "ChineseSimplified", 1, in2d5h, "剩余时间：2天5小时"},
        {"minutes and seconds", "English", 1, 5 * 60'000 + 30'500, "Ends in 5m 30s"},
        {"ended: the no-time text", "English", 1, -kHourMs, "Ends in --"},
        {"ended, in Chinese: the ended text", "ChineseSimplified", 1, -kHourMs, "剩余时间：已结束"},
        {"no adventure: the package's text", "English", 0, in2d5h, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        setLanguage(c.language);
        model().activityId = c.activityId;
        // The end is worked out from the current virtual time in each round, since the wait below
        // moves the clock on.
        model().activityEndTime = ui.clock().nowMs() + c.endFromNow;
        auto page = buildPage();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->timeLabel()->text(), c.label);
        // Long enough for a running countdown to show: 5m 30s would have become 5m 29s.
        wait(1.5);
        EXPECT_EQ(page->timeLabel()->text(), c.label) << "written only when built";
        page->dispose();
    }
}

TEST_F(HomePageTest, TheAdventurePictureFollowsTheRunningAdventure) {
    model().activityId = 1;
    auto page = buildPage();
    EXPECT_EQ(page->adventureButton()->icon(), "ui://Art/illust1");
    const std::string label = page->timeLabel()->text();

    // Both the model and the event carry the new id, so the check holds whichever of the two the
    // page reads.
    model().activityId = 2;
    arch::bus().send(data::StartNewActivityEvent{2});
    EXPECT_EQ(page->adventureButton()->icon(), "ui://Art/illust2");
    EXPECT_EQ(page->timeLabel()->text(), label);

    model().activityId = 999;  // not in the table: the picture stays
    arch::bus().send(data::StartNewActivityEvent{999});
    EXPECT_EQ(page->adventureButton()->icon(), "ui://Art/illust2");

    page->dispose();
    model().activityId = 1;
    arch::bus().send(data::StartNewActivityEvent{1});  // nobody listens: no report under ASan
}

TEST_F(HomePageTest, TheModeButtonsSetThePlayMode) {
    auto page = buildPage();
    // Starts from a mode that neither button sets, so the first tap has to change something.
    model().playMode = data::PlayMode::Challenge;
    tap(*page->adventureButton());
    EXPECT_EQ(model().playMode, data::PlayMode::Adventure);
    tap(*page->child<ui::Button>("classic"));
    EXPECT_EQ(model().playMode, data::PlayMode::Classic);
    page->dispose();
}

TEST_F(HomePageTest, EachButtonOpensItsWindowMadeOnceAndTheWindowsGoWithThePage) {
    auto page = buildPage();
    auto tabs = build<HomeTabBar>(HomeTabBar::kUrl);
    ui.root().addChild(tabs);
    tabs->setY(1130);
    // The page only borrows these two buttons; the bar stays a separate object with its own
    // dispose at the end of the test.
    page->SetTabButtons(tabs->homeButton(), tabs->challengeButton());

    tap(*page->child<ui::Button>("settings"));
    shell::SettingsWindow* settings = page->settingsWindow();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isShowing());
    // Hidden at once, so that the next isShowing check can be true only because of the second tap.
    // The pointer compared there shows that the window was reused.
    settings->hideImmediately();
    tap(*page->child<ui::Button>("settings"));
    EXPECT_EQ(page->settingsWindow(), settings);
    EXPECT_TRUE(settings->isShowing());
    settings->hideImmediately();

    tap(*page->child<ui::Button>("skins"));
    ASSERT_NE(page->exchangeWindow(), nullptr);
    EXPECT_TRUE(page->exchangeWindow()->isShowing());
    page->exchangeWindow()->hideImmediately();

    // The wheel opens whether or not a spin is left; it decides what can be done.
    for (int spins : {0, LuckySpinWindow::kDailySpins}) {
        SCOPED_TRACE(spins);
        // The value counts spins already used: 0 leaves the whole day's allowance, kDailySpins
        // leaves none.
        model().spinsToday = spins;
        tap(*page->child<ui::Button>("spin"));
        ASSERT_NE(page->spinWindow(), nullptr);
        EXPECT_TRUE(page->spinWindow()->isShowing());
        page->spinWindow()->hideImmediately();
    }

    // Weak pointers, so that the test itself does not keep the windows alive past the page.
    std::vector<std::weak_ptr<ui::Object>> windows = {
        settings->weak_from_this(), page->exchangeWindow()->weak_from_this(),
        page->spinWindow()->weak_from_this()};
    // One window is left open and two are hidden, so the page's disposal is checked against both
    // states.
    page->spinWindow()->show();
    page->dispose();
    for (auto& w : windows) {
        // Freed, or still held by someone but disposed: either counts as gone.
        auto window = w.lock();
        EXPECT_TRUE(!window || window->isDisposed());
    }
    EXPECT_EQ(page->settingsWindow(), nullptr);
    tabs->dispose();
}

// Keeps the bar as a member, so TearDown can dispose it before the base environment goes, even
// when a test stops half way. The null check there covers a build that failed in SetUp.
class HomeTabBarTest : public MetaUiTest {
protected:
    void SetUp() override {
        MetaUiTest::SetUp();
        bar = build<HomeTabBar>(HomeTabBar::kUrl);
        ASSERT_TRUE(bar);
        ui.root().addChild(bar);
        // The handler is bound to life, so resetting life unsubscribes it while the bar lives on.
        bar->onTabChanged.set(life, [this](int index) { reports.push_back(index); });
    }
    void TearDown() override {
        if (bar)
            bar->dispose();
        MetaUiTest::TearDown();
    }

    std::shared_ptr<HomeTabBar> bar;
    std::vector<int> reports;
    arch::Lifetime life;
};

TEST_F(HomeTabBarTest, EachPageChangeIsReportedOnceAndMarksItsTab) {
    EXPECT_EQ(bar->selectedTab(), HomeTabBar::kHomeTab);
    EXPECT_TRUE(bar->homeButton()->isSelected());
    tap(*bar->tasksButton());
    EXPECT_EQ(reports, std::vector<int>{0});
    EXPECT_TRUE(bar->tasksButton()->isSelected());
    EXPECT_FALSE(bar->homeButton()->isSelected());
    tap(*bar->tasksButton());
    EXPECT_EQ(reports, std::vector<int>{0}) << "the tab already shown";
    // Index 2 is the challenge tab. The repeated call and the index 9, which belongs to no tab,
    // add no report and leave the selection where it was.
    bar->SelectTab(2);
    bar->SelectTab(2);
    bar->SelectTab(9);
    EXPECT_EQ(reports, (std::vector<int>{0, 2}));
    EXPECT_TRUE(bar->challengeButton()->isSelected());

    // With the handler gone the tap still moves the bar to index 1, so the selection does not
    // depend on anyone listening.
    life.reset();
    tap(*bar->homeButton());
    EXPECT_EQ(reports, (std::vector<int>{0, 2})) << "an owner gone hears nothing";
    EXPECT_EQ(bar->selectedTab(), 1);
}

TEST_F(HomeTabBarTest, TheTabsAreTranslatedAndReadFromTheRightInArabic) {
    EXPECT_LT(bar->tasksButton()->x(), bar->challengeButton()->x());
    // The bar is built anew after the language change, and the titles and the mirrored order are
    // checked on the new one.
    bar->dispose();
    setLanguage("Arabic");
    bar = build<HomeTabBar>(HomeTabBar::kUrl);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->tasksButton()->title(), "المهام");
    EXPECT_EQ(bar->challengeButton()->title(), "التحدي");
    EXPECT_GT(bar->tasksButton()->x(), bar->challengeButton()->x());
}

}  // namespace
}  // namespace meta::test
