/*
 * Binds a table of named actions to the panel's buttons, which write into the live models, call a
 * service or drive the haptics. onInit looks up the text fields and the viewer before it wires the
 * buttons, so a handler finds those pointers set when it runs. Numbers typed into the fields go
 * through one parser, and the code that asked for the number then applies its own range. The
 * effect viewer keeps its place in the list between taps.
 */
#include "shell/DebugPanel.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "board/ScreenScale.h"
#include "board/view/BoardView.h"
#include "board/view/EffectInstance.h"
#include "data/GameModel.h"
#include "data/StorageCodec.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "data/progress/ActivitySystem.h"
#include "data/progress/DailyChallengeModel.h"
#include "data/progress/DailyTaskModel.h"
#include "data/tables/ActivityTable.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "sdk/AdsSdk.h"
#include "sdk/Haptics.h"
#include "sdk/Platform.h"
#include "services/AnalyticsService.h"
#include "services/MobileAdsController.h"
#include "shell/AppRestarter.h"
#include "shell/UIHelper.h"
#include "shell/WindowContent.h"
#include "shell/WindowNames.h"
#include "ui/Button.h"
#include "ui/Graph.h"
#include "ui/TextInput.h"

namespace shell {

namespace {

constexpr const char* kTag = "debug";
constexpr float kToastSec = 1.0f;
constexpr char kPatternDropped = ' ';
// 24 * 60 * 60 * 1000 ms.
constexpr std::int64_t kDayMs = 86'400'000;
constexpr int kWeeklyPointsStep = 12;
constexpr int kWeeklyPointsCap = 85;
constexpr int kSkinPointsGift = 2000;
constexpr int kItemGift = 100;
// The viewer's effects are drawn gold, like a cleared line of gold blocks.
constexpr engine::Color kViewerColor{255, 214, 90, 255};

data::TileDropGame& game() {
    return data::TileDropGame::Instance();
}
data::GameModel& model() {
    return game().gameModel();
}

void toast(const std::string& text) {
    UIHelper::ShowToast(text, kToastSec);
}

// The effect an address of the viewer's list names; nullptr for none.
std::unique_ptr<board::EffectInstance> loadModel(std::string_view address) {
    // The address is compared with the list's own entry, so an effect added to kModels also needs
    // a branch here; without one it yields nullptr and the viewer skips it.
    if (address == DebugPanel::kModels[0])
        return std::make_unique<board::EffectInstance>(board::BoardView::rowEffectTemplate());
    return nullptr;
}

}  // namespace

// Sets no range of its own, so each caller must test the limits it needs before it uses the
// number.
std::optional<std::int64_t> DebugPanel::ParseWholeNumber(std::string_view text) {
    return data::decodeInt64(text);
}

// Drops the spaces, then cuts the text at each comma and parses piece by piece; one bad piece
// rejects the whole pattern. "0, 100, 50" becomes "0,100,50" and gives 0, 100 and 50 ms. "100," is
// rejected, because the piece after the last comma is empty.
std::optional<std::vector<std::chrono::milliseconds>> DebugPanel::ParsePattern(
    std::string_view text) {
    std::string kept;
    for (char c : text)
        if (c != kPatternDropped)
            kept += c;
    if (kept.empty())
        return std::nullopt;
    std::vector<std::chrono::milliseconds> pattern;
    std::string_view rest = kept;
    for (;;) {
        const auto comma = rest.find(',');
        // With no comma left, comma is npos and substr takes the whole remainder, which makes this
        // the last piece.
        const auto ms = ParseWholeNumber(rest.substr(0, comma));
        if (!ms || *ms < 0 || *ms > kMaxVibrationMs)
            return std::nullopt;
        pattern.emplace_back(*ms);
        if (comma == std::string_view::npos)
            return pattern;
        // Steps past the comma as well. The npos case has returned above, so the + 1 cannot wrap
        // round.
        rest.remove_prefix(comma + 1);
    }
}

void DebugPanel::onInit() {
    // The base class's onInit is handed over as a step of the shared set-up. When the set-up
    // fails, the field pointers stay null and no button is wired.
    if (!initFullScreenModal(*this, kUrl, [this] { FadeWindow::onInit(); }))
        return;
    ui::Component& content = *contentPane();

    using sdk::ImpactStyle;
    using sdk::NotificationFeedback;
    // Each name must match a button in the package. A new command needs a row here and a child of
    // that name under the commands path.
    const std::pair<const char*, std::function<void()>> kCommands[] = {
        {"vibrate", [this] { vibrate(); }},
        {"vibratePattern", [this] { vibratePattern(); }},
        {"impactLight", [] { sdk::haptics().impact(ImpactStyle::Light); }},
        {"impactMedium", [] { sdk::haptics().impact(ImpactStyle::Medium); }},
        {"impactHeavy", [] { sdk::haptics().impact(ImpactStyle::Heavy); }},
        {"impactRigid", [] { sdk::haptics().impact(ImpactStyle::Rigid); }},
        {"impactSoft", [] { sdk::haptics().impact(ImpactStyle::Soft); }},
        {"notifyError", [] { sdk::haptics().notification(NotificationFeedback::Error); }},
        {"notifySuccess", [] { sdk::haptics().notification(NotificationFeedback::Success); }},
        {"notifyWarning", [] { sdk::haptics().notification(NotificationFeedback::Warning); }},
        {"selection", [] { sdk::haptics().selectionChanged(); }},
        {"pop", [] { sdk::haptics().pop(); }},
        {"peek", [] { sdk::haptics().peek(); }},
        {"nope", [] { sdk::haptics().nope(); }},
        {"deleteAllKeys", [this] { deleteAllKeys(); }},
        {"addItems", [this] { addItems(); }},
        {"clearItems", [this] { clearItems(); }},
        {"restart", [this] { restart(); }},
        {"testAdventure", [this] { toggleTestAdventure(); }},
        {"adInspector", [this] { openAdInspector(); }},
        {"nextAdventure", [this] { nextAdventure(); }},
        {"lastRound", [this] { lastRound(); }},
        {"signInAgain", [this] { signInAgain(); }},
        {"activeDays", [this] { activeDaysFive(); }},
        {"rateAgain", [this] { rateAgain(); }},
        {"showModel", [this] { ShowNextModel(); }},
        {"newDay", [this] { newDay(); }},
        {"newWeek", [this] { newWeek(); }},
        {"weeklyPoints", [this] { addWeeklyPoints(); }},
        {"finishTasks", [this] { finishTasks(); }},
        {"applyChallenge", [this] { applyChallenge(); }},
        {"resetSkins", [this] { resetSkins(); }},
        {"subscribe", [this] { subscribeTopic(); }},
        {"unsubscribe", [this] { unsubscribeTopic(); }},
        {"resetConsent", [this] { resetConsent(); }},
        {"resetSpins", [this] { resetSpins(); }},
        {"adventureInvite", [this] { adventureInvite(); }},
    };
    findChildren([&] {
        duration_ = content.child<ui::TextInput>(kDurationField);
        pattern_ = content.child<ui::TextInput>(kPatternField);
        challenge_ = content.child<ui::TextInput>(kChallengeField);
        viewer_ = content.child<ui::Graph>(kViewerPath);
        content.child<ui::Button>(names::kClose)->onClick(lifetime(), [this] { hide(); });
        // The prefix and the name make the full path: "vibrate" is looked up as
        // "body/commands/vibrate". The lambdas hold this, so the listeners are tied to the
        // window's lifetime.
        for (const auto& [name, run] : kCommands)
            content.child<ui::Button>(std::string(kCommandsPath) + name)->onClick(lifetime(), run);
    });
}

void DebugPanel::vibrate() {
    const auto ms = ParseWholeNumber(duration_->text());
    // The empty result is tested first, since *ms may only be read when there is a number. 0 and
    // 10000 pass; -1 and 10001 do nothing.
    if (!ms || *ms < 0 || *ms > kMaxVibrationMs)
        return;
    sdk::haptics().vibrate(std::chrono::milliseconds(*ms));
}

void DebugPanel::vibratePattern() {
    const auto pattern = ParsePattern(pattern_->text());
    if (!pattern)
        return;
    engine::logDebug(kTag, "vibration pattern of ", pattern->size(), " pieces");
    sdk::haptics().vibratePattern(*pattern);
}

void DebugPanel::deleteAllKeys() {
    engine::prefs().removeAll();
}

void DebugPanel::addItems() {
    // Adds to what the player holds, so a stock of 3 becomes 103 and repeated taps add up.
    for (auto* stock : {&model().rotateCount, &model().swapCount, &model().superShapeCount})
        stock->set(stock->get() + kItemGift);
}

void DebugPanel::clearItems() {
    for (auto* stock : {&model().rotateCount, &model().swapCount, &model().superShapeCount})
        stock->set(0);
}

void DebugPanel::restart() {
    AppRestarter::Restart();
}

void DebugPanel::toggleTestAdventure() {
    data::GameModel& m = model();
    // The stored activity id decides the direction, with no separate flag: 1000 leaves the test
    // adventure and any other id enters it. The adventure left behind is not remembered, so a
    // second tap need not return to it.
    if (m.activityId.get() == kTestAdventure) {
        // Without a row after it this wraps back to the first adventure.
        game().get<data::ActivitySystem>().StartNextActivity();
        toast("Back to adventures");
        return;
    }
    game().get<data::ActivitySystem>().StartActivity(kTestAdventure);
    toast("Test adventure set");
}

void DebugPanel::openAdInspector() {
    sdk::ads().openAdInspector([](const auto&) {});
}

void DebugPanel::nextAdventure() {
    game().get<data::ActivitySystem>().StartNextActivity();
    // The id is read after the switch, so the toast names the new adventure.
    toast("Switched to the adventure " + std::to_string(model().activityId.get()));
}

void DebugPanel::lastRound() {
    // The last round is looked up for the adventure that is active now, and only the current round
    // is changed.
    const int last = data::ActivityTable::Instance().GetLastRoundId(model().activityId.get());
    model().currentRoundId.set(last);
    toast("Jumped to last round " + std::to_string(last));
}

void DebugPanel::signInAgain() {
    // Moves the last sign-in to exactly 24 hours before now.
    model().lastSignInTime.set(data::TimeUtil::NowMs() - kDayMs);
}

void DebugPanel::activeDaysFive() {
    model().activeDays.set(5);
}

void DebugPanel::rateAgain() {
    model().ratingStars.set(0);
    model().ratingPromptPending.set(1);
}

void DebugPanel::ShowNextModel() {
    // This method is public and can be called before onInit has found the viewer.
    if (!viewer_)
        return;
    // The index is used without a bounds check. It is a public field, so whoever sets it must keep
    // it from 0 to the list's size minus 1.
    auto instance = loadModel(kModels[static_cast<std::size_t>(modelIndex)]);
    if (instance) {
        // The board's own tint and screen fit, so the viewer shows it as play does.
        board::BoardView::TintEffect(instance->emitter(), kViewerColor);
        // The emitter has to be tinted and started before the move below, which leaves instance
        // null.
        instance->emitter().start();
        viewer_->host(std::move(instance), kViewerScale);  // the one shown before goes
    }
    // Advances even when no effect was made, so an unknown address cannot hold up the ones after
    // it. With one entry, (0 + 1) % 1 is 0 and each tap shows the same effect afresh.
    modelIndex = (modelIndex + 1) % static_cast<int>(std::size(kModels));
}

void DebugPanel::newDay() {
    // Only the stored reset time changes here; the panel does not carry out the reset itself.
    game().get<data::DailyTaskModel>().nextDailyReset.set(0);
}

void DebugPanel::newWeek() {
    game().get<data::DailyTaskModel>().nextWeeklyReset.set(0);
}

void DebugPanel::addWeeklyPoints() {
    auto& points = game().get<data::DailyTaskModel>().weeklyPoints;
    // The limit is tested before the step is added, so the total can pass it: 84 becomes 96, while
    // 85 stays as it is. The toast below spells out 85 as text and must be changed together with
    // the constant.
    if (points.get() < kWeeklyPointsCap) {
        points.set(points.get() + kWeeklyPointsStep);
        toast("Weekly points are now " + std::to_string(points.get()));
    } else {
        toast("Weekly points stay at " + std::to_string(points.get()) + " (85 or more)");
    }
}

void DebugPanel::finishTasks() {
    auto& tasks = game().get<data::DailyTaskModel>();
    for (auto* slot : {&tasks.taskSlot1, &tasks.taskSlot2, &tasks.taskSlot3}) {
        // Works on a copy and stores the whole record back, so the task's other fields keep their
        // values.
        data::DailyTaskInfo info = slot->get();
        info.taskStatus = data::TaskStatus::RewardAvailable;
        slot->set(info);
    }
}

void DebugPanel::applyChallenge() {
    const auto id = ParseWholeNumber(challenge_->text());
    // The upper bound guards the cast to int below: 2147483648 fits the parsed 64-bit number but
    // not an int, and is ignored. 0 is refused as well.
    if (!id || *id <= 0 || *id > std::numeric_limits<int>::max())
        return;
    game().get<data::DailyChallengeModel>().ResetTodayChallenge(static_cast<int>(*id));
}

void DebugPanel::resetSkins() {
    // The points are added to the balance, not reset: 500 becomes 2500. The skins go back to
    // number 1 alone, both worn and owned, so the worn skin is one the player owns.
    model().skinPoints.set(model().skinPoints.get() + kSkinPointsGift);
    model().skinId.set(1);
    model().ownedSkins.set({1});
}

void DebugPanel::subscribeTopic() {
    services::AnalyticsService::SubscribeTopic(services::AnalyticsService::kTestTopic);
}

void DebugPanel::unsubscribeTopic() {
    services::AnalyticsService::UnsubscribeTopic(services::AnalyticsService::kTestTopic);
}

void DebugPanel::resetConsent() {
    // Without a controller instance the command does nothing.
    if (auto* ads = services::MobileAdsController::Instance())
        ads->ResetConsent();
}

void DebugPanel::resetSpins() {
    model().spinsToday.set(0);
}

void DebugPanel::adventureInvite() {
    model().adventureInviteAllowed.set(1);
    model().adventureRoundsStarted.set(0);
    // The activeDays command writes this same value as 5, so whichever button is tapped later
    // wins.
    model().activeDays.set(2);
}

}  // namespace shell
