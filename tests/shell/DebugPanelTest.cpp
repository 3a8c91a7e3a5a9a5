// The developer panel: each command's effect on the models and services,
// the vibration fields, and the effect viewer.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordingRestarter.h"
#include "ShellTestEnv.h"
#include "board/AudioManager.h"
#include "board/view/EffectInstance.h"
#include "data/TimeUtil.h"
#include "data/progress/DailyChallengeModel.h"
#include "data/progress/DailyTaskModel.h"
#include "data/tables/ActivityTable.h"
#include "shell/AppRestarter.h"
#include "shell/DebugPanel.h"
#include "shell/UIHelper.h"
#include "shell/WindowNames.h"
#include "ui/Graph.h"
#include "ui/TextField.h"
#include "ui/TextInput.h"

namespace shell::test {
namespace {

using std::chrono::milliseconds;
using Kind = sdk::RecordingHaptics::Kind;

// Drives the developer panel the way a user does, by tapping its command buttons, and then reads
// the result from the models, the stored preferences, the log, the recorded haptic calls, the
// toast or the restart counter. SetUp shows a fresh panel for each test, and the helpers below
// find its parts by path or name. State inside one test is not reset between commands, so tables
// of cases either set what they need first or rely on what an earlier row left.
class DebugPanelTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        panel = ui::make<DebugPanel>();
        panel->show();
        wait(0.35);
        // Drops whatever was recorded while the panel opened, so that a test counts only the calls
        // its own commands make.
        haptics.calls.clear();
    }
    void TearDown() override {
        // The panel goes first, while the base fixture's app and services are still up.
        panel->dispose();
        ShellTest::TearDown();
    }
    // Taps a command's button. ASSERT_NE returns from this helper only, not from the calling test,
    // so a missing button is reported by name and the test then runs on to its own checks.
    void run(const std::string& command) {
        ui::Object* button = panel->contentPane()->findPath(DebugPanel::kCommandsPath + command);
        ASSERT_NE(button, nullptr) << command;
        tap(*button);
    }
    // Puts the text straight into the input without key presses. The field has to exist, since the
    // lookup is dereferenced unchecked.
    void type(const char* field, const std::string& text) {
        panel->contentPane()->find<ui::TextInput>(field)->setText(text);
    }
    // Gives the visible toast's text, or "" when there is no toast, no text field in it, or the
    // toast has no parent and so is not on screen. The parent is asked for only once the text is
    // found, which implies that the toast exists.
    std::string toastText() {
        ui::Component* toast = UIHelper::Toast();
        auto* text = toast ? toast->find<ui::TextField>(UIHelper::kToastText) : nullptr;
        return text && toast->parent() ? text->text() : "";
    }
    data::DailyTaskModel& tasks() {
        return data::TileDropGame::Instance().get<data::DailyTaskModel>();
    }

    std::shared_ptr<DebugPanel> panel;
    RecordingRestarter restarter;
};

// Runs the commands in table order on one set of models. An empty `before` means that the row
// starts from what the earlier rows left: clearItems, for example, has to bring 102, 100 and 107
// down to zero.
TEST_F(DebugPanelTest, CommandsActOnTheModelsAtOnce) {
    auto& m = model();
    struct Case {
        const char* command;
        std::function<void()> before;
        std::function<void()> check;
    };
    // Read once, before the first tap. It is the lower bound for the sign-in check and the base
    // for reset times one second ahead, which newDay and newWeek have to turn into 0.
    const std::int64_t now = data::TimeUtil::NowMs();
    const Case kCases[] = {
        {"addItems",
         [&] {
             m.rotateCount.set(2);
             m.swapCount.set(0);
             m.superShapeCount.set(7);
         },
         [&] {
             // The command adds 100 to each count instead of setting it: 2 becomes 102, 0 becomes
             // 100 and 7 becomes 107.
             EXPECT_EQ(m.rotateCount.get(), 102);
             EXPECT_EQ(m.swapCount.get(), 100);
             EXPECT_EQ(m.superShapeCount.get(), 107);
         }},
        {"clearItems", [] {},
         [&] { EXPECT_EQ(m.rotateCount.get() + m.swapCount.get() + m.superShapeCount.get(), 0); }},
        {"signInAgain", [] {},
         [&] {
             // A day before the tap, which came a frame or two after `now`.
             const std::int64_t dayBefore = m.lastSignInTime.get() + 86'400'000;
             // The exact moment of the tap is unknown here, so the stored time plus one day (24 *
             // 60 * 60 * 1000 ms) has to fall between `now` and the present.
             EXPECT_GE(dayBefore, now);
             EXPECT_LE(dayBefore, data::TimeUtil::NowMs());
         }},
        {"activeDays", [&] { m.activeDays.set(1); }, [&] { EXPECT_EQ(m.activeDays.get(), 5); }},
        {"rateAgain",
         [&] {
             m.ratingStars.set(4);
             m.ratingPromptPending.set(0);
         },
         [&] {
             EXPECT_EQ(m.ratingStars.get(), 0);
             EXPECT_EQ(m.ratingPromptPending.get(), 1);
         }},
        {"newDay", [&] { tasks().nextDailyReset.set(now + 1000); },
         [&] { EXPECT_EQ(tasks().nextDailyReset.get(), 0); }},
        {"newWeek", [&] { tasks().nextWeeklyReset.set(now + 1000); },
         [&] { EXPECT_EQ(tasks().nextWeeklyReset.get(), 0); }},
        {"finishTasks", [] {},
         [&] {
             for (auto* slot : {&tasks().taskSlot1, &tasks().taskSlot2, &tasks().taskSlot3})
                 EXPECT_EQ(slot->get().taskStatus, data::TaskStatus::RewardAvailable);
         }},
        {"resetSkins",
         [&] {
             m.skinPoints.set(10);
             m.skinId.set(4);
             m.ownedSkins.set({1, 3, 4});
         },
         [&] {
             // Points are added to, 10 + 2000, while the owned skins are replaced by the first one
             // alone and the worn skin 4 goes back to 1.
             EXPECT_EQ(m.skinPoints.get(), 2010);
             EXPECT_EQ(m.skinId.get(), 1);
             EXPECT_EQ(m.ownedSkins.get(), std::vector<int>{1});
         }},
        {"resetSpins", [&] { m.spinsToday.set(3); }, [&] { EXPECT_EQ(m.spinsToday.get(), 0); }},
        {"adventureInvite",
         [&] {
             m.adventureInviteAllowed.set(0);
             m.adventureRoundsStarted.set(9);
         },
         [&] {
             EXPECT_EQ(m.adventureInviteAllowed.get(), 1);
             EXPECT_EQ(m.adventureRoundsStarted.get(), 0);
             // The activeDays row left 5 here, so the 2 shows that this command sets the day count
             // as well.
             EXPECT_EQ(m.activeDays.get(), 2);
         }},
        {"lastRound", [&] { m.activityId.set(2); },
         [&] {
             // Asked from the table, so the check still holds when adventure 2 gains or loses
             // rounds.
             const int last = data::ActivityTable::Instance().GetLastRoundId(2);
             EXPECT_EQ(m.currentRoundId.get(), last);
             EXPECT_EQ(toastText(), "Jumped to last round " + std::to_string(last));
         }},
        {"nextAdventure", [&] { m.activityId.set(2); },
         [&] {
             EXPECT_EQ(m.activityId.get(), 3);
             EXPECT_EQ(toastText(), "Switched to the adventure 3");
         }},
        {"restart", [] {}, [&] { EXPECT_EQ(restarter.restarts, 1); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.command);
        c.before();
        run(c.command);
        c.check();
    }
}

// The command clears the storage, not the models: a value in memory survives it, and its key comes
// back only when the value is set to something new.
TEST_F(DebugPanelTest, DeletingEveryKeyLeavesTheModelsMemory) {
    model().skinPoints.set(321);
    const auto keys = data::GameModel::StorageKeys();
    // Counts the model's keys that the storage holds at the moment of the call, so the same lambda
    // serves before and after the deletion.
    auto stored = [&] {
        return std::count_if(keys.begin(), keys.end(), [&](const auto& k) { return prefs.has(k); });
    };
    ASSERT_GT(stored(), 0);
    run("deleteAllKeys");
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(model().skinPoints.get(), 321);
    model().skinPoints.set(322);
    EXPECT_EQ(stored(), 1) << "a value is written again at its next change";
}

// One button works both ways, but it does not remember where it came from: adventure 2 goes to the
// test adventure, and the second press ends at 1, not at 2.
TEST_F(DebugPanelTest, TheTestAdventureSwitchesOnAndBack) {
    model().activityId.set(2);
    run("testAdventure");
    EXPECT_EQ(model().activityId.get(), DebugPanel::kTestAdventure);
    EXPECT_EQ(toastText(), "Test adventure set");
    EXPECT_TRUE(logged("has no row 1000")) << "the shipped table stops before 1000";

    run("testAdventure");
    EXPECT_EQ(model().activityId.get(), 1) << "no row after 1000: back to the first";
    EXPECT_EQ(toastText(), "Back to adventures");
}

// The command adds 12, and the limit is compared with the points before the addition. So 84 still
// grows, to 96, while 85 is refused and stays as it is.
TEST_F(DebugPanelTest, WeeklyPointsStopGrowingAt85) {
    struct Case {
        int from, to;
        const char* toast;
    };
    const Case kCases[] = {
        {0, 12, "Weekly points are now 12"},
        {84, 96, "Weekly points are now 96"},
        {85, 85, "Weekly points stay at 85 (85 or more)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.from);
        tasks().weeklyPoints.set(c.from);
        run("weeklyPoints");
        EXPECT_EQ(tasks().weeklyPoints.get(), c.to);
        EXPECT_EQ(toastText(), c.toast);
    }
}

TEST_F(DebugPanelTest, TheChallengeFieldTakesOnlyAnIdAboveZero) {
    auto& challenges = data::TileDropGame::Instance().get<data::DailyChallengeModel>();
    const std::int64_t today = data::TimeUtil::StartOfTodayMs(data::TimeKind::Local);
    // Stops the test here if today has no challenge, because the next line dereferences the
    // result.
    ASSERT_NE(challenges.FindChallengeAt(today), nullptr);
    const int before = challenges.FindChallengeAt(today)->challengeId;
    // Picks an id that differs from today's, 7 or else 8, so that the accepted entry at the end
    // makes a visible change.
    const int other = before == 7 ? 8 : 7;
    // The whole text has to be a positive integer. A lenient parser such as std::stoi would take
    // both "7.5" and " 7" as 7, and these rows rule that out.
    for (const char* text : {"", "0", "-3", "seven", "7.5", " 7"}) {
        SCOPED_TRACE(text);
        type(DebugPanel::kChallengeField, text);
        run("applyChallenge");
        EXPECT_EQ(challenges.FindChallengeAt(today)->challengeId, before);
    }
    type(DebugPanel::kChallengeField, std::to_string(other));
    run("applyChallenge");
    EXPECT_EQ(challenges.FindChallengeAt(today)->challengeId, other);
}

TEST_F(DebugPanelTest, VibrationFieldsPlayOnlyWholeNumbersInRange) {
    struct Case {
        const char* field;
        const char* command;
        const char* text;
        std::vector<sdk::RecordingHaptics::Call> calls;
    };
    // Builds the expected list for an accepted pattern: a single Pattern call with these times.
    // The trailing 0 is not compared in this test, which looks at kind and times alone.
    auto pattern = [](std::vector<milliseconds> p) {
        return std::vector<sdk::RecordingHaptics::Call>{{Kind::Pattern, std::move(p), 0}};
    };
    // Times run from 0 to 10000 ms: 10000 is played and 10001 is not. A space after a comma is
    // accepted, but one bad or empty entry, as in "a,5" or "5,,5", rejects the whole pattern, so
    // nothing is played in part.
    const Case kCases[] = {
        {DebugPanel::kPatternField, "vibratePattern", "0,50,50,50",
         pattern({milliseconds(0), milliseconds(50), milliseconds(50), milliseconds(50)})},
        {DebugPanel::kPatternField, "vibratePattern", "0, 100",
         pattern({milliseconds(0), milliseconds(100)})},
        {DebugPanel::kPatternField, "vibratePattern", "a,5", {}},
        {DebugPanel::kPatternField, "vibratePattern", "", {}},
        {DebugPanel::kPatternField, "vibratePattern", "-5", {}},
        {DebugPanel::kPatternField, "vibratePattern", "0,10001", {}},
        {DebugPanel::kPatternField, "vibratePattern", "5,,5", {}},
        {DebugPanel::kDurationField, "vibrate", "50", {{Kind::Vibrate, {milliseconds(50)}, 0}}},
        {DebugPanel::kDurationField,
         "vibrate",
         "10000",
         {{Kind::Vibrate, {milliseconds(10000)}, 0}}},
        {DebugPanel::kDurationField, "vibrate", "10001", {}},
        {DebugPanel::kDurationField, "vibrate", "-1", {}},
        {DebugPanel::kDurationField, "vibrate", "fifty", {}},
        {DebugPanel::kDurationField, "vibrate", "", {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        haptics.calls.clear();
        type(c.field, c.text);
        run(c.command);
        // An empty expected list means that nothing may be played. The assertion also keeps the
        // index below within the recorded calls.
        ASSERT_EQ(haptics.calls.size(), c.calls.size());
        for (std::size_t i = 0; i < c.calls.size(); ++i) {
            EXPECT_EQ(haptics.calls[i].kind, c.calls[i].kind);
            EXPECT_EQ(haptics.calls[i].times, c.calls[i].times);
        }
    }
}

// The panel's haptic buttons bypass the AudioManager, so its vibration switch, turned off here,
// does not silence them.
TEST_F(DebugPanelTest, HapticCommandsGoStraightToTheHelperWhateverTheSwitch) {
    app->createObject("audio").addComponent<board::AudioManager>();
    // Gives the new component a frame before the test goes through Instance().
    step();
    board::AudioManager::Instance()->SetVibrationOff(true);
    haptics.calls.clear();
    struct Case {
        const char* command;
        Kind kind;
        int detail;
        std::vector<milliseconds> times;
    };
    // `detail` carries the style of an impact or the type of a notification and is 0 for the other
    // kinds. The two named vibrations differ in length alone, 50 ms for pop and 100 ms for peek.
    const Case kCases[] = {
        {"impactLight", Kind::Impact, int(sdk::ImpactStyle::Light), {}},
        {"impactSoft", Kind::Impact, int(sdk::ImpactStyle::Soft), {}},
        {"notifyWarning", Kind::Notification, int(sdk::NotificationFeedback::Warning), {}},
        {"selection", Kind::Selection, 0, {}},
        {"pop", Kind::Vibrate, 0, {milliseconds(50)}},
        {"peek", Kind::Vibrate, 0, {milliseconds(100)}},
        {"nope", Kind::Pattern, 0, sdk::Haptics::kNopePattern},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.command);
        haptics.calls.clear();
        run(c.command);
        ASSERT_EQ(haptics.calls.size(), 1u);
        EXPECT_EQ(haptics.calls[0].kind, c.kind);
        EXPECT_EQ(haptics.calls[0].detail, c.detail);
        EXPECT_EQ(haptics.calls[0].times, c.times);
    }
}

TEST_F(DebugPanelTest, TheViewerShowsAFreshEffectOnEveryPress) {
    auto* viewer = panel->contentPane()->find<ui::Graph>(DebugPanel::kViewerPath);
    ASSERT_EQ(viewer->hosted(), nullptr);
    run("showModel");
    // The cast gives null both for an empty viewer and for some other hosted object, so the
    // assertion after it covers the two cases.
    auto* first = dynamic_cast<board::EffectInstance*>(viewer->hosted());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->emitter().isEmitting());
    EXPECT_EQ(panel->modelIndex, 0) << "one effect in the list: back to the first";
    step(3);
    EXPECT_GT(first->emitter().particleCount(), 0);
    // This press destroys the first effect. From here on `first` may be compared as an address but
    // not dereferenced.
    run("showModel");
    EXPECT_NE(viewer->hosted(), nullptr);
    EXPECT_NE(viewer->hosted(), first) << "the earlier one is destroyed";
}

TEST_F(DebugPanelTest, ServiceCommandsReachTheirServices) {
    run("adInspector");
    EXPECT_TRUE(logged("no ad inspector"));
    run("subscribe");
    run("unsubscribe");
    // The subscription lines are looked for after two more frames, whereas the ad inspector's line
    // is expected right after its tap.
    step(2);
    EXPECT_TRUE(logged("subscribe all_users"));
    EXPECT_TRUE(logged("unsubscribe all_users"));
    run("resetConsent");  // without an ads controller: nothing to reset, nothing breaks
}

TEST_F(DebugPanelTest, CloseHides) {
    tap(*panel->contentPane()->findPath(names::kClose));
    // Hiding is animated, so the panel is asked only after the animation has had time to end.
    wait(0.35);
    EXPECT_FALSE(panel->isShowing());
}

}  // namespace
}  // namespace shell::test
