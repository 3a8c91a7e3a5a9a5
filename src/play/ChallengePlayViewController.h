#pragma once
// ChallengePlayViewController: the screen of the Challenge mode. Package:
// ui://Challenge/ChallengePlay.
//
// The calendar's day window makes a day current in the DailyChallengeModel,
// records the kind of round (clear, collect or score) and loads this scene;
// the screen then plays the day's unfinished rounds of that kind one after
// the other, each with its preset board, scripted shapes and move limit. A
// won round is completed and saved in the model and adds a point to the day
// and to its month; when no round of the kind is left the calendar is told
// to show the result and the screen goes home. A lost round offers a retry.
// Clear and collect rounds offer a hint (hints or a rewarded ad).
//
// The day is read from the model at each use, never kept: the model's list
// may grow while the screen runs. The screen saves no unfinished round:
// leaving abandons it, keeping only its attempt count.
//
// Lifetime: the placement and round-end sequences are the screen's routines;
// the gem flights' timers belong to the screen's panel and their pictures,
// which sit on the top-level root, are disposed with the screen (their
// tweens die with them, uncompleted); the won-round transitions are the
// panel's; the retry dialog is kept with keepWindow and answers through the
// screen's lifetime; the hint ad answers through a CallbackGuard. Nothing of
// the screen runs after it is destroyed.

#include <memory>
#include <string>
#include <vector>

#include "arch/Connection.h"
#include "data/Enums.h"
#include "data/records/RoundData.h"
#include "play/PlayViewControllerBase.h"
#include "services/CallbackGuard.h"

namespace data {
class DailyChallengeModel;
struct DailyChallengeInfo;
}  // namespace data
namespace ui {
class Controller;
class Label;
class TextField;
}  // namespace ui

namespace play {

class ChallengeProgressBar;
class ChallengeProgressDialog;
class CounterButton;
class RoundStepIndicator;

class ChallengePlayViewController : public PlayViewControllerBase {
public:
    static constexpr const char* kPanelPackage = "Challenge";
    static constexpr const char* kPanelComponent = "ChallengePlay";
    static constexpr const char* kScreenName = "ChallengePlayView";
    static constexpr const char* kScreenClass = "ChallengePlayViewController";

    // The HUD children; the kind controller's pages are the kinds in order
    // (clear, collect, score).
    static constexpr const char* kKindController = "kind";
    static constexpr const char* kStepIndicatorName = "steps";
    static constexpr const char* kScoreBarName = "scoreProgress";
    static constexpr const char* kClearLabelName = "clearCounter";
    static constexpr const char* kCollectLabelName = "collectCounter";
    static constexpr const char* kCollectIconName = "icon";
    static constexpr const char* kHintButtonName = "hint";
    static constexpr const char* kMovesTextName = "moves";
    static constexpr const char* kKindTitleName = "kindTitle";
    static constexpr const char* kMovesCaptionName = "movesCaption";
    static constexpr const char* kWonTextName = "wonText";

    // Progress of a clear or collect round: done, then target.
    static constexpr const char* kCounterFormat = "{0}/{1}";
    // The won-round transitions: one for the score round, one per count of
    // won clear or collect rounds (1-3).
    static constexpr const char* kScoreWonTransition = "scoreDone";
    static constexpr const char* kRoundWonTransition = "roundDone{0}";

    // Translated-strings keys of the loss toasts (score, clear and collect),
    // and the message of the hint that finds no move.
    static constexpr const char* kScoreMissedKey = "toast.score_missed";
    static constexpr const char* kOutOfMovesKey = "toast.out_of_moves";
    static constexpr const char* kNoHintMessage = "toast_no_hint";

    static constexpr float kToastSec = 1.0f;
    static constexpr float kBarTweenSec = 0.3f;
    static constexpr float kGemStaggerSec = 0.07f;
    static constexpr float kWonPauseSec = 0.3f;
    static constexpr float kLostPauseSec = 1.3f;
    static constexpr float kWonTransitionWaitSec = 1.5f;
    static constexpr int kHintsPerAd = 2;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    // The Challenge HUD keeps its place whatever the strip's height.
    void OnSafeAreaStripSized(ui::Graph& /*strip*/) override {}

    // --- The base's virtual steps ---
    // For every gem kind: the collect counter's icon, in the panel.
    std::optional<board::GemFlyTarget> getGemFlyTarget(int gemKind) override;
    // One move used, then the base's placement sequence.
    engine::Routine afterPlacement(std::shared_ptr<board::ShapePiece> piece) override;
    engine::Routine playScoreAnimation(engine::Vec2 position, ScoreData score,
                                       std::string colorUrl, std::vector<int> rows,
                                       std::vector<int> columns,
                                       std::vector<board::CollectFlyInfo> gemFlights) override;
    // ChallengeRoundEndRoutine.
    engine::Routine roundOver(bool won) override;
    bool isRoundOver(bool& won) override;
    // The next open round of the kind on the current day.
    void startRound() override;
    // The goal's progress, 0-100: what the tray deals by. A zero goal is met.
    int getScore() override;
    void goHome() override;
    ScoreData scorePlacement(const std::vector<int>& rows, const std::vector<int>& columns,
                             const std::vector<board::CollectFlyInfo>& gemFlights,
                             const board::ShapePiece& piece) override;

    // --- Own operations ---
    void AddScore(int n);
    void RefreshCollectText();
    void RefreshMovesText();
    void RefreshClearText();
    // The count of the round's first gem goal (gems of any kind count
    // towards it); 0 without gem goals.
    int GetCollectGoal() const;
    void OnGemArrived();
    // After a loss: the interstitial rule, then the retry dialog.
    void showRetryWindow();
    void OnRetryDialogClosed(bool retry);
    // The hint button.
    void useHint();
    // A rewarded ad bought hints: `hintsAtClick` + 2 become the stock.
    void OnHintAdResult(bool rewarded, int hintsAtClick);
    void WinRoundForTest();
    engine::Routine ChallengeRoundEndRoutine(bool won);

    // The interstitial rule after a lost round: remote value `mode`, whether
    // the day is today's, the round's attempts so far.
    static bool lossWantsInterstitial(int mode, bool today, int attempts);

    // --- Fields ---
    data::DailyChallengeModel* challengeModel = nullptr;
    data::RoundKind roundKind = data::RoundKind::DailyClear;
    int roundId = 0;  // 0: no round of the kind left
    int goalTarget = 0;
    std::vector<data::GemGoal> gemGoals;
    int gemsCollected = 0;
    ui::Controller* kindController = nullptr;  // in the panel's tree
    RoundStepIndicator* stepIndicator = nullptr;
    ChallengeProgressBar* scoreBar = nullptr;
    ui::Label* clearLabel = nullptr;
    ui::Label* collectLabel = nullptr;
    CounterButton* hintButton = nullptr;
    ui::TextField* movesText = nullptr;
    std::shared_ptr<ChallengeProgressDialog> retryDialog;

private:
    // The day the calendar made current; nullptr when none.
    data::DailyChallengeInfo* day() const;
    // Leaves for home at round start, for a day or round that is not there.
    void leaveBadRound(const char* why);
    void setHudTexts();

    // Counts round starts, so a round-end sequence whose round was replaced
    // meanwhile (a restart from the pause menu) stops there.
    int roundSerial_ = 0;
    int gemFlightSerial_ = 0;
    arch::Lifetime life_;            // the dialog's answers and the buttons' clicks
    services::CallbackGuard guard_;  // last: the ad's answer dies first
};

}  // namespace play
