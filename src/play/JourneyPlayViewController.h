#pragma once
// JourneyPlayViewController: the screen of the Adventure mode, one preset
// round of the running adventure. Package: ui://Main/AdventurePlay.
//
// The round is the one GameModel names when the screen starts (activityId,
// currentRoundId); the screen plays that round to its end whatever the
// adventure system does meanwhile. Its goal is a target score (a bar) or
// gems of given kinds to collect (one counter per kind). A new visit shows
// the goal intro and starts the round when it has flown into the HUD; a
// visit to a round saved unfinished resumes it instead. Scoring has no combo
// multiplier and no empty-board bonus.
//
// A won round advances the adventure at once (and, after its last round,
// unlocks its illustration at once too), then celebrates the goal and offers
// the next round. A lost round may offer one revive paid by a rewarded ad,
// else fills the board and offers a retry. Three items (Rotate, Swap,
// SuperShape) unlock by round id; each use takes one from the player's stock
// and one of five uses a round.
//
// Saving: only a live round (after startRound or a restore) is saved, at the
// base's save points, and the store is flushed with it; a round that has
// ended, or is replaced by a new start, has its file deleted at once.
//
// Lifetime: sequences are the screen's routines; the gem flights' timers are
// owned by the panel and their flyers (on the top-level root) are disposed
// at teardown; windows are kept with keepWindow and answer through
// callbacks tied to the screen's lifetime. Nothing fires after the screen
// is destroyed.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arch/Connection.h"
#include "data/Enums.h"
#include "data/records/RoundData.h"
#include "data/save/BoardState.h"
#include "play/PlayViewControllerBase.h"

namespace ui {
class Controller;
class Graph;
class List;
class Loader;
}  // namespace ui

namespace play {

class GemItem;
class GetItemByAdWindow;
class ItemButton;
class LevelCompleteWindow;
class LevelFailedWindow;
class LevelTargetIntroWindow;
class RoundGoalWindow;
class ScoreTargetBar;
class UnlockByAdWindow;

class JourneyPlayViewController : public PlayViewControllerBase {
public:
    static constexpr const char* kPanelPackage = "Main";
    static constexpr const char* kPanelComponent = "AdventurePlay";
    static constexpr const char* kGemListName = "goalGemList";
    static constexpr const char* kScoreBarName = "goalScoreBar";
    static constexpr const char* kGoalKindController = "goals";
    static constexpr const char* kItemModeController = "itemUse";
    static constexpr const char* kRotateButtonName = "rotateItem";
    static constexpr const char* kSwapButtonName = "swapItem";
    static constexpr const char* kSuperShapeButtonName = "superShapeItem";
    static constexpr const char* kScreenName = "AdventurePlayView";
    static constexpr const char* kScreenClass = "JourneyPlayViewController";
    static constexpr const char* kLossToastKey = "toast.no_room";
    static constexpr const char* kUsedUpToastKey = "toast.item_used_up";

    static constexpr float kBarTweenSec = 0.3f;
    static constexpr float kToastSec = 1.0f;
    static constexpr double kWinPauseSec = 0.3;
    static constexpr double kLossPauseSec = 1.3;
    static constexpr double kFailSoundPauseSec = 0.3;
    static constexpr double kGoalWindowSec = 1.5;
    static constexpr double kLineEffectDelaySec = 0.1;
    static constexpr double kScorePopupDelaySec = 0.5;
    // Gem flights start at most this far apart, and all within kGemSpreadSec.
    static constexpr float kGemStaggerSec = 0.1f;
    static constexpr float kGemSpreadSec = 3.0f;
    // Rounds above this id count for the player's skill.
    static constexpr int kSkillRoundFloor = 6;

    // --- Pure rules ---
    // The wait between two gem flights of one drop of `records` gems.
    static float gemFlightStagger(int records);

    // --- board::ITrayOwner and board::IBoardHost ---
    // The gems still needed, by kind; empty in a score round.
    std::optional<std::map<int, int>> GetRemainingGemGoals() override;
    // The HUD counter icon of that kind, in the panel's coordinates.
    std::optional<board::GemFlyTarget> getGemFlyTarget(int gemKind) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void OnSafeAreaStripSized(ui::Graph& strip) override;

    // --- The base's virtual steps ---
    GemItem* getGemTarget(int gemKind) override;
    // Books the SuperShape item.
    void onSuperShapePlaced() override;
    // Books a Rotate use, then the base's placement sequence.
    engine::Routine afterPlacement(std::shared_ptr<board::ShapePiece> piece) override;
    engine::Routine playScoreAnimation(engine::Vec2 position, ScoreData score,
                                       std::string colorUrl, std::vector<int> rows,
                                       std::vector<int> columns,
                                       std::vector<board::CollectFlyInfo> gemFlights) override;
    // The round-end sequence: win, revive offer or loss.
    engine::Routine roundOver(bool won) override;
    void saveGame() override;
    // The goal first (a win), then no piece fitting (a loss).
    bool isRoundOver(bool& won) override;
    void startRound() override;
    // The pause menu's restart: books the abandoned round as a loss first.
    void restartRound() override;
    // The goal's progress, 0-100.
    int getScore() override;
    void goHome() override;
    ScoreData scorePlacement(const std::vector<int>& rows, const std::vector<int>& columns,
                             const std::vector<board::CollectFlyInfo>& gemFlights,
                             const board::ShapePiece& piece) override;

    // --- Goals and HUD ---
    void BuildGemCounters();
    // Kind 0: every counter. Shows what is left; a pulse when asked.
    void RefreshGemCounters(int gemKind, bool pulse);
    void ConsumeGemGoal(int gemKind, int n);
    void ConsumeGemCounter(int gemKind, int n);
    bool AllGemGoalsMet() const;
    void AddScore(int n);
    engine::Routine LayoutGoalHud(std::weak_ptr<ui::Graph> strip);
    void RestoreOrShowIntro();
    void ShowRoundIntro();
    void OnShapeRotated(board::ShapePiece& piece);

    // --- The saved round ---
    data::BoardState BuildBoardState() const;
    bool loadGame();

    // --- Round end, revive and navigation ---
    void OfferRevive();
    engine::Routine OnReviveResult(bool granted);
    void revive();
    // The loss that stands (no revive offered, or one declined): booked,
    // the board filled, then the failed window.
    engine::Routine LoseRound(bool declined);
    void ShowRoundFailed();
    void OnRoundFailedClosed(bool retry);
    void RetryRound();
    void ShowRoundGoalWindow();
    void ShowRoundComplete(bool adventureFinished);
    void OnRoundCompleteClosed(bool next);
    // The round-end analytics (with its seconds) and the skill's loss.
    void bookLoss();
    void logRoundEnd(bool won);

    // --- Items ---
    void ApplyItemUnlocks();
    void OnItemButtonClicked(ItemButton& button);
    void OnShapeSwapRequested(board::ShapePiece& piece);
    void ConsumeRotate(const board::ShapePiece& piece);
    // Books one Swap; false when Swap was not armed.
    bool ConsumeSwap();
    void OfferItemByAd(ItemButton& button);

    // --- Fields ---
    // The round this screen plays, read when it starts.
    int activityId_ = 0;
    int roundId_ = 0;
    const data::RoundData* round_ = nullptr;
    // The round that follows a win (0 after the adventure's last).
    int nextRoundId_ = 0;
    // startRound or a restore has run: there is a round to save.
    bool roundLive_ = false;

    data::RoundKind goalKind = data::RoundKind::Score;
    int targetScore = 0;
    std::vector<data::GemGoal> gemGoals;
    // Gem kind -> count: still needed (the rules) and still shown (the HUD,
    // behind while icons fly). Entries in goal order: a vector keeps it.
    std::vector<std::pair<int, int>> gemGoalsLeft;
    std::vector<std::pair<int, int>> gemCountersLeft;

    ui::List* gemCounterList = nullptr;  // in the panel's tree
    ScoreTargetBar* scoreBar = nullptr;
    ui::Controller* goalKindController = nullptr;
    ItemButton* rotateButton = nullptr;
    ItemButton* swapButton = nullptr;
    ItemButton* superShapeButton = nullptr;
    ui::Controller* itemModeController = nullptr;

    std::shared_ptr<LevelTargetIntroWindow> introWindow;
    std::shared_ptr<RoundGoalWindow> goalWindow;
    std::shared_ptr<LevelCompleteWindow> completeWindow;
    std::shared_ptr<LevelFailedWindow> failedWindow;
    std::shared_ptr<UnlockByAdWindow> reviveWindow;
    std::shared_ptr<GetItemByAdWindow> itemByAdWindow;

    int gemFlightKeys_ = 0;

private:
    ItemButton* buttonOf(data::ItemKind kind) const;
    data::ItemKind kindOf(const ItemButton& button) const;
    // The item's armed look and tray mode off, the HUD back to idle.
    void disarm(ItemButton& button);
    // One use of an armed item: the button's and the player's stock, the
    // analytics, the HUD back to idle (the tray is the caller's).
    void bookUse(ItemButton& button);
    // The buttons show the player's stocks.
    void showStocks();
    void deleteSave();

    arch::Lifetime life_;  // last: the callbacks die first
};

}  // namespace play
