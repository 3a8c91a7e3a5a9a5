// The new-adventure popup: its picture and a snapshot of the time left, in
// both countdown forms, and its two ways out.

#include "meta/NewActivityPopup.h"

#include <gtest/gtest.h>

#include "MetaTestEnv.h"
#include "data/TimeUtil.h"
#include "data/tables/ActivityTable.h"
#include "data/tables/IllustrationTable.h"
#include "shell/SceneNames.h"
#include "ui/Button.h"
#include "ui/Loader.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

// The tests set the activity id and end time in the model, call ShowActivity and read back the
// popup's text fields and picture url. The fixture makes one popup for each test, and the language
// cases replace it as they go. Times are in milliseconds.
constexpr std::int64_t kHour = 3'600'000;

class NewActivityPopupTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        popup = makeWindow<NewActivityPopup>();
    }
    std::string text(const char* name) {
        return popup->contentPane()->find<ui::TextField>(std::string("body/") + name)->text();
    }
    std::shared_ptr<NewActivityPopup> popup;
};

TEST_F(NewActivityPopupTest, ShowsTheAdventureAndTheTimeItHasLeft) {
    struct Case {
        const char* language;
        std::int64_t left;
        std::string timeLeft;
    };
    // Two days and five hours show as days and hours, while 3 hours 30 minutes, being under a day,
    // show as hours and minutes. A negative value puts the end in the past and gives the wording
    // for an ended adventure.
    const Case cases[] = {
        {"English", 2 * data::TimeUtil::kDayMs + 5 * kHour, "Ends in 2d 5h"},
        {"ChineseSimplified", 2 * data::TimeUtil::kDayMs + 5 * kHour, "剩余时间：2天5小时"},
        {"ChineseTraditional", 3 * kHour + 30 * 60'000, "剩餘時間：3小时30分钟"},
        {"English", -kHour, "Ends in --"},
        {"ChineseSimplified", -kHour, "剩余时间：已结束"},
    };
    const data::ActivityData* activity = data::ActivityTable::Instance().GetById(1);
    ASSERT_NE(activity, nullptr);
    const std::string picture =
        data::IllustrationTable::Instance().GetById(activity->illustrationId)->mainRes;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.timeLeft);
        useLanguage(c.language);
        // A new popup is built after the language switch, so no case can pass on texts left by the
        // one before.
        popup->dispose();
        popup = makeWindow<NewActivityPopup>();
        model().activityId.set(1);
        // No wait stands between setting the end and showing the popup, so the full 2 days 5 hours
        // are still left when the text is made.
        model().activityEndTime.set(data::TimeUtil::NowMs() + c.left);
        popup->ShowActivity();
        EXPECT_EQ(text("timeLeft"), c.timeLeft);
        EXPECT_EQ(text("title"), model().GetMessage("adventure_new_title"));
        EXPECT_EQ(text("description"), model().GetMessage("adventure_new_text"));
        EXPECT_EQ(popup->contentPane()->find<ui::Loader>("body/picture")->url(), picture);
        // After 1.5 seconds the 2 days 5 hours have dropped just below that mark, so a running
        // countdown that rounds down would read 2d 4h.
        wait(1.5);
        EXPECT_EQ(text("timeLeft"), c.timeLeft) << "a snapshot: it does not count down";
    }
}

TEST_F(NewActivityPopupTest, WithoutAnAdventureOnlyTheFixedTextsAreSet) {
    // Id 0 leads to no activity: the time and picture stay empty, but the title is still set.
    model().activityId.set(0);
    popup->ShowActivity();
    EXPECT_EQ(text("timeLeft"), "");
    EXPECT_EQ(popup->contentPane()->find<ui::Loader>("body/picture")->url(), "");
    EXPECT_EQ(text("title"), "A new adventure begins!");
}

TEST_F(NewActivityPopupTest, GoLeavesForTheMapAndCloseOnlyHides) {
    int mapLoads = 0;
    // The scene is registered as a mere counter, so leaving for the map can be checked without
    // building it.
    app->registerScene(shell::scenes::kAdventureMap, [&mapLoads](engine::App&) { ++mapLoads; });
    model().activityId.set(1);
    std::vector<bool> closed;
    popup->onClosed = [&closed](bool flag) { closed.push_back(flag); };

    popup->ShowActivity();
    wait(0.4);
    tap(*popup->contentPane()->find<ui::Button>("body/close"));
    wait(0.4);
    EXPECT_FALSE(popup->isShowing());
    EXPECT_EQ(closed, std::vector<bool>{false});
    EXPECT_EQ(mapLoads, 0);

    // Starting from Classic makes the switch to Adventure visible.
    model().playMode = data::PlayMode::Classic;
    popup->ShowActivity();
    wait(0.4);
    tap(*popup->contentPane()->find<ui::Button>("body/go"));
    EXPECT_EQ(model().playMode, data::PlayMode::Adventure) << "set before the scene loads";
    // No wait follows the tap, so the scene must have been loaded while the tap was handled.
    EXPECT_EQ(mapLoads, 1);
}

}  // namespace
}  // namespace meta::test
