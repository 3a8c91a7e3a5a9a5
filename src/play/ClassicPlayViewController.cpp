/*
 * Runs an endless score game on top of the shared play base, from the first deal to the result
 * window. onStart picks a saved game, a new one or the guided one; each drop then goes through
 * scorePlacement, which changes the numbers at once, and playScoreAnimation, which shows them
 * later. When no piece fits, roundOver leads to one revive offer or to the results, whose windows
 * start the next round or leave. The combo counters, score and revive count are shared by all of
 * these, and buildBoardState and loadGame carry them between visits.
 */
#include "play/ClassicPlayViewController.h"

#include <algorithm>

#include "arch/EventBus.h"
#include "board/AudioManager.h"
#include "board/view/BoardView.h"
#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "data/progress/TaskEvents.h"
#include "data/save/SavedRounds.h"
#include "data/tables/BeginnerGuideTable.h"
#include "data/tables/RoundTable.h"
#include "engine/Log.h"
#include "play/AnimatedNumberLabel.h"
#include "play/ClassicGameOverWindow.h"
#include "play/ClassicScoreDisplay.h"
#include "play/ComboBadgeState.h"
#include "play/ComboStreakBadge.h"
#include "play/NewBestScoreWindow.h"
#include "play/ReviveCountdownWindow.h"
#include "services/AdPlacements.h"
#include "services/AnalyticsService.h"
#include "services/InterstitialAdController.h"
#include "services/RemoteConfigManager.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/Factory.h"
#include "ui/Graph.h"

namespace play {

namespace {

constexpr const char* kTag = "classic";

using services::RemoteConfigManager;

// The placement this screen's interstitials ask with.
constexpr const char* kInterstitialPlacement = services::placements::kInterstitialRestart;

// The guide's hand points at the middle of each step's target.
constexpr board::CellPos kGuideHandCells[] = {{4, 3}, {4, 4}};

}  // namespace

// --- Start and teardown ---

void ClassicPlayViewController::onCreate() {
    createPanel(kPanelPackage, kPanelComponent);
}

void ClassicPlayViewController::onStart() {
    services::AnalyticsService::LogScreenView(kScreenName, kScreenClass);
    PlayViewControllerBase::onStart();
    if (!Board || !Tray)
        return;  // logged by the base: the package is broken
    if (TestButton1)
        TestButton1->onClick(TestButton1->lifetime(),
                             [this] { startRoutine(Board->FlashBoard()); });
    if (TestButton2)
        TestButton2->onClick(TestButton2->lifetime(), [this] { startRoutine(roundOver(false)); });
    ScoreDisplay = uiRoot->find<ClassicScoreDisplay>(kScoreDisplayName);
    ComboBadge = uiRoot->find<ComboStreakBadge>(kComboBadgeName);
    BestScoreLabel = uiRoot->find<AnimatedNumberLabel>(kBestScoreName);
    // A missing HUD part is only logged and the game goes on without it: the refresh methods and
    // setScore test these pointers before use.
    if (!ScoreDisplay || !ComboBadge || !BestScoreLabel)
        engine::logError(kTag, "the Classic panel lacks a part of its HUD");
    if (GameModel->guideCompleted.get() != 0) {
        resumeOrStart();
    } else {
        // A guided game starts without looking for a save, and the pause button stays hidden until
        // completeGuide shows it again.
        if (PauseButton)
            PauseButton->setVisible(false);
        startRound();
    }
}

void ClassicPlayViewController::onDestroy() {
    // Reset first, so that no window answer can reach this screen while the rest of it is torn
    // down.
    life_.reset();
    // Counted before the teardown's save point, so the flush takes it along.
    if (GameModel && RoundStartTime > 0) {
        // This visit's seconds are added to the stored ones, and showResults adds the two parts
        // again for a game finished in a later visit. The test for a positive start time matters:
        // with 0 the whole clock reading would be added.
        auto& played = GameModel->classicGameSeconds;
        played.set(played.get() + static_cast<int>(nowSeconds() - RoundStartTime));
    }
    PlayViewControllerBase::onDestroy();
}

// LayoutScoreHud outlives this call, so it gets a weak pointer instead of the reference, which
// could dangle after the frame it waits.
void ClassicPlayViewController::OnSafeAreaStripSized(ui::Graph& strip) {
    startRoutine(
        LayoutScoreHud(std::static_pointer_cast<ui::Graph>(strip.shared_from_this())));
}

// Puts the middle of the HUD at 60% of the gap between strip and board. With the strip ending at
// 100, the board starting at 300 and a HUD 40 high, y is 100 + 120 - 20 = 200, so its middle lies
// at 220. The objects are looked up after the wait, and one that is gone ends the routine.
engine::Routine ClassicPlayViewController::LayoutScoreHud(std::weak_ptr<ui::Graph> strip) {
    co_await engine::nextFrame();
    auto s = strip.lock();
    ui::Object* hud = uiRoot ? uiRoot->find(kScoreHudName) : nullptr;
    if (!s || !hud || !BoardPanel)
        co_return;
    const float bottom = s->y() + s->height();
    const float boardTop = BoardPanel->localToOther({0, 0}, *uiRoot).y;
    hud->setY(bottom + (boardTop - bottom) * 0.6f - 0.5f * hud->height());
}

// --- A new game ---

void ClassicPlayViewController::resumeOrStart() {
    if (!loadGame()) {
        startRound();
        return;
    }
    startRoutine(Board->FillThenSweep());
    // A resumed game was counted when it first started, so the count is compared here without
    // being raised.
    if (GameModel->classicGamesStarted.get() >=
        remoteInt(RemoteConfigManager::KInterstitialClassicRounds))
        tryInterstitial(kInterstitialPlacement);
    // A game saved with no piece that fits is over as soon as it is back.
    if (noShapeFits())
        startRoutine(roundOver(false));
}

// Order matters here: the base's round start comes first, the best is noted before any scoring,
// and the score is 0 before the deal, because DealShapes is given the score and would otherwise
// get the last game's.
void ClassicPlayViewController::startRound() {
    PlayViewControllerBase::startRound();
    // The game it replaces is gone: a kill from here on never brings it back.
    deleteSave();
    ReviveTimes = 0;
    // The mark this game has to beat. setScore moves bestScore during play, so the results compare
    // against this copy.
    BestAtStart = GameModel->bestScore.get();
    RecordCelebrated = false;
    RoundStartTime = nowSeconds();
    GameModel->classicGameSeconds.set(0);
    GameModel->classicGamesStarted.set(GameModel->classicGamesStarted.get() + 1);
    refreshBestLabel();
    setScore(0);
    refreshScoreDisplay(false);
    if (GameModel->guideCompleted.get() != 0) {
        // An id of 0 or less means there is no layout to load, and the board stays as the base's
        // round start left it.
        if (const int id = data::RoundTable::Instance().RandomClassicRoundId(); id > 0)
            Board->LoadRoundLayout(id);
        Tray->DealShapes(false, score_, 3);
        startRoutine(Board->FillThenSweep());
    } else {
        startRoutine(RunGuideStep(BeginnerGuideStep));
    }
    refreshComboBadge();
    refreshStreakFlame(false);
    arch::bus().send(data::PlayClassicTaskEvent(1));
    // One flush at the end stores the raised game count together with the removal of the old save.
    flushStore();
}

// --- Scoring ---

ScoreData ClassicPlayViewController::scorePlacement(
    const std::vector<int>& rows, const std::vector<int>& columns,
    const std::vector<board::CollectFlyInfo>& /*gemFlights*/, const board::ShapePiece& piece) {
    const int lines = static_cast<int>(rows.size() + columns.size());
    // The combo is counted before the score, so a clear that extends the streak is already paid at
    // the new multiplier.
    countCombo(lines);
    if (lines > 0 && ComboNum > 0)
        arch::bus().send(data::ClassicCombosTaskEvent(ComboNum));
    const bool guided = GameModel->guideCompleted.get() == 0;
    // Guided clears are paid at the plain rate, and no streak carries from one guide step to the
    // next.
    if (guided)
        ComboNum = 0;
    ScoreData s;
    // The bonus is a flat 300 that the combo does not multiply. The guided game is left out.
    if (Board->IsEmpty() && !guided) {
        s.ClearScreenScore = kClearScreenBonus;
        arch::bus().send(data::ClearScreenTaskEvent(1));
    }
    // A piece of 4 cells gives 8 points. With ComboNum at 2 the clear part is 2 *
    // clearScore(lines) * 3, so a streak of 0 still pays the clear once.
    s.ShapeScore = 2 * piece.cellCount();
    s.ClearScore = 2 * clearScore(lines) * (ComboNum + 1);
    s.ComboNum = ComboNum;
    s.NewHighScore = setScore(score_ + s.ShapeScore + s.ClearScore + s.ClearScreenScore);
    return s;
}

// Raises the bests at once, but returns true at most once a game. With a best of 400 at the start,
// 500 becomes the new best and returns false, since it is not over 1000; 1010 returns true; 1060
// raises the best again and returns false. An equal score is no record.
bool ClassicPlayViewController::setScore(int value) {
    data::GameModel& m = *GameModel;
    score_ = value;
    arch::bus().send(data::ClassicScoreTaskEvent(score_));
    for (auto* best : {&m.bestScoreToday, &m.bestScoreThisWeek, &m.bestScoreThisMonth})
        if (score_ > best->get())
            best->set(score_);
    if (score_ <= m.bestScore.get())
        return false;
    m.bestScore.set(score_);
    if (BestScoreLabel)
        BestScoreLabel->showValue(score_, true);
    arch::bus().send(data::ClassicNewRecordTaskEvent(score_));
    if (score_ > kRecordFloor && BestAtStart < score_ && !RecordCelebrated &&
        m.gamesStarted.get() >= 1) {
        RecordCelebrated = true;
        return true;
    }
    return false;
}

void ClassicPlayViewController::refreshScoreDisplay(bool animate) {
    if (ScoreDisplay)
        ScoreDisplay->showScore(score_, animate);
}

// The burst is wanted only after a drop that cleared lines; a new or restored game sets the flame
// quietly.
void ClassicPlayViewController::refreshStreakFlame(bool burst) {
    if (ScoreDisplay)
        ScoreDisplay->setStreak(ComboNum, burst);
}

void ClassicPlayViewController::refreshComboBadge() {
    if (!ComboBadge)
        return;
    ComboBadge->setStreakCount(ComboNum);
    ComboBadge->setState(comboBadgeStateFor(ComboNum, EliminateTimes, NonEliminateTimes));
}

void ClassicPlayViewController::refreshBestLabel() {
    if (BestScoreLabel)
        BestScoreLabel->showValue(GameModel->bestScore.get(), false);
}

// This mode cannot be won: it ends when no piece in the tray fits, so won is false in every case.
bool ClassicPlayViewController::isRoundOver(bool& won) {
    won = false;
    return noShapeFits();
}

// --- The sequences of a placement ---

engine::Routine ClassicPlayViewController::playScoreAnimation(
    engine::Vec2 position, ScoreData score, std::string colorUrl, std::vector<int> rows,
    std::vector<int> columns, std::vector<board::CollectFlyInfo> /*gemFlights*/) {
    const int lines = static_cast<int>(rows.size() + columns.size());
    // Read before the first wait, because the next drop may change the board while this routine is
    // suspended.
    const bool emptied = Board->IsEmpty();
    refreshComboBadge();
    refreshStreakFlame(lines > 0);
    if (!emptied)
        showPraiseEffect(lines);
    // Without a clear there is nothing to wait for, so input returns and the score is refreshed at
    // once.
    if (lines == 0) {
        InputEnabled = true;
        refreshScoreDisplay(true);
        co_return;
    }
    const engine::Color color = colorOf(colorUrl);
    const int total = score.total();
    if (auto* a = audio())
        a->PlayCombo(score.ComboNum);
    if (score.ComboNum > 0)
        shakeScreen();
    BoardPanel->PlayLineClearEffects(color, rows, columns);

    if (GameModel->guideCompleted.get() != 0) {
        if (ComboNum >= 1)
            showComboPopup(position, ComboNum);
        // The next drop may start while the popups play.
        InputEnabled = true;
        // An emptied board waits 0.6 s, a combo 1.1 s and a plain clear 0.1 s. The refresh after
        // the popups shows the current score_, which may already hold the points of a drop made
        // meanwhile.
        co_await engine::waitSeconds(emptied ? 0.6 : ComboNum >= 1 ? 1.1 : 0.1);
        co_await showClearPopups(position, lines, total, emptied);
        refreshScoreDisplay(true);
        if (score.NewHighScore) {
            co_await engine::waitSeconds(0.5);
            showNewRecordBanner();
        }
        co_return;
    }

    // The guided game: no score refresh until the guide is done.
    co_await engine::waitSeconds(0.5);
    showScorePopup(position, total, {0, -35});
    // From step 1, the first clear moves to 2 and lays that step out; the second moves to 3, lays
    // it out and then completes the guide, without a third clear. Drops that clear nothing
    // returned earlier and leave the step as it is.
    ++BeginnerGuideStep;
    if (BeginnerGuideStep <= 3) {
        co_await engine::waitSeconds(0.7);
        co_await RunGuideStep(BeginnerGuideStep);
    }
    // RunGuideStep completes the guide itself when a step is missing. The second test keeps that
    // case from being completed again and logged as a finished tutorial.
    if (BeginnerGuideStep == 3 && GameModel->guideCompleted.get() == 0) {
        completeGuide();
        services::AnalyticsService::LogTutorialComplete();
    }
    InputEnabled = true;
}

// Lays out the pieces and board of one step, then points the hand at its target. The callers' step
// runs from 1; kGuideHandCells is indexed with step - 1.
engine::Routine ClassicPlayViewController::RunGuideStep(int step) {
    const data::BeginnerGuideData* row = data::BeginnerGuideTable::Instance().GetById(step);
    if (!row) {
        // The guide cannot go on without its step: the game goes on as an
        // ordinary one.
        engine::logError(kTag, "no beginner guide step ", step, ": the guide ends here");
        completeGuide();
        // Pieces still in the tray are kept; only an empty tray is dealt a full set, so the player
        // has something to drop.
        if (Tray->pieces().empty())
            Tray->DealShapes(false, getScore(), 3);
        co_return;
    }
    Tray->SetScriptedShapes(row->shapes);
    Tray->DealShapes(false, getScore(), 1);
    Board->LoadGuideLayout(step);
    if (step == 1) {
        co_await engine::waitSeconds(0.5);
        if (auto* a = audio())
            a->PlayIntroStart();
        co_await Board->FadeOutOverlayRows(0.3f);
    }
    co_await engine::waitSeconds(0.5);
    // Only steps 1 and 2 have a hand cell. Step 3 shows no hand, and without this test it would
    // read past the two-entry array.
    if (step == 1 || step == 2) {
        const board::CellPos cell = kGuideHandCells[step - 1];
        const board::Vec3f target = boardToRoot(Board->GetCell(cell.x, cell.y)->GetPosition());
        showGuideHand({target.x, target.y}, {0, -100}, {1, 1});
    }
}

void ClassicPlayViewController::completeGuide() {
    GameModel->guideCompleted.set(1);
    flushStore();
    if (PauseButton)
        PauseButton->setVisible(true);
}

// --- Game over, revive and results ---

engine::Routine ClassicPlayViewController::roundOver(bool /*won*/) {
    InputEnabled = false;
    // Set before the save is deleted and before any wait, so a save point during the toast or the
    // windows passes the game to SavedRounds as ended.
    RoundEnded = true;
    engine::logInfo(kTag, "game over at ", score_);
    // A game that is over never comes back, not even after a kill.
    deleteSave();
    if (auto* a = audio())
        a->PlayFail();
    Tray->SetAllGreyed(true);
    shell::UIHelper::ShowTranslatedToast(kGameOverToastKey, kToastSec);
    co_await engine::waitSeconds(kReviveOfferDelaySec);
    // The counter is raised by a revive, so the second end of the same game goes straight to the
    // fill and the results.
    if (ReviveTimes == 0 && GameModel->classicGamesStarted.get() >=
                                remoteInt(RemoteConfigManager::KClassicReviveRounds)) {
        showReviveOffer();
        co_return;
    }
    if (auto* a = audio())
        a->PlayFillBoard();
    co_await Board->FillFromBottom();
    showResults();
}

void ClassicPlayViewController::showReviveOffer() {
    if (!ReviveWindow) {
        ReviveWindow = keepWindow(ui::make<ReviveCountdownWindow>());
        // Set once, when the window is made, since the window is reused for later games. Binding
        // to life_ cuts the answer off when the screen goes.
        ReviveWindow->onClosed.set(
            life_, [this](bool revived) { startRoutine(OnReviveResult(revived)); });
    }
    ReviveWindow->showOffer(isShareMode());
}

// A refusal takes the same ending as a game that got no offer: fill the board, then the results.
engine::Routine ClassicPlayViewController::OnReviveResult(bool revived) {
    if (revived) {
        revive();
        countRewardUse(isShareMode(), 1);
        co_return;
    }
    if (auto* a = audio())
        a->PlayFillBoard();
    co_await Board->FillFromBottom();
    showResults();
}

void ClassicPlayViewController::revive() {
    // Holds the limit of one revive a game, even if a second positive answer arrives.
    if (ReviveTimes > 0)
        return;
    services::AnalyticsService::LogRevive(data::PlayMode::Classic,
                                          GameModel->currentRoundId.get(), getScore());
    Tray->RaiseHelperThreshold();
    Tray->DealShapes(true, score_, 3);
    InputEnabled = true;
    // With the flag down, save points keep the game again; its save was deleted when it ended.
    RoundEnded = false;
    // Raised before the fit test below: if the new pieces find no room either, roundOver must
    // already see the revive as used and not offer another.
    ++ReviveTimes;
    if (auto* a = audio())
        a->PlayRevive();
    // Small pieces may still find no room: then the game ends after all.
    if (noShapeFits())
        startRoutine(roundOver(false));
    else
        greyOutUnplaceable();
}

void ClassicPlayViewController::showResults() {
    data::GameModel& m = *GameModel;
    // 120 s stored by earlier visits and 45 s since this one began give 165 s. The stored part is
    // then set to 0 so that it is not counted twice.
    const std::int64_t duration = m.classicGameSeconds.get() + (nowSeconds() - RoundStartTime);
    m.classicGameSeconds.set(0);
    services::AnalyticsService::LogClassicScore(score_, m.currentRoundId.get(), ReviveTimes,
                                                duration);
    if (m.gamesStarted.get() == 1)
        services::AnalyticsService::LogFirstClassicGameEnd(score_, ReviveTimes, duration);
    bool interstitialTried = false;
    if (m.classicGamesStarted.get() >= remoteInt(RemoteConfigManager::KInterstitialClassicRounds)) {
        tryInterstitial(kInterstitialPlacement);
        interstitialTried = true;
    }
    // Compares the bests, not score_, with the mark from the start: only a strictly higher best
    // opens the new-best window.
    if (BestAtStart < m.bestScore.get())
        showNewBestWindow(interstitialTried);
    else
        showGameOverWindow();
    arch::bus().send(data::CompleteClassicTaskEvent(1));
}

void ClassicPlayViewController::showNewBestWindow(bool interstitialTried) {
    if (!NewBestWindow) {
        NewBestWindow = keepWindow(ui::make<NewBestScoreWindow>());
        NewBestWindow->onClosed.set(life_, [this](bool continued) {
            if (continued)
                startRound();
            else
                goHome();
        });
    }
    NewBestWindow->show(BestAtStart, GameModel->bestScore.get(), interstitialTried);
}

void ClassicPlayViewController::showGameOverWindow() {
    if (!GameOverWindow) {
        GameOverWindow = keepWindow(ui::make<ClassicGameOverWindow>());
        GameOverWindow->onHome.set(life_, [this] { goHome(); });
        GameOverWindow->onRestart.set(life_, [this] { restartRound(); });
    }
    GameOverWindow->show(score_);
}

// --- The saved game ---

void ClassicPlayViewController::saveGame() {
    if (!Board || !Tray)
        return;
    const bool guideDone = GameModel->guideCompleted.get() == 1;
    // SavedRounds gets the guide and round-end flags with a builder for the state. The flush has
    // to follow, so that the store is written with the result of this call.
    data::SavedRounds::Save(data::PlayMode::Classic, guideDone, RoundEnded,
                            [this] { return buildBoardState(); });
    flushStore();
    if (guideDone) {
        if (RoundEnded)
            engine::logInfo(kTag, "save point: the game is over, no save kept");
        else
            engine::logInfo(kTag, "save point: saved the game at ", score_);
    }
}

void ClassicPlayViewController::deleteSave() {
    if (data::SavedRounds::Delete(data::PlayMode::Classic))
        engine::logInfo(kTag, "the saved game is gone with its game");
}

// The counterpart of loadGame: a value added here has to be read back there. The tray's part is
// restored from the whole state, and shapeIds stays empty when the tray has no scripted list.
data::BoardState ClassicPlayViewController::buildBoardState() const {
    data::BoardState s;
    s.playMode = static_cast<int>(data::PlayMode::Classic);
    s.score = score_;
    s.tiles = Board->SaveTiles();
    s.comboNum = ComboNum;
    s.nonEliminateTimes = NonEliminateTimes;
    s.eliminateTimes = EliminateTimes;
    s.reviveTimes = ReviveTimes;
    if (Tray->scriptedIds())
        s.shapeIds = *Tray->scriptedIds();
    s.shapeArrayIndex = Tray->scriptedIndex();
    s.shapeStates = Tray->SaveShapeStates();
    s.spawnCount = Tray->dealtCount();
    s.shareTimes = ShareTimes;
    s.showNewHighScore = RecordCelebrated;
    return s;
}

bool ClassicPlayViewController::loadGame() {
    std::optional<data::BoardState> saved = data::SavedRounds::Read(data::PlayMode::Classic);
    // Nothing has been touched yet at this point, so the caller can start a fresh round on a false
    // result.
    if (!saved) {
        engine::logInfo(kTag, "no saved game to restore");
        return false;
    }
    const data::BoardState& s = *saved;
    RoundEnded = false;
    refreshBestLabel();
    // The reset comes before the saved counters are written, so it cannot wipe them.
    resetRoundState();
    setScore(s.score);
    refreshScoreDisplay(false);
    Board->RestoreTiles(s.tiles);
    ComboNum = s.comboNum;
    NonEliminateTimes = s.nonEliminateTimes;
    EliminateTimes = s.eliminateTimes;
    refreshStreakFlame(false);
    refreshComboBadge();
    ReviveTimes = s.reviveTimes;
    BestAtStart = GameModel->bestScore.get();
    // Written after setScore above, which may set this flag itself; the saved value has the last
    // word on whether the celebration is used up.
    RecordCelebrated = s.showNewHighScore;
    RoundStartTime = nowSeconds();
    Tray->RestoreFromBoardState(s);
    // Needs both the restored tiles and the restored pieces, so it follows the tray.
    greyOutUnplaceable();
    ShareTimes = s.shareTimes;
    engine::logInfo(kTag, "restored the saved game at ", s.score);
    return true;
}

}  // namespace play
