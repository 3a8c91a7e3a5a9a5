/*
 * Drives the home screen: it builds the panel, brings the daily, weekly and monthly counters up to
 * date, restores the last tab and then opens at most one start-up window. The order matters, since
 * the offers made in onStart read counters that onCreate has just reset. Windows are made on first
 * need and kept for reuse, with their callbacks tied to life_. A rating leads either to the
 * feedback window or to the platform's review card, through two routines that share reviewInfo_. A
 * claimed sign-in reward flies into an icon whose count changes when it lands.
 */
#include "meta/MainViewController.h"

#include <vector>

#include "board/AudioManager.h"
#include "data/GameModel.h"
#include "data/ItemInfo.h"
#include "data/Language.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "meta/BadgeButton.h"
#include "meta/ChallengeResultWindow.h"
#include "meta/DailyChallengePage.h"
#include "meta/DailyTasksPage.h"
#include "meta/HomePage.h"
#include "meta/HomeTabBar.h"
#include "meta/NewActivityPopup.h"
#include "meta/RewardItemIcon.h"
#include "meta/SignInWindow.h"
#include "sdk/Platform.h"
#include "services/AnalyticsService.h"
#include "shell/DebugPanel.h"
#include "shell/DeviceInfo.h"
#include "shell/FeedbackWindow.h"
#include "shell/RatePromptWindow.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Factory.h"
#include "ui/FullScreen.h"
#include "ui/Graph.h"

namespace meta {

namespace {

constexpr const char* kTag = "home";
constexpr const char* kReviewTag = "review";

data::GameModel& game() {
    return data::TileDropGame::Instance().gameModel();
}

// The stock the reward went into; 0 for kinds the icon does not count.
int stockOf(data::ItemKind kind) {
    // Read fresh from the model on each call, so the result includes a reward that has just been
    // granted.
    data::GameModel& m = game();
    switch (kind) {
        case data::ItemKind::Rotate:
            return m.rotateCount;
        case data::ItemKind::Swap:
            return m.swapCount;
        case data::ItemKind::SuperShape:
            return m.superShapeCount;
        default:
            return 0;
    }
}

}  // namespace

MainViewController::MainViewController() = default;
MainViewController::~MainViewController() = default;

void MainViewController::onCreate() {
    // Screen settings apply only where a device is present; the rest of the set-up does not depend
    // on one.
    if (engine::hasDevice()) {
        engine::Device& device = engine::device();
        device.setTargetFrameRate(kFrameRate);
        engine::logWarn(kTag, "screen ", device.screenWidthPx(), " x ", device.screenHeightPx());
    }
    // A panel that cannot be built and a root of another type both give null here, and the screen
    // then goes on without uiRoot.
    auto built = std::dynamic_pointer_cast<ui::Component>(ui::createObject(kPanelUrl));
    if (!built) {
        engine::logError(kTag, kPanelUrl, " cannot be built: ", ui::lastBuildError());
    } else {
        ui::keepFullScreen(*built);
        setUiRoot(built);
    }
    // The test of uiRoot comes first because findChildren dereferences it.
    const bool found = uiRoot && findChildren();
    if (found)
        tabBar_->onTabChanged.set(life_, [this](int index) { OnTabChanged(index); });
    // The resets belong to the load, whatever the panel looks like.
    runResets();
    if (!found)
        return;
    debugButton_->onClick(life_, [this] { OpenDebugPanel(); });
    // The handler is connected but the button starts hidden, so the player cannot reach the debug
    // panel through it unless something shows it.
    debugButton_->setVisible(false);
    secondController_->setSelectedIndex(0);
}

bool MainViewController::findChildren() {
    // All or nothing: the first missing child throws, and the handler clears every pointer,
    // including those already found. That is why onStart can test tabBar_ alone before using all
    // the others.
    try {
        tabBar_ = uiRoot->child<HomeTabBar>("footer/tabBar");
        spacerGraph_ = uiRoot->child<ui::Graph>("footer/spacer");
        tabController_ = &uiRoot->requireController(kTabController);
        secondController_ = &uiRoot->requireController(kSecondController);
        rewardIcon_ = uiRoot->child<RewardItemIcon>("rewardIcon");
        tasksPage_ = uiRoot->child<DailyTasksPage>("body/tasks");
        challengePage_ = uiRoot->child<DailyChallengePage>("body/challenge");
        homePage_ = uiRoot->child<HomePage>("body/home");
        debugButton_ = uiRoot->child<ui::Button>(kDebugButton);
        return true;
    } catch (const ui::MissingChildError& e) {
        engine::logError(kTag, e.what());
        tabBar_ = nullptr;
        spacerGraph_ = nullptr;
        tabController_ = secondController_ = nullptr;
        rewardIcon_ = nullptr;
        tasksPage_ = nullptr;
        challengePage_ = nullptr;
        homePage_ = nullptr;
        debugButton_ = nullptr;
        return false;
    }
}

void MainViewController::runResets() {
    data::GameModel& m = game();
    // The old time must be read before the new one is stored, or each comparison below would set
    // the present against itself.
    const std::int64_t last = m.lastHomeOpenTime;
    const std::int64_t now = data::TimeUtil::NowMs();
    m.lastHomeOpenTime = now;
    // The three checks are independent, and the first asks for a change while the other two ask
    // for sameness, hence their negation. From Wednesday the 31st to Thursday the 1st, the day and
    // month counters reset and the weekly best stays.
    if (data::TimeUtil::IsDayChanged(last, now, data::TimeKind::Utc))
        ResetDaily();
    if (!data::TimeUtil::IsSameWeek(last, now, data::TimeKind::Utc))
        ResetWeekly();
    if (!data::TimeUtil::IsSameMonth(last, now, data::TimeKind::Utc))
        ResetMonthly();
}

void MainViewController::onStart() {
    services::AnalyticsService::LogScreenView(kScreenName, kScreenClass);
    ViewControllerBase::onStart();
    // Without a complete panel there is nothing to fill, and no start-up window is offered either.
    if (!tabBar_)
        return;
    data::GameModel& m = game();
    tabController_->setSelectedIndex(m.homeTab);
    // The bar gets the index read back from the controller, not the stored one, so the highlighted
    // tab and the visible page agree.
    tabBar_->SelectTab(tabController_->selectedIndex());
    if (auto* audio = board::AudioManager::Instance())
        audio->PlayMusic();
    spacerGraph_->setSize(spacerGraph_->width(), 0);
    services::AnalyticsService::LogLanguage(m.GetLanguage(), data::systemLanguage());
    // The first reward is offered on the UTC day after the first start.
    if (m.lastSignInTime.get() == 0)
        m.lastSignInTime = data::TimeUtil::NowMs();
    // Hidden until a sign-in reward is claimed; OnSignInClosed shows it and OnRewardFlown fades it
    // out again.
    rewardIcon_->setVisible(false);
    tasksPage_->SetTabBadges(tabBar_->homeButton(), tabBar_->tasksButton());
    challengePage_->SetTabBadges(tabBar_->homeButton(), tabBar_->challengeButton());
    homePage_->SetTabButtons(tabBar_->homeButton(), tabBar_->challengeButton());
    // Comes last because it reads the sign-in time set above and may open the prize wheel through
    // the home page, which needs its tab buttons by then.
    ShowStartupPopup();
}

void MainViewController::onDestroy() {
    // The windows' and the tab bar's callbacks go first: nothing reaches the
    // screen while the base disposes its windows and its panel.
    life_.reset();
    ViewControllerBase::onDestroy();
    // The base has already disposed the windows, so these lines only let go of this class's own
    // references.
    debugPanel_.reset();
    feedbackWindow_.reset();
    ratePrompt_.reset();
    signInWindow_.reset();
    newActivityPopup_.reset();
}

void MainViewController::OnTabChanged(int index) {
    if (tabController_)
        tabController_->setSelectedIndex(index);
}

// --- Resets ---

void MainViewController::ResetDaily() {
    data::GameModel& m = game();
    m.shareBonusesToday = 0;
    m.adBonusesToday = 0;
    // Not a reset but a count of the days on which the screen was opened: visits on Monday and
    // Thursday add two, not four. TryShowNewActivity waits for this number.
    m.activeDays = m.activeDays + 1;
    m.bestScoreToday = 0;
    m.spinsToday = 0;
}

void MainViewController::ResetWeekly() {
    game().bestScoreThisWeek = 0;
}

void MainViewController::ResetMonthly() {
    game().bestScoreThisMonth = 0;
}

// --- Start-up popups ---

void MainViewController::ShowStartupPopup() {
    // Back from a Challenge round, its result is this visit's one window; the
    // offers stay due for the next visit.
    if (challengePage_ && challengePage_->ResultWindow() &&
        challengePage_->ResultWindow()->isShowing())
        return;
    // The order is the priority. Each attempt returns true only if it opened a window, which ends
    // the search, so the later offers keep their flags for another visit.
    if (TryShowRatePrompt())
        return;
    if (TryShowSignIn())
        return;
    if (TryShowLuckySpin())
        return;
    TryShowNewActivity();
}

bool MainViewController::TryShowRatePrompt() {
    const int api = shell::DeviceInfo::GetApiLevel();
    engine::logInfo(kTag, "system API level ", api);
    // An unreadable level (-1) counts as new enough.
    if (api <= kLastApiWithoutPrompt && api != -1)
        return false;
    data::GameModel& m = game();
    // A player who has already given stars is not asked again, and the prompt also has to be
    // marked as pending. ShowRatePrompt clears that mark.
    if (m.ratingStars > 0 || m.ratingPromptPending != 1)
        return false;
    ShowRatePrompt();
    return true;
}

bool MainViewController::TryShowSignIn() {
    // Made before it is known whether it will open, because the window itself answers whether
    // today's reward can be claimed. Connecting the callback only here keeps one claim from being
    // reported twice.
    if (!signInWindow_) {
        signInWindow_ = keepWindow(ui::make<SignInWindow>());
        life_.add(signInWindow_->onClaimed(
            [this](bool claimed, const std::optional<SignInReward>& reward) {
                OnSignInClosed(claimed, reward);
            }));
    }
    data::GameModel& m = game();
    // All three must hold: a game has been started, today's reward is open and the guide is
    // finished.
    if (m.gamesStarted <= 0 || !signInWindow_->CanClaimToday() || m.guideCompleted != 1)
        return false;
    signInWindow_->OpenSignIn();
    return true;
}

bool MainViewController::TryShowLuckySpin() {
    data::GameModel& m = game();
    // A spin count of 0 means the day's free spin is still there, so the offer never leads to a
    // wheel that asks for an ad first.
    if (!homePage_ || m.gamesStarted < kSpinMinGames || m.spinsToday != 0 ||
        m.spinOfferAllowed != 1)
        return false;
    // Cleared on opening, so the offer does not return on each visit; it stays off until the flag
    // is set to 1 again.
    m.spinOfferAllowed = 0;
    homePage_->OpenLuckySpin();
    return true;
}

bool MainViewController::TryShowNewActivity() {
    data::GameModel& m = game();
    // The invitation is for players who have never started an adventure round and have been active
    // on enough days.
    if (m.adventureRoundsStarted > 0 || m.activeDays < kInviteMinActiveDays ||
        m.adventureInviteAllowed != 1)
        return false;
    m.adventureInviteAllowed = 0;
    if (!newActivityPopup_)
        newActivityPopup_ = keepWindow(ui::make<NewActivityPopup>());
    newActivityPopup_->ShowActivity();
    return true;
}

void MainViewController::OpenDebugPanel() {
    if (!debugPanel_)
        debugPanel_ = keepWindow(ui::make<shell::DebugPanel>());
    debugPanel_->show();
}

// --- Rating and review ---

void MainViewController::ShowRatePrompt() {
    // Cleared when the prompt is shown, not when it is answered, so closing it without a rating
    // does not bring it back at the next start.
    game().ratingPromptPending = 0;
    if (!ratePrompt_) {
        ratePrompt_ = keepWindow(ui::make<shell::RatePromptWindow>());
        ratePrompt_->onRated.set(life_, [this](int stars) { OnRatePromptResult(stars); });
    }
    ratePrompt_->show();
    // Asked now, so a 5-star answer finds the information waiting.
    if (!reviewInfo_ && reviewRequest_.isDone())
        reviewRequest_ = startRoutine(RequestReviewFlow());
}

void MainViewController::OnRatePromptResult(int stars) {
    // Stored before the launch because RequestReviewFlow reads it: if the information arrives
    // after the answer, that routine sees the 5 and opens the card itself.
    game().ratingStars = stars;
    if (stars < 5)
        ShowFeedback();
    else
        LaunchReview();
}

void MainViewController::ShowFeedback() {
    game().ratingPromptPending = 0;
    if (!feedbackWindow_) {
        feedbackWindow_ = keepWindow(ui::make<shell::FeedbackWindow>());
        feedbackWindow_->onRated.set(life_, [this](int stars) { OnFeedbackResult(stars); });
    }
    feedbackWindow_->show();
}

void MainViewController::OnFeedbackResult(int stars) {
    data::GameModel& m = game();
    // Closing the feedback window keeps the stars the prompt got, so a rated
    // player is not asked again.
    if (stars < 1 && m.ratingStars > 0)
        return;
    m.ratingStars = stars;
    if (stars == 5)
        LaunchReview();
}

void MainViewController::LaunchReview() {
    startRoutine(ReviewLaunchSequence());
}

engine::Routine MainViewController::ReviewLaunchSequence() {
    engine::logInfo(kReviewTag, "launch: review information ", reviewInfo_ ? "held" : "missing");
    // A launch that comes before the information simply ends here; the pending request takes over
    // once it has its answer.
    if (!reviewInfo_ || !reviewManager_)
        co_return;
    // Used once, and taken before the wait, so a second launch meanwhile
    // finds none.
    const sdk::ReviewInfo info = *reviewInfo_;
    reviewInfo_.reset();
    sdk::AsyncOp<bool> op = reviewManager_->launchReviewFlow(info);
    // The operation is polled once a frame, which leaves the game running while the platform's
    // card is up.
    while (!op->isDone())
        co_await engine::nextFrame();
    if (op->errorCode() != 0)
        engine::logError(kReviewTag, "review card failed: error ", op->errorCode());
    else
        engine::logInfo(kReviewTag, "review card done");
}

engine::Routine MainViewController::RequestReviewFlow() {
    engine::logInfo(kReviewTag, "requesting review information");
    if (!reviewManager_)
        reviewManager_ = &sdk::review();
    sdk::AsyncOp<sdk::ReviewInfo> op = reviewManager_->requestReviewFlow();
    while (!op->isDone())
        co_await engine::nextFrame();
    // On an error reviewInfo_ stays empty, so a later launch ends quietly instead of using a bad
    // answer.
    if (op->errorCode() != 0) {
        engine::logError(kReviewTag, "review request failed: error ", op->errorCode());
        co_return;
    }
    reviewInfo_ = op->result();
    engine::logInfo(kReviewTag, "review information ", reviewInfo_ ? "held" : "missing");
    // Covers the slow request: LaunchReview already ran and found nothing, so the card is opened
    // from here. Had the information come first, the rating would not be 5 yet and LaunchReview
    // would do it.
    if (game().ratingStars == 5)
        co_await ReviewLaunchSequence();
}

// --- Sign-in reward ---

void MainViewController::OnSignInClosed(bool claimed, const std::optional<SignInReward>& reward) {
    if (!claimed || !reward || !rewardIcon_ || !uiRoot)
        return;
    // An earlier reward's fade may still be running or may have left the icon at alpha 0, so the
    // tween is stopped and the alpha restored before the icon is shown.
    rewardIcon_->killTweens();
    rewardIcon_->setAlpha(1);
    rewardIcon_->setVisible(true);
    rewardIcon_->SetIcon(reward->icon);
    // The stock is taken as already including the reward. With 5 in stock after a reward of 2, the
    // icon starts at 3 and OnRewardFlown sets it to 5.
    rewardNewCount_ = stockOf(reward->kind);
    rewardIcon_->SetCount(rewardNewCount_ - reward->count);

    data::ItemInfo item;
    item.id = reward->itemId;
    item.num = reward->count;
    item.url = reward->icon;
    // The flight starts at the middle of the panel and ends at the icon's place and size.
    const engine::Vec2 centre{uiRoot->width() * 0.5f, uiRoot->height() * 0.5f};
    startRoutine(shell::UIHelper::FlyRewardItems(centre, rewardIcon_->position(),
                                                 rewardIcon_->GetIconSize(), {item}, *uiRoot,
                                                 [this] { OnRewardFlown(); }));
    // Over the flight's dimmed layer, so the player sees where it lands.
    uiRoot->bringToFront(rewardIcon_);
}

void MainViewController::OnRewardFlown() {
    rewardIcon_->SetCount(rewardNewCount_);
    // The callback captures the icon alone and not the screen, so it depends on nothing but the
    // object being faded.
    RewardItemIcon* icon = rewardIcon_;
    // Targeted at the icon: it dies with it and never hides a disposed one.
    icon->tweenFade(0, kRewardFadeSec).onComplete([icon] { icon->setVisible(false); });
}

}  // namespace meta
