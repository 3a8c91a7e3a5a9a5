/*
 * Plays the current challenge day's open rounds of one kind in sequence. onStart binds the HUD and
 * calls startRound, which sets up goal, board and tray. Each drop then uses a move and scores into
 * GoalProgress or gemsCollected, and isRoundOver compares that counter with its goal.
 * ChallengeRoundEndRoutine goes on to the next round, home, or to the retry dialog, whose answer
 * leads back to startRound or home. The sequences share roundSerial_, which startRound raises, so
 * one that was waiting can tell that its round was replaced.
 */
#include "play/ChallengePlayViewController.h"

#include <algorithm>

#include "board/AudioManager.h"
#include "board/PuzzleSolver.h"
#include "board/view/BoardView.h"
#include "data/GameModel.h"
#include "data/MessageFormat.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "data/progress/DailyChallengeModel.h"
#include "data/tables/RoundTable.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "play/ChallengeProgressBar.h"
#include "play/ChallengeProgressDialog.h"
#include "play/CounterButton.h"
#include "play/RoundStepIndicator.h"
#include "services/AdPlacements.h"
#include "services/AnalyticsService.h"
#include "services/InterstitialAdController.h"
#include "services/RemoteConfigManager.h"
#include "shell/RewardedOffer.h"
#include "shell/SceneNames.h"
#include "shell/UIHelper.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Label.h"
#include "ui/Root.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"
#include "ui/Transition.h"
#include "ui/art/PictureAddress.h"

namespace play {

namespace {

constexpr const char* kTag = "challenge";

using data::RoundKind;
using services::RemoteConfigManager;

// The placement this screen's interstitials ask with.
constexpr const char* kInterstitialPlacement = services::placements::kInterstitialBackHome;

// Relies on the kinds being consecutive enum values in the order of the controller's pages;
// DailyClear gives page 0.
int kindIndex(RoundKind kind) {
    return static_cast<int>(kind) - static_cast<int>(RoundKind::DailyClear);
}

}  // namespace

// --- Start and teardown ---

void ChallengePlayViewController::onCreate() {
    createPanel(kPanelPackage, kPanelComponent);
}

void ChallengePlayViewController::onStart() {
    data::TileDropGame& game = data::TileDropGame::Instance();
    services::AnalyticsService::LogScreenView(kScreenName, kScreenClass);
    services::AnalyticsService::LogChallengeOpened(game.gameModel().currentRoundId.get());
    // The base start comes before the check below, because it is the one that reports a missing
    // Board or Tray.
    PlayViewControllerBase::onStart();
    if (!Board || !Tray)
        return;  // logged by the base: the package is broken
    if (TestButton1)
        TestButton1->onClick(TestButton1->lifetime(), [this] { WinRoundForTest(); });
    challengeModel = &game.get<data::DailyChallengeModel>();
    // The lookups run in order and a missing child ends them, so the pointers after it stay null.
    // The start then stops before any round runs.
    const bool found = shell::findChildren([this] {
        kindController = &uiRoot->requireController(kKindController);
        stepIndicator = uiRoot->child<RoundStepIndicator>(kStepIndicatorName);
        scoreBar = uiRoot->child<ChallengeProgressBar>(kScoreBarName);
        clearLabel = uiRoot->child<ui::Label>(kClearLabelName);
        collectLabel = uiRoot->child<ui::Label>(kCollectLabelName);
        // The result is not used: the lookup makes a missing icon fail the start.
        collectLabel->child<ui::Object>(kCollectIconName);
        hintButton = uiRoot->child<CounterButton>(kHintButtonName);
        movesText = uiRoot->child<ui::TextField>(kMovesTextName);
    });
    if (!found)
        return;
    // Read once, so the kind holds for every round this screen plays, while the day itself is read
    // again at each use.
    roundKind = challengeModel->currentRoundKind;
    kindController->setSelectedIndex(kindIndex(roundKind));
    setHudTexts();
    hintButton->onClick(life_, [this] { useHint(); });
    hintButton->SetCount(challengeModel->hintCount.get());
    // Comes last, since it uses the HUD pointers without checking most of them, and needs
    // roundKind to choose the goal.
    startRound();
}

// These texts are optional: each is looked up with find, and one that is absent is passed over
// while the others are still set.
void ChallengePlayViewController::setHudTexts() {
    const char* kindMessage = roundKind == RoundKind::DailyCollect ? "challenge_kind_collect"
                              : roundKind == RoundKind::DailyScore ? "challenge_kind_score"
                                                                   : "challenge_kind_clear";
    if (auto* title = uiRoot->find<ui::TextField>(kKindTitleName))
        title->setText(shell::message(kindMessage));
    if (auto* caption = uiRoot->find<ui::TextField>(kMovesCaptionName))
        caption->setText(shell::message("challenge_moves"));
    if (auto* won = uiRoot->find<ui::TextField>(kWonTextName))
        won->setText(shell::message("challenge_round_won"));
}

void ChallengePlayViewController::onDestroy() {
    // Reset ahead of the base's teardown, so a button click or the dialog's answer no longer
    // reaches the screen while it is being taken apart.
    life_.reset();
    PlayViewControllerBase::onDestroy();
}

// Also null before onStart has set the model, so callers check the result each time.
data::DailyChallengeInfo* ChallengePlayViewController::day() const {
    return challengeModel ? challengeModel->currentChallenge() : nullptr;
}

// --- A round ---

void ChallengePlayViewController::startRound() {
    PlayViewControllerBase::startRound();
    // Raised even if the round turns out to be unplayable, so an end sequence still waiting stops
    // at its next comparison.
    ++roundSerial_;
    data::DailyChallengeInfo* info = day();
    if (!info) {
        leaveBadRound("no challenge day is current");
        return;
    }
    GoalProgress = 0;
    stepIndicator->SetStep(info->CompletedCount(roundKind));
    roundId = info->NextRound(roundKind);
    if (roundId == 0) {
        leaveBadRound("no round of this kind is left");
        return;
    }
    const data::RoundData* data = data::RoundTable::Instance().GetById(roundId);
    if (!data) {
        leaveBadRound("the round is not in the round table");
        return;
    }
    // Counted before the round can be lost: every loss has at least one.
    info->AddAttempts(roundKind, roundId, 1);
    challengeModel->SaveChallenges();
    engine::logInfo(kTag, "challenge ", info->challengeId, " round ", roundId);
    // A mismatch is only logged: from here on roundKind, not the table's cond, selects the goal
    // and the scoring.
    if (data->cond != static_cast<int>(roundKind))
        engine::logWarn(kTag, "round ", roundId, " is of kind ", data->cond,
                        "; played as kind ", static_cast<int>(roundKind));
    MovesLeft = data->GetMoveLimit();
    RefreshMovesText();
    switch (roundKind) {
        case RoundKind::DailyScore:
            goalTarget = data->score;
            // The bar outlives a round, so it runs back to 0 from wherever the last round left it.
            scoreBar->tweenValue(0, kBarTweenSec);
            scoreBar->setTarget(goalTarget);
            break;
        case RoundKind::DailyCollect:
            gemGoals = data->GetGemGoals();
            gemsCollected = 0;
            // Without gem goals the icon stays as it is and GetCollectGoal gives 0, which
            // isRoundOver takes as met.
            if (!gemGoals.empty())
                collectLabel->setIcon(ui::art::gemIconAddress(gemGoals.front().gemKind));
            RefreshCollectText();
            break;
        default:
            goalTarget = data->score;
            RefreshClearText();
            break;
    }
    Board->LoadRoundLayout(roundId);
    Tray->SetScriptedShapes(data->shapes);
    // The script is handed to the tray before the deal. The counter behind getScore was reset
    // above, so the deal goes by the new round's progress and not by the last one's.
    Tray->DealShapes(false, getScore(), 3);
    RoundStartTime = data::TimeUtil::NowMs() / 1000;
    startRoutine(Board->FillThenSweep());
}

// Ends the round and blocks input before going home, so that useHint, for one, does not act on a
// round that was never fully set up.
void ChallengePlayViewController::leaveBadRound(const char* why) {
    engine::logWarn(kTag, why, "; back home");
    RoundEnded = true;
    InputEnabled = false;
    goHome();
}

void ChallengePlayViewController::goHome() {
    // Set before the scene is loaded, so the value is in place when the home scene starts.
    GameModel->homeTab.set(2);
    if (RemoteConfigManager::GetConfigInt(RemoteConfigManager::KShowBackHomeAd) == 1)
        tryInterstitial(kInterstitialPlacement);
    if (engine::hasApp())
        app().loadScene(shell::scenes::kHome);
}

// Takes the same path as a real win: the round is completed, saved and earns its point.
void ChallengePlayViewController::WinRoundForTest() {
    startRoutine(roundOver(true));
}

// --- Scoring ---

engine::Routine ChallengePlayViewController::afterPlacement(
    std::shared_ptr<board::ShapePiece> piece) {
    // Taken off before the base's sequence runs, so the end check already counts this drop. The
    // count stops at 0.
    if (MovesLeft > 0)
        --MovesLeft;
    RefreshMovesText();
    co_await PlayViewControllerBase::afterPlacement(std::move(piece));
}

ScoreData ChallengePlayViewController::scorePlacement(
    const std::vector<int>& rows, const std::vector<int>& columns,
    const std::vector<board::CollectFlyInfo>& gemFlights, const board::ShapePiece& piece) {
    const int r = static_cast<int>(rows.size());
    const int c = static_cast<int>(columns.size());
    const int lines = r + c;
    // Must precede the reading of ComboNum below, so that the returned score carries the combo
    // with this drop included.
    countCombo(lines);
    int n = 0;
    switch (roundKind) {
        case RoundKind::DailyClear:
            // Tiles cleared: a crossing row and column share one.
            n = 8 * lines - (r >= 1 && c >= 1 ? std::max(r, c) : 0);
            break;
        case RoundKind::DailyCollect:
            // The count is capped at the goal: at 9 of 10, a drop that frees 3 gems gives 10. n
            // stays 0, as gems are this kind's only measure.
            if (!gemFlights.empty())
                gemsCollected = std::min(gemsCollected + static_cast<int>(gemFlights.size()),
                                         GetCollectGoal());
            break;
        case RoundKind::DailyScore:
            n = clearScore(lines);
            break;
        default:
            break;
    }
    ScoreData s;
    s.ShapeScore = roundKind == RoundKind::DailyScore ? piece.cellCount() : 0;
    s.ClearScore = n;
    s.ComboNum = ComboNum;
    AddScore(n);
    return s;
}

// A collect round changes score_ alone here, since its progress is gemsCollected. For the other
// kinds progress is capped at the target: 95 of 100 plus 16 gives 100, while score_ takes the full
// 16.
void ChallengePlayViewController::AddScore(int n) {
    score_ += n;
    if (roundKind == RoundKind::DailyClear) {
        GoalProgress = std::min(GoalProgress + n, goalTarget);
        RefreshClearText();
    } else if (roundKind == RoundKind::DailyScore) {
        GoalProgress = std::min(GoalProgress + n, goalTarget);
        scoreBar->tweenValue(GoalProgress, kBarTweenSec);
    }
}

int ChallengePlayViewController::GetCollectGoal() const {
    return gemGoals.empty() ? 0 : gemGoals.front().count;
}

// Uses the same counter and goal that isRoundOver compares, so dealing and winning follow one
// measure.
int ChallengePlayViewController::getScore() {
    switch (roundKind) {
        case RoundKind::DailyClear:
        case RoundKind::DailyScore:
            return goalPercent(GoalProgress, goalTarget);
        case RoundKind::DailyCollect:
            return goalPercent(gemsCollected, GetCollectGoal());
        default:
            return 0;
    }
}

bool ChallengePlayViewController::isRoundOver(bool& won) {
    won = false;
    // An emptied board wins a clear round even short of its target, say at 40 of 64. A score round
    // needs its points and a collect round looks at its gems alone.
    const bool goalMet = roundKind == RoundKind::DailyCollect
                             ? gemsCollected >= GetCollectGoal()
                             : GoalProgress >= goalTarget ||
                                   (roundKind == RoundKind::DailyClear && Board->IsEmpty());
    if (goalMet) {
        won = true;
        return true;
    }
    // The goal comes first: the drop that uses the last move and reaches it wins.
    return MovesLeft == 0 || noShapeFits();
}

void ChallengePlayViewController::RefreshMovesText() {
    if (movesText)
        movesText->setText(std::to_string(MovesLeft));
}

// With 24 done of a target of 64 the title reads "24/64". Does nothing while the label is not
// bound.
void ChallengePlayViewController::RefreshClearText() {
    if (clearLabel)
        clearLabel->setTitle(data::FormatMessage(kCounterFormat, GoalProgress, goalTarget));
}

void ChallengePlayViewController::RefreshCollectText() {
    if (collectLabel)
        collectLabel->setTitle(data::FormatMessage(kCounterFormat, gemsCollected, GetCollectGoal()));
}

// --- Animations of a drop ---

engine::Routine ChallengePlayViewController::playScoreAnimation(
    engine::Vec2 position, ScoreData score, std::string colorUrl, std::vector<int> rows,
    std::vector<int> columns, std::vector<board::CollectFlyInfo> gemFlights) {
    const engine::Color color = colorOf(colorUrl);
    const int lines = static_cast<int>(rows.size() + columns.size());
    const int total = score.total();
    showPraiseEffect(lines);
    if (roundKind == RoundKind::DailyCollect) {
        // Staggered pop-ups; the timers are the panel's and go with it.
        for (std::size_t i = 0; i < gemFlights.size(); ++i) {
            // The serial keeps counting across drops, so a flight never shares its key with one of
            // an earlier drop that is still waiting.
            const std::string key = "gemFlight" + std::to_string(++gemFlightSerial_);
            // Three gems start after 0, 0.07 and 0.14 s. The callback holds its own copy of the
            // record, because gemFlights ends with this routine, possibly before the timer fires.
            ui::timers().once(*uiRoot, key, kGemStaggerSec * static_cast<float>(i),
                              [this, record = gemFlights[i]] {
                                  FlyGemToCounter(record, [this] { OnGemArrived(); });
                              });
        }
    }
    // Without a full line there is nothing to animate, so input returns with no wait; gem flights
    // already scheduled go on by themselves.
    if (lines == 0) {
        InputEnabled = true;
        co_return;
    }
    if (auto* a = audio())
        a->PlayCombo(ComboNum);
    co_await engine::waitSeconds(0.1);
    BoardPanel->PlayLineClearEffects(color, rows, columns);
    if (roundKind != RoundKind::DailyScore) {
        // Clear and collect rounds show no popups.
        InputEnabled = true;
        co_return;
    }
    // In a score round input returns after 0.1 + 0.5 s and before the popups are awaited, so the
    // next drop need not wait for them to finish.
    co_await engine::waitSeconds(0.5);
    InputEnabled = true;
    co_await showClearPopups(position, lines, total, Board->IsEmpty());
}

std::optional<board::GemFlyTarget> ChallengePlayViewController::getGemFlyTarget(int /*gemKind*/) {
    ui::Object* icon = collectLabel ? collectLabel->find(kCollectIconName) : nullptr;
    if (!icon || !icon->parent() || !uiRoot)
        return std::nullopt;
    // The icon's own position: with its pivot as anchor (as the package
    // places it), where its centre is, so the gems land on it.
    const engine::Vec2 at = icon->parent()->localToOther(icon->position(), *uiRoot);
    return board::GemFlyTarget{{at.x, at.y, 0}, {icon->width(), icon->height()}};
}

void ChallengePlayViewController::OnGemArrived() {
    // Writes the whole current count, not one more: scorePlacement has already added all gems of
    // the drop, so the first to land shows them all.
    RefreshCollectText();
    if (auto* a = audio())
        a->PlayCollectGem();
}

// --- The end of a round ---

engine::Routine ChallengePlayViewController::roundOver(bool won) {
    return ChallengeRoundEndRoutine(won);
}

engine::Routine ChallengePlayViewController::ChallengeRoundEndRoutine(bool won) {
    // Kept in the routine across its waits. A restart can happen during any of them, and the
    // comparisons with roundSerial_ below then end this sequence before it touches the new round.
    const int round = roundSerial_;
    InputEnabled = false;
    // Set before the first wait, so a hint click during the pause is turned away by useHint.
    RoundEnded = true;
    engine::logInfo(kTag, "round ", roundId, won ? " won" : " lost");
    Tray->SetAllGreyed(true);
    if (won) {
        co_await engine::waitSeconds(kWonPauseSec);
    } else {
        shell::UIHelper::ShowTranslatedToast(
            roundKind == RoundKind::DailyScore ? kScoreMissedKey : kOutOfMovesKey, kToastSec);
        co_await engine::waitSeconds(kLostPauseSec);
    }
    // A restart from the pause menu has replaced the round meanwhile.
    if (round != roundSerial_)
        co_return;
    if (!won) {
        if (auto* a = audio())
            a->PlayFail();
        // Another wait, so the serial is compared again afterwards; otherwise the retry window
        // could open over a round that has just been restarted.
        co_await Board->FillFromBottom();
        if (round == roundSerial_)
            showRetryWindow();
        co_return;
    }
    data::DailyChallengeInfo* info = day();
    if (!info) {
        leaveBadRound("the challenge day is gone");
        co_return;
    }
    // Completed before NextRound is asked, so that the round just won no longer counts as open.
    // From there on roundId names the round to come, and 0 sends the screen home at the end.
    info->CompleteRound(roundKind, roundId);
    challengeModel->SaveChallenges();
    challengeModel->AddPointsAt(info->time, 1);
    roundId = info->NextRound(roundKind);
    const int done = info->CompletedCount(roundKind);
    if (auto* a = audio())
        a->PlayWin();
    resetRoundState();
    co_await engine::waitSeconds(0.1);
    // A second won clear or collect round plays "roundDone2"; a score round plays "scoreDone"
    // whatever the count.
    const std::string name = roundKind == RoundKind::DailyScore
                                 ? std::string(kScoreWonTransition)
                                 : data::FormatMessage(kRoundWonTransition, done);
    if (ui::Transition* t = uiRoot->transition(name)) {
        // The panel's transition: it ends, uncalled, with the screen.
        RoundStepIndicator* steps = stepIndicator;
        // The indicator moves on when the transition ends. If the transition is missing, the step
        // is set at once below and the sequence continues.
        t->playOnce([steps, done] { steps->SetStep(done); });
    } else {
        engine::logError(kTag, uiRoot->resourceUrl(), " has no transition ", name);
        stepIndicator->SetStep(done);
    }
    // A fixed wait, not tied to the end of the transition: a longer one would still be playing
    // when the next round starts.
    co_await engine::waitSeconds(kWonTransitionWaitSec);
    // The win is already saved by now, so a restart during the wait only cancels this sequence's
    // own step onward.
    if (round != roundSerial_)
        co_return;
    if (roundId == 0) {
        // Every round of the kind is won: the calendar shows the result.
        challengeModel->resultPending = true;
        goHome();
    } else {
        startRound();
    }
}

// Attempts are counted at round start, so a first loss arrives here with 1. On today's challenge,
// mode 0 then shows nothing and modes 1 and 2 show an ad; a mode outside 0-2 turns them off for
// all days.
bool ChallengePlayViewController::lossWantsInterstitial(int mode, bool today, int attempts) {
    switch (mode) {
        case 0:
            return !today;
        case 1:
            return !today || attempts >= 1;
        case 2:
            return true;
        default:
            return false;
    }
}

void ChallengePlayViewController::showRetryWindow() {
    data::DailyChallengeInfo* info = day();
    if (!info) {
        leaveBadRound("the challenge day is gone");
        return;
    }
    const int mode =
        RemoteConfigManager::GetConfigInt(RemoteConfigManager::KDailyChallengeInterstitial);
    if (lossWantsInterstitial(mode, info->IsTodayChallenge(),
                              info->GetAttempts(roundKind, roundId)))
        tryInterstitial(kInterstitialPlacement);
    // Built at the first loss and reused for later ones, so its answer is connected only once.
    if (!retryDialog) {
        retryDialog = keepWindow(ui::make<ChallengeProgressDialog>());
        retryDialog->onClosed.set(life_, [this](bool retry) { OnRetryDialogClosed(retry); });
    }
    retryDialog->ShowProgress(kindController->selectedIndex(), info->CompletedCount(roundKind),
                              info->RoundCount(roundKind));
}

void ChallengePlayViewController::OnRetryDialogClosed(bool retry) {
    // The lost round was not completed, so startRound can pick it again; doing so counts a further
    // attempt.
    if (retry)
        startRound();
    else
        goHome();
}

// --- The hint ---

void ChallengePlayViewController::useHint() {
    // No hints in a score round, nor for a round that is over.
    if (roundKind == RoundKind::DailyScore || RoundEnded)
        return;
    const int h = challengeModel->hintCount.get();
    if (h > 0) {
        const auto& pieces = Tray->pieces();
        if (pieces.empty())
            return;
        // Slots without a piece keep 0: with two pieces left in the tray the third id is 0.
        int ids[3] = {0, 0, 0};
        for (std::size_t i = 0; i < pieces.size() && i < 3; ++i)
            ids[i] = pieces[i]->shapeId();
        const auto solution = board::PuzzleSolver::Instance().Solve(
            *Board, ids[0], ids[1], ids[2], roundKind == RoundKind::DailyClear);
        // A missing solution and one without steps are treated alike: a toast appears and the hint
        // is not spent.
        if (!solution || solution->empty()) {
            shell::UIHelper::ShowToast(shell::message(kNoHintMessage), kToastSec);
            return;
        }
        // Only the first step of the solution is shown; the next click solves again from the board
        // and tray as they are then.
        const auto& [shapeId, anchor] = solution->front();
        const board::ShapePiece* piece = Tray->FindPieceByShapeId(shapeId);
        // Spent only when the markers are on the board.
        if (piece && Board->ShowHint(*piece, anchor)) {
            challengeModel->hintCount.set(h - 1);
            hintButton->SetCount(h - 1);
        }
        return;
    }
    // Reached only with no hints in stock, as the branch above always returns. The count at the
    // click travels with the callback, which may come much later.
    shell::RewardedOffer::Offer(
        *hintButton,
        guard_.wrap([this, h](bool rewarded) { OnHintAdResult(rewarded, h); }),
        services::placements::kRewarded);
}

void ChallengePlayViewController::OnHintAdResult(bool rewarded, int hintsAtClick) {
    if (!rewarded)
        return;
    // Sets the stock from the count at the click instead of adding to the present one: a click at
    // 0 gives 0 + 2 = 2.
    const int hints = hintsAtClick + kHintsPerAd;
    challengeModel->hintCount.set(hints);
    hintButton->SetCount(hints);
}

}  // namespace play
