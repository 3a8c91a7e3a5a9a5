#pragma once
// MainViewController: the home screen, where the game returns after every
// play screen. Three pages under one tab bar: the daily tasks (page 0), the
// home page with the mode buttons (1) and the Challenge calendar (2).
//
// Each load of the home scene: creation runs the day, week and month resets
// of the player's counters, compared in UTC with the previous load; the
// start shows the tab the previous screen asked for (homeTab), hands the tab
// buttons to the pages, starts the music and opens at most one start-up
// popup, the first that is due of: the rating prompt, the seven-day sign-in,
// the lucky spin, the new-adventure invitation. Tab taps change the page,
// not homeTab.
//
// Rating: a prompt answered with 5 stars leads to the store's review card,
// anything else to the feedback window, whose 5 stars lead there too. Any
// star given in either window ends the offers for good: closing the
// feedback window keeps the stars the prompt got. The review information is
// requested when the prompt opens, so a 5-star answer finds it (or launches
// the card when the request answers later); a player who rated earlier is
// not asked again. Both review steps are routines of the screen that poll
// the store's operation each frame.
//
// A claimed sign-in reward flies from the screen centre into the reward
// icon, which counts up from the stock before the reward and then fades.
//
// The screen owns its windows (made on first use, disposed at teardown),
// its routines (the review steps and the reward flight) and its
// subscriptions; nothing of them runs after the scene is left. The
// developer button stays hidden: OpenDebugPanel is its handler.

#include <memory>
#include <optional>

#include "arch/Connection.h"
#include "engine/Routine.h"
#include "meta/SignInReward.h"
#include "sdk/AppStore.h"
#include "shell/ViewControllerBase.h"

namespace shell {
class DebugPanel;
class FeedbackWindow;
class RatePromptWindow;
}  // namespace shell

namespace ui {
class Button;
class Controller;
class Graph;
}  // namespace ui

namespace meta {

class DailyChallengePage;
class DailyTasksPage;
class HomePage;
class HomeTabBar;
class NewActivityPopup;
class RewardItemIcon;
class SignInWindow;

class MainViewController : public shell::ViewControllerBase {
public:
    static constexpr const char* kPanelUrl = "ui://Main/Home";
    static constexpr const char* kScreenName = "homepage";
    static constexpr const char* kScreenClass = "MainViewController";
    static constexpr const char* kTabController = "tab";
    static constexpr const char* kSecondController = "look";
    static constexpr const char* kDebugButton = "debug";
    static constexpr int kFrameRate = 120;
    // The newest API level that gets no rating prompt.
    static constexpr int kLastApiWithoutPrompt = 28;
    static constexpr int kSpinMinGames = 5;
    static constexpr int kInviteMinActiveDays = 2;
    static constexpr float kRewardFadeSec = 0.5f;

    MainViewController();
    ~MainViewController() override;

    void OnTabChanged(int index);

    // The start-up popups: each Try… opens its popup and answers true when
    // it is due; ShowStartupPopup stops at the first that does.
    void ShowStartupPopup();
    bool TryShowRatePrompt();
    bool TryShowSignIn();
    bool TryShowLuckySpin();
    bool TryShowNewActivity();

    void ResetDaily();
    void ResetWeekly();
    void ResetMonthly();

    void OpenDebugPanel();

    // Rating and review.
    void ShowRatePrompt();
    void OnRatePromptResult(int stars);
    void ShowFeedback();
    void OnFeedbackResult(int stars);
    // Starts the review card on the screen when review information is held.
    void LaunchReview();
    // Asks the store for review information; launches the card when the
    // player has given 5 stars by the time it answers.
    engine::Routine RequestReviewFlow();

    // The sign-in window's report: a claimed reward flies into the reward icon.
    void OnSignInClosed(bool claimed, const std::optional<SignInReward>& reward);
    void OnRewardFlown();

    // Parts of the screen, for the tests; nullptr when the panel failed.
    ui::Component* panel() const { return uiRoot.get(); }
    HomeTabBar* tabBar() const { return tabBar_; }
    HomePage* homePage() const { return homePage_; }
    DailyTasksPage* tasksPage() const { return tasksPage_; }
    DailyChallengePage* challengePage() const { return challengePage_; }
    RewardItemIcon* rewardIcon() const { return rewardIcon_; }
    ui::Controller* tabController() const { return tabController_; }
    shell::RatePromptWindow* ratePrompt() const { return ratePrompt_.get(); }
    shell::FeedbackWindow* feedbackWindow() const { return feedbackWindow_.get(); }
    shell::DebugPanel* debugPanel() const { return debugPanel_.get(); }
    SignInWindow* signInWindow() const { return signInWindow_.get(); }
    NewActivityPopup* newActivityPopup() const { return newActivityPopup_.get(); }
    bool hasReviewInfo() const { return reviewInfo_.has_value(); }

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    bool findChildren();
    void runResets();
    engine::Routine ReviewLaunchSequence();

    // Children of the panel, owned by the tree; found once at creation.
    HomeTabBar* tabBar_ = nullptr;                  // "footer/tabBar"
    ui::Graph* spacerGraph_ = nullptr;              // "footer/spacer"
    ui::Controller* tabController_ = nullptr;       // kTabController
    ui::Controller* secondController_ = nullptr;    // kSecondController
    RewardItemIcon* rewardIcon_ = nullptr;          // "rewardIcon"
    DailyTasksPage* tasksPage_ = nullptr;           // "body/tasks"
    DailyChallengePage* challengePage_ = nullptr;   // "body/challenge"
    HomePage* homePage_ = nullptr;                  // "body/home"
    ui::Button* debugButton_ = nullptr;             // kDebugButton

    std::shared_ptr<shell::DebugPanel> debugPanel_;
    std::shared_ptr<shell::FeedbackWindow> feedbackWindow_;
    std::shared_ptr<shell::RatePromptWindow> ratePrompt_;
    std::shared_ptr<SignInWindow> signInWindow_;
    std::shared_ptr<NewActivityPopup> newActivityPopup_;

    sdk::ReviewClient* reviewManager_ = nullptr;  // the installed client, from the first request
    std::optional<sdk::ReviewInfo> reviewInfo_;
    engine::RoutineHandle reviewRequest_;
    int rewardNewCount_ = 0;  // the stock after the flying reward
    arch::Lifetime life_;     // last: released before everything its callbacks use
};

}  // namespace meta
