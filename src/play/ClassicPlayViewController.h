#pragma once
// ClassicPlayViewController: the screen of the Classic mode, one endless game
// for the best score. Package: ui://Main/ClassicPlay.
//
// Adds to the play base the Classic score with its combo counters, the day,
// week, month and all-time bests with the once-a-game new-record
// celebration, the HUD (score with its streak flame, combo badge, best
// score), one revive a game bought by a rewarded ad, the result windows, the
// unfinished game's save and restore, and, on the very first run, the
// three-step beginner guide.
//
// The unfinished game is saved at the save points once the guide is done,
// and the store is flushed with it, so a game killed in between comes back
// as it was saved; a game that is over, or abandoned by a new one, is
// deleted at once and never comes back.
//
// Lifetime: its sequences are the screen's routines; its windows are kept
// with keepWindow and their answers hold the screen weakly; nothing fires
// after the screen is destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/save/BoardState.h"
#include "play/PlayViewControllerBase.h"
#include "arch/Connection.h"

namespace ui {
class Graph;
class Object;
}  // namespace ui

namespace play {

class AnimatedNumberLabel;
class ClassicGameOverWindow;
class ClassicScoreDisplay;
class ComboStreakBadge;
class NewBestScoreWindow;
class ReviveCountdownWindow;

class ClassicPlayViewController : public PlayViewControllerBase {
public:
    static constexpr const char* kPanelPackage = "Main";
    static constexpr const char* kPanelComponent = "ClassicPlay";
    static constexpr const char* kScoreHudName = "scoreHudBox";
    static constexpr const char* kScoreDisplayName = "scoreHudBox/scoreDisplay";
    static constexpr const char* kComboBadgeName = "scoreHudBox/comboBadge";
    static constexpr const char* kBestScoreName = "scoreHudBox/bestScore";
    static constexpr const char* kScreenName = "ClassicPlayView";
    static constexpr const char* kScreenClass = "ClassicPlayViewController";
    static constexpr const char* kGameOverToastKey = "toast.game_over";
    // The celebration needs more than this many points.
    static constexpr int kRecordFloor = 1000;
    static constexpr int kClearScreenBonus = 300;
    static constexpr float kToastSec = 1.0f;
    static constexpr float kReviveOfferDelaySec = 1.3f;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void OnSafeAreaStripSized(ui::Graph& strip) override;

    // --- The base's virtual steps ---
    engine::Routine playScoreAnimation(engine::Vec2 position, ScoreData score,
                                       std::string colorUrl, std::vector<int> rows,
                                       std::vector<int> columns,
                                       std::vector<board::CollectFlyInfo> gemFlights) override;
    // The game-over sequence.
    engine::Routine roundOver(bool won) override;
    void saveGame() override;
    bool isRoundOver(bool& won) override;
    void startRound() override;
    ScoreData scorePlacement(const std::vector<int>& rows, const std::vector<int>& columns,
                             const std::vector<board::CollectFlyInfo>& gemFlights,
                             const board::ShapePiece& piece) override;

    // --- The Classic game ---
    // Sets the score, keeps the bests and sends the score events; true when
    // this call grants the game's one new-record celebration.
    bool setScore(int value);
    void refreshScoreDisplay(bool animate);
    void refreshStreakFlame(bool burst);
    void refreshComboBadge();
    void refreshBestLabel();
    // Restores the saved game, or starts a new one.
    void resumeOrStart();
    bool loadGame();
    data::BoardState buildBoardState() const;
    void showReviveOffer();
    void revive();
    void showResults();
    void showNewBestWindow(bool interstitialTried);
    void showGameOverWindow();

    // --- Sequences ---
    // Places the score HUD between the top strip and the board.
    engine::Routine LayoutScoreHud(std::weak_ptr<ui::Graph> strip);
    engine::Routine OnReviveResult(bool revived);
    // Sets up one step of the beginner guide.
    engine::Routine RunGuideStep(int step);

    // --- Fields ---
    std::shared_ptr<NewBestScoreWindow> NewBestWindow;
    std::shared_ptr<ClassicGameOverWindow> GameOverWindow;
    std::shared_ptr<ReviveCountdownWindow> ReviveWindow;
    int BestAtStart = 0;
    bool RecordCelebrated = false;
    ClassicScoreDisplay* ScoreDisplay = nullptr;  // in the panel's tree
    ComboStreakBadge* ComboBadge = nullptr;
    AnimatedNumberLabel* BestScoreLabel = nullptr;

private:
    // The guide is done for good: stored at once, the pause button shown.
    void completeGuide();
    void deleteSave();

    arch::Lifetime life_;  // last: the windows' answers die first
};

}  // namespace play
