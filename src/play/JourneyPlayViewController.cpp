/*
 * Runs one Adventure round: it restores or starts the round, books gems or score for each
 * placement, and leads through win, loss, revive and the windows that follow. onStart finds the
 * HUD, fixes the round and then loads the save or shows the intro, whose closing calls startRound.
 * scorePlacement books what a drop earned and playScoreAnimation shows it; roundOver picks the way
 * out. Stocks, progress and statistics live in GameModel, while life_ bounds the subscriptions and
 * window callbacks.
 */
#include "play/JourneyPlayViewController.h"

#include <algorithm>
#include <numeric>

#include "arch/EventBus.h"
#include "board/AudioManager.h"
#include "board/view/BoardView.h"
#include "board/view/PieceView.h"
#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "data/progress/TaskEvents.h"
#include "data/save/SavedRounds.h"
#include "data/tables/ActivityTable.h"
#include "data/tables/RoundTable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "play/GemItem.h"
#include "play/GetItemByAdWindow.h"
#include "play/ItemButton.h"
#include "play/LevelCompleteWindow.h"
#include "play/LevelFailedWindow.h"
#include "play/LevelTargetIntroWindow.h"
#include "play/RoundGoalWindow.h"
#include "play/ScoreTargetBar.h"
#include "play/UnlockByAdWindow.h"
#include "services/AdPlacements.h"
#include "services/AnalyticsService.h"
#include "services/InterstitialAdController.h"
#include "services/RemoteConfigManager.h"
#include "shell/SceneNames.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Graph.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace play {

namespace {

constexpr const char* kTag = "adventure";

using services::RemoteConfigManager;

// Every interstitial of this screen asks with the Adventure placement.
constexpr const char* kInterstitialPlacement = services::placements::kInterstitialAdventure;

void add(arch::Observable<int>& value, int n) {
    value.set(value.get() + n);
}

// The player's stock of one of the three in-play items.
arch::Observable<int>& stockOf(data::GameModel& m, data::ItemKind kind) {
    // Any kind other than Swap and SuperShape ends at the rotate stock, so callers must pass one
    // of the three items.
    switch (kind) {
        case data::ItemKind::Swap:
            return m.swapCount;
        case data::ItemKind::SuperShape:
            return m.superShapeCount;
        default:
            return m.rotateCount;
    }
}

// The pointer leads into the vector and holds only until the vector is next refilled. Null means
// the round does not ask for this kind.
int* findKind(std::vector<std::pair<int, int>>& goals, int kind) {
    for (auto& [k, left] : goals)
        if (k == kind)
            return &left;
    return nullptr;
}

}  // namespace

// --- Pure rules ---

float JourneyPlayViewController::gemFlightStagger(int records) {
    // Many flights share kGemSpreadSec between them, so a big clear does not take longer and
    // longer to start; a few flights are kGemStaggerSec apart at most. The test for 0 also keeps
    // the division valid.
    return records <= 0 ? kGemStaggerSec
                        : std::min(kGemStaggerSec, kGemSpreadSec / static_cast<float>(records));
}


// --- Start and teardown ---

void JourneyPlayViewController::onCreate() {
    createPanel(kPanelPackage, kPanelComponent);
}

void JourneyPlayViewController::onStart() {
    services::AnalyticsService::LogScreenView(kScreenName, kScreenClass);
    // Board and Tray are expected from the base start, so they can be tested only after it.
    PlayViewControllerBase::onStart();
    if (!Board || !Tray)
        return;  // logged by the base: the package is broken
    if (TestButton1)
        TestButton1->onClick(TestButton1->lifetime(), [this] { startRoutine(roundOver(true)); });

    gemCounterList = uiRoot->findNearest<ui::List>(kGemListName);
    scoreBar = uiRoot->findNearest<ScoreTargetBar>(kScoreBarName);
    goalKindController = uiRoot->controller(kGoalKindController);
    itemModeController = uiRoot->controller(kItemModeController);
    rotateButton = uiRoot->findNearest<ItemButton>(kRotateButtonName);
    swapButton = uiRoot->findNearest<ItemButton>(kSwapButtonName);
    superShapeButton = uiRoot->findNearest<ItemButton>(kSuperShapeButtonName);
    // Later methods use several of these pointers without a test, so a missing part ends the start
    // here, before this class subscribes to anything or picks a round.
    if (!gemCounterList || !scoreBar || !goalKindController || !itemModeController ||
        !rotateButton || !swapButton || !superShapeButton) {
        engine::logError(kTag, "the Adventure panel lacks a part of its HUD");
        return;
    }
    scoreBar->setValue(0);
    for (ItemButton* b : {rotateButton, swapButton, superShapeButton})
        b->onClick(life_, [this, b] { OnItemButtonClicked(*b); });
    showStocks();
    // life_ holds both subscriptions and onDestroy resets it, so events stop before the teardown.
    life_.add(arch::bus().subscribe<board::ShapeRotateEvent>(
        [this](const board::ShapeRotateEvent& e) {
            if (e.Target)
                OnShapeRotated(*e.Target);
        }));
    life_.add(arch::bus().subscribe<board::ShapeSwapEvent>([this](const board::ShapeSwapEvent& e) {
        if (e.Target)
            OnShapeSwapRequested(*e.Target);
    }));

    // The round this screen plays, whatever the adventure does meanwhile.
    activityId_ = GameModel->activityId.get();
    roundId_ = GameModel->currentRoundId.get();
    round_ = data::RoundTable::Instance().GetById(roundId_);
    if (!round_) {
        engine::logError(kTag, "no round ", roundId_, " to play: back to the map");
        app().loadScene(shell::scenes::kAdventureMap);
        return;
    }
    goalKind = static_cast<data::RoundKind>(round_->cond);
    goalKindController->setSelectedIndex(goalKind == data::RoundKind::Score ? 0 : 1);
    // Either gemGoals or targetScore is filled, and goalKind tells later code which of them
    // counts.
    if (goalKind != data::RoundKind::Score) {
        gemGoals = round_->GetGemGoals();
        BuildGemCounters();
    } else {
        targetScore = round_->score;
    }
    // The goal fields above must be set by now: loading a save and showing the intro both read
    // them.
    RestoreOrShowIntro();
    // Needed here for the time behind the intro, when startRound has not yet applied the unlocks.
    ApplyItemUnlocks();
}

void JourneyPlayViewController::onDestroy() {
    // Reset first, so that no button, bus or window callback tied to it runs into the teardown.
    life_.reset();
    // Counted before the teardown's save point, so the flush takes it along.
    if (GameModel && roundLive_ && RoundStartTime > 0)
        add(GameModel->adventureRoundSeconds, static_cast<int>(nowSeconds() - RoundStartTime));
    PlayViewControllerBase::onDestroy();
}

void JourneyPlayViewController::OnSafeAreaStripSized(ui::Graph& strip) {
    startRoutine(LayoutGoalHud(std::static_pointer_cast<ui::Graph>(strip.shared_from_this())));
}

engine::Routine JourneyPlayViewController::LayoutGoalHud(std::weak_ptr<ui::Graph> strip) {
    // The positions are read one frame later. By then the strip or the panel may be gone, hence
    // the weak pointer and the checks after the wait.
    co_await engine::nextFrame();
    auto s = strip.lock();
    if (!s || !BoardPanel || !uiRoot)
        co_return;
    const float top = s->y() + s->height();
    const float boardTop = BoardPanel->localToOther({0, 0}, *uiRoot).y;
    // With the strip ending at 100 and the board starting at 300, mid is 220. A part 60 high gets
    // y 190. One 150 high gets 145 and would end at 295, less than 10 above the board, so it moves
    // up to 135.
    const float mid = top + 0.6f * (boardTop - top);
    for (ui::Object* o : {static_cast<ui::Object*>(gemCounterList),
                          static_cast<ui::Object*>(scoreBar)}) {
        if (!o)
            continue;
        float y = mid - 0.5f * o->height();
        if (y + o->height() + 10 > boardTop)
            y -= 10;
        o->setY(y);
    }
}

// --- Goals and HUD ---

void JourneyPlayViewController::BuildGemCounters() {
    if (!gemCounterList)
        return;
    for (GemItem* item : GemItem::fillList(*gemCounterList, GemItem::kHudUrl, gemGoals))
        item->setCountAlpha(0);  // the intro reveals the counts
}

// Copies gemCountersLeft, the amounts on display, into the counter items and makes their counts
// visible, which BuildGemCounters leaves transparent.
void JourneyPlayViewController::RefreshGemCounters(int gemKind, bool pulse) {
    for (const auto& [kind, left] : gemCountersLeft) {
        // Kind 0 refreshes every counter; another value picks out its own.
        if (gemKind != 0 && kind != gemKind)
            continue;
        GemItem* counter = getGemTarget(kind);
        if (!counter)
            continue;
        counter->setCount(left);
        counter->setCountAlpha(1);
        if (pulse)
            counter->playCollectPulse();
        // The completed look is set here but not taken back, which is why startRound rebuilds the
        // counters after a met goal.
        if (left == 0)
            counter->setCompleted(true);
    }
}

// gemGoalsLeft is the count the rules go by and falls as soon as a drop is scored; gemCountersLeft
// is the HUD's copy and falls when the animation starts. A kind the round does not ask for is
// ignored, and surplus gems leave a count at 0.
void JourneyPlayViewController::ConsumeGemGoal(int gemKind, int n) {
    if (int* left = findKind(gemGoalsLeft, gemKind))
        *left = std::max(*left - n, 0);
}

void JourneyPlayViewController::ConsumeGemCounter(int gemKind, int n) {
    if (int* left = findKind(gemCountersLeft, gemKind))
        *left = std::max(*left - n, 0);
}

bool JourneyPlayViewController::AllGemGoalsMet() const {
    // An empty list also counts as met, so gemGoalsLeft must be filled before a gem round is
    // tested for its end.
    return std::all_of(gemGoalsLeft.begin(), gemGoalsLeft.end(),
                       [](const auto& goal) { return goal.second <= 0; });
}

void JourneyPlayViewController::AddScore(int n) {
    // score_ has no upper limit and is what the save keeps, while GoalProgress stops at the
    // target. With a target of 100 and progress 95, a drop worth 12 adds 12 to score_ but leaves
    // progress at 100. In a gem round only score_ moves.
    score_ += n;
    if (goalKind != data::RoundKind::Score)
        return;
    GoalProgress = std::min(GoalProgress + n, targetScore);
    if (scoreBar)
        scoreBar->tweenValue(GoalProgress, kBarTweenSec);
}

GemItem* JourneyPlayViewController::getGemTarget(int gemKind) {
    if (!gemCounterList)
        return nullptr;
    // Searched afresh at each call, because BuildGemCounters can replace the items and a kept
    // pointer would go stale.
    for (int i = 0; i < gemCounterList->numItems(); ++i)
        if (auto* item = dynamic_cast<GemItem*>(gemCounterList->itemAt(i));
            item && item->gemType() == gemKind)
            return item;
    return nullptr;
}

std::optional<board::GemFlyTarget> JourneyPlayViewController::getGemFlyTarget(int gemKind) {
    GemItem* counter = getGemTarget(gemKind);
    // A gem the round has no counter for gets no target.
    if (!counter || !uiRoot)
        return std::nullopt;
    // The icon's centre: the flyer is placed by its centre.
    const ui::Loader& icon = *counter->gemIcon();
    const engine::Vec2 c = icon.localToOther({icon.width() * 0.5f, icon.height() * 0.5f}, *uiRoot);
    return board::GemFlyTarget{{c.x, c.y, 0}, {icon.width(), icon.height()}};
}

std::optional<std::map<int, int>> JourneyPlayViewController::GetRemainingGemGoals() {
    return std::map<int, int>(gemGoalsLeft.begin(), gemGoalsLeft.end());
}

int JourneyPlayViewController::getScore() {
    // Gives progress towards the goal, not points; the points are in score_. Goals of 10 and 5
    // gems with 4 and 2 left make total 15 and left 6, so goalPercent is asked for 9 of 15.
    if (goalKind != data::RoundKind::Score) {
        int total = 0;
        for (const data::GemGoal& goal : gemGoals)
            total += goal.count;
        int left = 0;
        for (const auto& goal : gemGoalsLeft)
            left += goal.second;
        return goalPercent(std::abs(total - left), total);
    }
    return goalPercent(GoalProgress, targetScore);
}

bool JourneyPlayViewController::isRoundOver(bool& won) {
    won = false;
    // The goal is tested before the tray, so a drop that meets it wins even when no piece fits any
    // more. A true result with won false is a loss.
    if ((goalKind == data::RoundKind::CollectGems && AllGemGoalsMet()) ||
        (goalKind == data::RoundKind::Score && GoalProgress >= targetScore)) {
        won = true;
        return true;
    }
    return noShapeFits();
}

void JourneyPlayViewController::OnShapeRotated(board::ShapePiece& piece) {
    // A turn can make a piece fit or stop fitting, so its grey look is worked out again for the
    // new orientation.
    if (Board)
        piece.SetGreyed(!Board->CanPlaceAnywhere(piece));
}

// --- Round start ---

void JourneyPlayViewController::RestoreOrShowIntro() {
    // A true result means the round is already running again, so neither the intro nor startRound
    // may follow.
    if (!loadGame()) {
        ShowRoundIntro();
        return;
    }
    if (roundId_ >= remoteInt(RemoteConfigManager::KInterstitialJourneyRounds))
        tryInterstitial(kInterstitialPlacement);
    startRoutine(Board->FillThenSweep());
    // A round saved with no piece that fits is over as soon as it is back.
    if (noShapeFits())
        startRoutine(roundOver(false));
}

void JourneyPlayViewController::ShowRoundIntro() {
    if (GameModel->playMode == data::PlayMode::Classic)
        return;
    if (!introWindow)
        introWindow = keepWindow(ui::make<LevelTargetIntroWindow>());
    // The round begins when the intro closes. Until then roundLive_ is false on a fresh screen, so
    // saveGame keeps nothing and onDestroy counts no time.
    introWindow->onClosed.set(life_, [this] { startRound(); });
    introWindow->showIntro(*uiRoot, goalKind, gemGoals, targetScore, *gemCounterList, *scoreBar);
}

// Runs after the intro and again from restartRound on the same screen, so it has to put back
// whatever an earlier round may have changed: score, goals, counters, tray, items and clock.
void JourneyPlayViewController::startRound() {
    add(GameModel->adventureRoundsStarted, 1);
    PlayViewControllerBase::startRound();
    // The round it replaces is gone: a kill from here on never brings it back.
    deleteSave();
    roundLive_ = true;
    // Points belong to one round: a restart begins again from none.
    score_ = 0;
    if (goalKind != data::RoundKind::Score) {
        gemGoalsLeft.clear();
        for (const data::GemGoal& goal : gemGoals)
            gemGoalsLeft.emplace_back(goal.gemKind, goal.count);
        // Both counts start equal and differ only between the scoring of a drop and its animation.
        gemCountersLeft = gemGoalsLeft;
        // A restart after a met goal: the counters start from their fresh look.
        if (gemCounterList)
            for (int i = 0; i < gemCounterList->numItems(); ++i)
                if (auto* item = dynamic_cast<GemItem*>(gemCounterList->itemAt(i));
                    item && item->isDone()) {
                    BuildGemCounters();
                    break;
                }
        RefreshGemCounters(0, false);
    } else {
        GoalProgress = 0;
        scoreBar->tweenValue(0, kBarTweenSec);
        scoreBar->setTarget(targetScore);
    }
    Board->LoadRoundLayout(roundId_);
    std::optional<std::vector<int>> scripted;
    // An empty list in the table means the round has no script, and the tray is told so with
    // nullopt instead of an empty list. This also removes the script of a round before.
    if (!round_->shapes.empty())
        scripted = round_->shapes;
    Tray->SetScriptedShapes(std::move(scripted));
    Tray->DealShapes(false, getScore(), 3);
    services::AnalyticsService::LogLevelStart(roundId_);

    // Items: a fresh round's five uses each, unlocked by the round id (the
    // introduction flags only say whether the introduction was seen).
    // An item armed in the round before is put away with it.
    for (ItemButton* b : {rotateButton, swapButton, superShapeButton}) {
        disarm(*b);
        b->setUsesLeft(ItemButton::kUsesPerRound);
    }
    showStocks();
    ApplyItemUnlocks();
    showItemIntroductions();

    // The clock and the stored seconds are reset together because logRoundEnd adds the two.
    RoundStartTime = nowSeconds();
    GameModel->adventureRoundSeconds.set(0);
    startRoutine(Board->FillThenSweep());
    // Flushed last, so that the raised round count and the cleared time are written together.
    flushStore();
}

// --- Scoring ---

ScoreData JourneyPlayViewController::scorePlacement(
    const std::vector<int>& rows, const std::vector<int>& columns,
    const std::vector<board::CollectFlyInfo>& gemFlights, const board::ShapePiece& piece) {
    const int lines = static_cast<int>(rows.size() + columns.size());
    // Comes before the scores are worked out, because ComboNum is read below and must already
    // include this drop.
    countCombo(lines);
    for (const board::CollectFlyInfo& gem : gemFlights)
        ConsumeGemGoal(gem.gemKind, 1);
    ScoreData s;
    // One point per cell, so a piece of 4 cells brings 4 points here even when it clears no line.
    s.ShapeScore = piece.cellCount();
    s.ClearScore = clearScore(lines);
    s.ComboNum = ComboNum;
    AddScore(s.total());
    return s;
}

// --- The sequences of a placement ---

engine::Routine JourneyPlayViewController::afterPlacement(std::shared_ptr<board::ShapePiece> piece) {
    // Booked before the base sequence because the piece is moved into it and can no longer be read
    // here afterwards.
    ConsumeRotate(*piece);
    co_await PlayViewControllerBase::afterPlacement(std::move(piece));
}

// Everything is taken by value: the routine is suspended in between, and references to the
// caller's lists might no longer be valid when it goes on.
engine::Routine JourneyPlayViewController::playScoreAnimation(
    engine::Vec2 position, ScoreData score, std::string colorUrl, std::vector<int> rows,
    std::vector<int> columns, std::vector<board::CollectFlyInfo> gemFlights) {
    const engine::Color color = colorOf(colorUrl);
    const int lines = static_cast<int>(rows.size() + columns.size());
    const int total = score.total();
    showPraiseEffect(lines);

    if (goalKind != data::RoundKind::Score) {
        const float stagger = gemFlightStagger(static_cast<int>(gemFlights.size()));
        for (std::size_t i = 0; i < gemFlights.size(); ++i) {
            const board::CollectFlyInfo record = gemFlights[i];
            // The HUD count falls now for all the gems of the drop, but is shown when a flight
            // lands. With 5 left and two gems of that kind, the first landing already shows 3.
            ConsumeGemCounter(record.gemKind, 1);
            // A key of its own: flights of the drop before may still wait.
            ui::timers().once(*uiRoot, "gemFlight" + std::to_string(gemFlightKeys_++),
                              static_cast<float>(i) * stagger, [this, record] {
                                  FlyGemToCounter(record, [this, kind = record.gemKind] {
                                      if (auto* a = audio())
                                          a->PlayCollectGem();
                                      RefreshGemCounters(kind, true);
                                  });
                              });
        }
        if (lines > 0) {
            if (auto* a = audio())
                a->PlayCombo(ComboNum);
            co_await engine::waitSeconds(kLineEffectDelaySec);
            BoardPanel->PlayLineClearEffects(color, rows, columns);
        }
        // Input returns once the line effects have been started; gems may still be on their way to
        // the counters.
        InputEnabled = true;
        co_return;
    }

    // Without a cleared line there is nothing to wait for, so the player gets the input back at
    // once.
    if (lines == 0) {
        InputEnabled = true;
        co_return;
    }
    if (auto* a = audio())
        a->PlayCombo(ComboNum);
    co_await engine::waitSeconds(kLineEffectDelaySec);
    BoardPanel->PlayLineClearEffects(color, rows, columns);
    co_await engine::waitSeconds(kScorePopupDelaySec);
    // Given back before the popups, so the player can go on while they play.
    InputEnabled = true;
    co_await showClearPopups(position, lines, total, Board->IsEmpty());
}

// --- Round end ---

engine::Routine JourneyPlayViewController::roundOver(bool won) {
    // Both flags are set before the first wait, so the pauses below already belong to a finished
    // round. revive() is what takes them back.
    InputEnabled = false;
    RoundEnded = true;
    engine::logInfo(kTag, "round ", roundId_, won ? " won" : " lost", " at ", score_);
    // A round that is over never comes back, not even after a kill.
    deleteSave();
    Tray->SetAllGreyed(true);
    if (won) {
        co_await engine::waitSeconds(kWinPauseSec);
    } else {
        shell::UIHelper::ShowTranslatedToast(kLossToastKey, kToastSec);
        co_await engine::waitSeconds(kLossPauseSec);
    }
    const int roundId = roundId_;
    data::GameModel& m = *GameModel;
    if (won) {
        // Only a win without a revive raises the skill, and only past kSkillRoundFloor; bookLoss
        // uses the same floor for lowering it.
        if (ReviveTimes < 1 && roundId > kSkillRoundFloor)
            add(m.adventureSkill, 1);
        logRoundEnd(true);
        nextRoundId_ = data::ActivityTable::Instance().GetNextRoundId(activityId_, roundId);
        // The advance, and after the last round the picture, happen now, so
        // that leaving or a kill from here on cannot lose them. An adventure
        // that rotated meanwhile keeps its own round.
        if (m.activityId.get() == activityId_ && m.currentRoundId.get() == roundId)
            m.currentRoundId.set(nextRoundId_);
        // 0 means that the adventure has no further round.
        if (nextRoundId_ == 0)
            if (const data::ActivityData* a = data::ActivityTable::Instance().GetById(activityId_)) {
                auto& pictures = m.unlockedIllustrations;
                // The search keeps the picture from being listed twice if the last round is won
                // again. The list is edited in place, so notify() is called separately, and only
                // after a change.
                if (std::find(pictures.get().begin(), pictures.get().end(), a->illustrationId) ==
                    pictures.get().end()) {
                    pictures.edit().push_back(a->illustrationId);
                    pictures.notify();
                }
            }
        flushStore();
        if (auto* a = audio())
            a->PlayWin();
        // The complete window is opened by the goal window's closing, not by this routine, which
        // only waits before it reports the finished round.
        ShowRoundGoalWindow();
        co_await engine::waitSeconds(kGoalWindowSec);
        arch::bus().send(data::CompleteAdventureTaskEvent(1, roundId));
        m.adventureLossStreak.set(0);
    } else {
        add(m.adventureLossStreak, 1);
        if (auto* a = audio())
            a->PlayFail();
        co_await engine::waitSeconds(kFailSoundPauseSec);
        // A revive is offered once per round at most, and only after the configured number of
        // rounds has been started. Otherwise the loss is final at once.
        if (m.adventureRoundsStarted.get() >= remoteInt(RemoteConfigManager::KJourneyReviveRounds) &&
            ReviveTimes <= 0) {
            // This only opens the window; whether the round goes on or is lost is settled later in
            // OnReviveResult.
            OfferRevive();
        } else {
            co_await LoseRound(false);
        }
    }
    arch::bus().send(data::PlayAdventureTaskEvent(1, roundId));
}

void JourneyPlayViewController::logRoundEnd(bool won) {
    data::GameModel& m = *GameModel;
    // onDestroy adds the time of a visit to adventureRoundSeconds and loadGame restarts the clock.
    // A round played for 40 seconds, left, restored and ended after another 25 is therefore
    // reported with 65.
    const int seconds =
        m.adventureRoundSeconds.get() + static_cast<int>(nowSeconds() - RoundStartTime);
    m.adventureRoundSeconds.set(0);
    services::AnalyticsService::LogLevelEnd(roundId_, seconds, ReviveTimes, won);
}

void JourneyPlayViewController::bookLoss() {
    // Used for a lost round and for one given up by a restart. The skill does not fall below 0,
    // and rounds up to kSkillRoundFloor leave it alone.
    logRoundEnd(false);
    if (roundId_ > kSkillRoundFloor)
        GameModel->adventureSkill.set(std::max(GameModel->adventureSkill.get() - 1, 0));
}

engine::Routine JourneyPlayViewController::LoseRound(bool declined) {
    bookLoss();
    // declined is true after a revive offer that brought nothing and false when no offer was made;
    // it only chooses the sound.
    if (auto* a = audio()) {
        if (declined)
            a->PlayFillBoard();
        else
            a->PlayFail();
    }
    // The failed window waits until the board has filled up.
    co_await Board->FillFromBottom();
    ShowRoundFailed();
}

void JourneyPlayViewController::OfferRevive() {
    // Made on first use and kept, so the callback is set once and serves later showings too. The
    // other result windows follow the same pattern.
    if (!reviveWindow) {
        reviveWindow = keepWindow(ui::make<UnlockByAdWindow>());
        reviveWindow->onResult.set(life_,
                                   [this](bool granted) { startRoutine(OnReviveResult(granted)); });
    }
    reviveWindow->show(AdUnlockKind::Revive, isShareMode());
}

engine::Routine JourneyPlayViewController::OnReviveResult(bool granted) {
    if (granted) {
        revive();
        countRewardUse(isShareMode(), 1);
        co_return;
    }
    co_await LoseRound(true);
}

void JourneyPlayViewController::revive() {
    // Counted first: this number is reported at the round's end, kept in the save, and stops
    // roundOver from offering a second revive.
    ++ReviveTimes;
    services::AnalyticsService::LogRevive(data::PlayMode::Adventure, roundId_, getScore());
    Tray->RaiseHelperThreshold();
    Tray->DealShapes(true, score_, 3);
    // Undoes what roundOver set. It must happen before the fit test below, which may start
    // roundOver again and have both flags set anew.
    InputEnabled = true;
    RoundEnded = false;
    if (auto* a = audio())
        a->PlayRevive();
    // Small pieces may still find no room: then the round ends after all.
    if (noShapeFits())
        startRoutine(roundOver(false));
    else
        greyOutUnplaceable();
}

void JourneyPlayViewController::ShowRoundFailed() {
    if (roundId_ >= remoteInt(RemoteConfigManager::KInterstitialJourneyRounds))
        tryInterstitial(kInterstitialPlacement);
    if (!failedWindow) {
        failedWindow = keepWindow(ui::make<LevelFailedWindow>());
        failedWindow->onResult.set(life_, [this](bool retry) { OnRoundFailedClosed(retry); });
    }
    failedWindow->showFailed(*uiRoot, goalKind, gemGoals, targetScore);
}

void JourneyPlayViewController::OnRoundFailedClosed(bool retry) {
    if (retry)
        RetryRound();
    else
        goHome();
}

void JourneyPlayViewController::RetryRound() {
    // A retry loads the scene again and so passes through onStart, unlike restartRound, which
    // stays on this screen.
    GameModel->playMode = data::PlayMode::Adventure;
    app().loadScene(shell::scenes::kAdventurePlay);
}

void JourneyPlayViewController::ShowRoundGoalWindow() {
    if (!goalWindow) {
        goalWindow = keepWindow(ui::make<RoundGoalWindow>());
        // nextRoundId_ is read when the window closes, not when the callback is set, so it holds
        // what roundOver stored for the round just won.
        goalWindow->onClosed.set(life_, [this] { ShowRoundComplete(nextRoundId_ == 0); });
    }
    goalWindow->ShowGoal(*uiRoot, goalKind, gemGoals, targetScore);
}

void JourneyPlayViewController::ShowRoundComplete(bool adventureFinished) {
    // After the last round nextRoundId_ is 0, so a configured round above 0 means no interstitial
    // there.
    if (nextRoundId_ >= remoteInt(RemoteConfigManager::KInterstitialJourneyRounds))
        tryInterstitial(kInterstitialPlacement);
    if (!completeWindow) {
        completeWindow = keepWindow(ui::make<LevelCompleteWindow>());
        completeWindow->onResult.set(life_, [this](bool next) { OnRoundCompleteClosed(next); });
    }
    completeWindow->showComplete(*uiRoot, goalKind, gemGoals, targetScore);
    // The window gets its goals first; only then are the round's state and the counters behind it
    // cleared.
    resetRoundState();
    if (gemCounterList)
        gemCounterList->removeChildren(true);
    if (adventureFinished)
        completeWindow->markAdventureFinished();
}

void JourneyPlayViewController::OnRoundCompleteClosed(bool next) {
    if (!next) {
        goHome();
        return;
    }
    // roundOver has already moved currentRoundId on. A value of 0 or less leaves no round to load,
    // so the map is opened with adventureCompletePending set instead.
    if (GameModel->currentRoundId.get() <= 0) {
        GameModel->adventureCompletePending.set(1);
        app().loadScene(shell::scenes::kAdventureMap);
        return;
    }
    GameModel->playMode = data::PlayMode::Adventure;
    app().loadScene(shell::scenes::kAdventurePlay);
}

void JourneyPlayViewController::goHome() {
    // The interstitial on the way home depends on its own remote switch, not on the round number
    // as in the windows above.
    if (remoteInt(RemoteConfigManager::KShowBackHomeAd) == 1)
        tryInterstitial(kInterstitialPlacement);
    GameModel->homeTab.set(1);
    app().loadScene(shell::scenes::kAdventureMap);
}

void JourneyPlayViewController::restartRound() {
    // Giving up counts as a loss. It must be booked before startRound, which resets the clock, the
    // stored seconds and, through the base, the round's state that the report reads.
    add(GameModel->adventureLossStreak, 1);
    bookLoss();
    if (Tray->dealtCount() > 3)
        tryInterstitial(kInterstitialPlacement);
    startRound();
}

// --- The saved round ---

void JourneyPlayViewController::saveGame() {
    // Before the round has started (the intro) there is nothing to keep,
    // nor any file of this round to delete.
    if (!roundLive_ || !Board || !Tray)
        return;
    // The state is handed over as a function, so it is built when Save asks for it and not on
    // every call.
    data::SavedRounds::Save(data::PlayMode::Adventure, GameModel->guideCompleted.get() == 1,
                            RoundEnded, [this] { return BuildBoardState(); });
    flushStore();
}

void JourneyPlayViewController::deleteSave() {
    if (data::SavedRounds::Delete(data::PlayMode::Adventure))
        engine::logInfo(kTag, "the saved round is gone with its round");
}

// The counterpart of loadGame: a field added here needs to be read back there, or it is lost when
// the round is restored.
data::BoardState JourneyPlayViewController::BuildBoardState() const {
    data::BoardState s;
    s.score = score_;
    s.tiles = Board->SaveTiles();
    s.playMode = static_cast<int>(data::PlayMode::Adventure);
    s.adventureId = activityId_;
    s.roundId = roundId_;
    s.comboNum = ComboNum;
    s.nonEliminateTimes = NonEliminateTimes;
    s.eliminateTimes = EliminateTimes;
    s.reviveTimes = ReviveTimes;
    s.shareTimes = ShareTimes;
    // The rules' counts are saved, not the HUD's, so gems whose animation has not yet started are
    // kept as collected. The two lists belong together by index.
    for (const auto& [kind, left] : gemGoalsLeft) {
        s.collectGemIds.push_back(kind);
        s.collectGems.push_back(left);
    }
    if (Tray->scriptedIds())
        s.shapeIds = *Tray->scriptedIds();
    s.shapeArrayIndex = Tray->scriptedIndex();
    s.shapeStates = Tray->SaveShapeStates();
    s.spawnCount = Tray->dealtCount();
    s.rotateRemainUseTimes = rotateButton->getUsesLeft();
    s.swapRemainUseTimes = swapButton->getUsesLeft();
    s.superRemainUseTimes = superShapeButton->getUsesLeft();
    return s;
}

bool JourneyPlayViewController::loadGame() {
    std::optional<data::BoardState> saved = data::SavedRounds::Read(data::PlayMode::Adventure);
    if (!saved) {
        engine::logInfo(kTag, "no saved round to restore");
        return false;
    }
    const data::BoardState& s = *saved;
    // Tested before anything on the screen changes, so a save of another round leaves the way free
    // for the intro.
    if (!data::SavedRounds::MatchesAdventureRound(s, activityId_, roundId_, *round_)) {
        engine::logInfo(kTag, "the saved round (adventure ", s.adventureId, ", round ", s.roundId,
                        ") is not this one");
        return false;
    }
    resetRoundState();
    if (goalKind != data::RoundKind::Score) {
        gemGoalsLeft.clear();
        // Bounded by both lists, so if their lengths differ only the entries without a partner are
        // dropped.
        for (std::size_t i = 0; i < s.collectGemIds.size() && i < s.collectGems.size(); ++i)
            gemGoalsLeft.emplace_back(s.collectGemIds[i], s.collectGems[i]);
        gemCountersLeft = gemGoalsLeft;
        RefreshGemCounters(0, false);
    }
    score_ = s.score;
    if (goalKind == data::RoundKind::Score) {
        // Progress is not saved but derived from the score: 120 points against a target of 100
        // give 100.
        GoalProgress = std::min(s.score, targetScore);
        scoreBar->setTarget(targetScore);
        scoreBar->tweenValue(GoalProgress, kBarTweenSec);
        // No intro runs on this path, so the target text is made visible here.
        scoreBar->targetText()->setAlpha(1);
    }
    Board->RestoreTiles(s.tiles);
    ComboNum = s.comboNum;
    NonEliminateTimes = s.nonEliminateTimes;
    EliminateTimes = s.eliminateTimes;
    ReviveTimes = s.reviveTimes;
    ShareTimes = s.shareTimes;
    // Only the present visit is timed from here. Unlike startRound, this leaves
    // adventureRoundSeconds alone, because it holds the earlier visits.
    RoundStartTime = nowSeconds();
    Tray->RestoreFromBoardState(s);
    // Uses left belong to the round and come from the save; stocks belong to the player and come
    // from GameModel.
    rotateButton->setUsesLeft(s.rotateRemainUseTimes);
    swapButton->setUsesLeft(s.swapRemainUseTimes);
    superShapeButton->setUsesLeft(s.superRemainUseTimes);
    showStocks();
    ApplyItemUnlocks();
    greyOutUnplaceable();
    RoundEnded = false;
    // From here on saveGame writes the round and onDestroy counts its time.
    roundLive_ = true;
    engine::logInfo(kTag, "restored round ", roundId_, " at ", score_);
    return true;
}

// --- Items ---

ItemButton* JourneyPlayViewController::buttonOf(data::ItemKind kind) const {
    switch (kind) {
        case data::ItemKind::Rotate:
            return rotateButton;
        case data::ItemKind::Swap:
            return swapButton;
        case data::ItemKind::SuperShape:
            return superShapeButton;
        // Kinds without a button give null, which matters to the ad callback, since it casts a
        // plain number to a kind.
        default:
            return nullptr;
    }
}

void JourneyPlayViewController::ApplyItemUnlocks() {
    if (!rotateButton || !swapButton || !superShapeButton)
        return;
    for (ItemButton* b : {rotateButton, swapButton, superShapeButton})
        b->setUnlocked(itemUnlockedIn(kindOf(*b), roundId_));
}

namespace {

// Arms or disarms one item's mode in the tray.
void setTrayMode(board::ShapeTray& tray, data::ItemKind kind, bool armed) {
    switch (kind) {
        case data::ItemKind::Rotate:
            tray.SetRotateMode(armed);
            break;
        case data::ItemKind::Swap:
            tray.SetSwapMode(armed);
            break;
        case data::ItemKind::SuperShape:
            // This item is an extra shape in the tray, not a mode. It is hidden with false when
            // merely put away; onSuperShapePlaced passes true.
            if (armed)
                tray.ShowSuperShape();
            else
                tray.HideSuperShape(false);
            break;
        default:
            break;
    }
}

}  // namespace

data::ItemKind JourneyPlayViewController::kindOf(const ItemButton& button) const {
    // Told apart by address: a button that is neither Rotate nor Swap is taken for SuperShape, so
    // only the three HUD buttons may be passed.
    return &button == rotateButton ? data::ItemKind::Rotate
           : &button == swapButton ? data::ItemKind::Swap
                                   : data::ItemKind::SuperShape;
}

// Puts an item away without booking a use. It may be called on a button that was not armed, as
// startRound does for all three.
void JourneyPlayViewController::disarm(ItemButton& button) {
    button.stopHighlight();
    itemModeController->setSelectedIndex(0);
    button.setSelected(false);
    setTrayMode(*Tray, kindOf(button), false);
}

void JourneyPlayViewController::OnItemButtonClicked(ItemButton& button) {
    static constexpr data::ItemKind kKinds[] = {data::ItemKind::Rotate, data::ItemKind::Swap,
                                                data::ItemKind::SuperShape};
    const data::ItemKind kind = kindOf(button);
    const ItemButtonState state = button.getState();
    const bool armed = button.isSelected();
    // Only the press that would arm an empty item leads to the offer; the press that releases it
    // goes on to the plain disarm below.
    if (state == ItemButtonState::WatchAd && armed) {
        OfferItemByAd(button);
        return;
    }
    // Covers a locked item, a used up one and a second press on an armed one. All end disarmed,
    // but only the used up one explains itself with a toast.
    if (state != ItemButtonState::CanBeUsed || !armed) {
        disarm(button);
        if (state == ItemButtonState::NoMoreTimes)
            shell::UIHelper::ShowTranslatedToast(kUsedUpToastKey, kToastSec);
        return;
    }
    button.startHighlight();
    itemModeController->setSelectedIndex(1);
    setTrayMode(*Tray, kind, true);
    // One item armed at a time.
    for (data::ItemKind other : kKinds) {
        ItemButton* b = buttonOf(other);
        if (other == kind || !b)
            continue;
        // Done step by step and not with disarm(), which would set itemModeController back to 0
        // just after it was set to 1 for the new item.
        b->setSelected(false);
        b->stopHighlight();
        setTrayMode(*Tray, other, false);
    }
}

void JourneyPlayViewController::ConsumeRotate(const board::ShapePiece& piece) {
    if (!rotateButton || !rotateButton->isSelected())
        return;
    // Whole turns are free: a rotation of 90 books a use, while 0 and 360 both leave 0 and book
    // nothing.
    if (piece.rotation() % 360 > 0)
        bookUse(*rotateButton);
    // An unturned piece books nothing and leaves the HUD in item mode.
    rotateButton->setSelected(false);
    rotateButton->stopHighlight();
    Tray->SetRotateMode(false);
}

void JourneyPlayViewController::OnShapeSwapRequested(board::ShapePiece& piece) {
    // Booked at the tap: a Swap pressed again while this one flies is a new use.
    if (!ConsumeSwap())
        return;
    std::shared_ptr<board::ShapePiece> keep = piece.shared_from_this();
    // Swap mode has ended for the tray; the piece flying away stays out of reach.
    keep->swapMode = true;
    // The flight holds the piece weakly, so it does not prolong the life of one that is dropped
    // meanwhile; the callback then does nothing.
    std::weak_ptr<board::ShapePiece> weak = keep;
    auto replace = [this, weak] {
        auto p = weak.lock();
        if (!p || !Tray)
            return;
        const auto& pieces = Tray->pieces();
        // The tray may have been dealt anew during the flight, and a piece no longer in it must
        // not be replaced.
        if (std::find(pieces.begin(), pieces.end(), p) != pieces.end())
            Tray->ReplaceWithHelperShape(*p);
    };
    board::PieceView* view = board::PieceView::of(piece);
    if (!view || !uiRoot) {
        // With nothing to animate the swap happens at once, because its use has already been
        // booked.
        replace();
        return;
    }
    const engine::Vec2 target =
        swapButton->localToOther({swapButton->width() * 0.5f, swapButton->height() * 0.5f}, *uiRoot);
    view->FlyCellsTo(*uiRoot, target, replace);
}

bool JourneyPlayViewController::ConsumeSwap() {
    // Only the first tap on a piece after arming passes: bookUse deselects the button, so a second
    // event finds nothing to spend.
    if (!swapButton || !swapButton->isSelected())
        return false;
    bookUse(*swapButton);
    Tray->SetSwapMode(false);
    return true;
}

void JourneyPlayViewController::onSuperShapePlaced() {
    if (!superShapeButton || !superShapeButton->isSelected())
        return;
    bookUse(*superShapeButton);
    Tray->HideSuperShape(true);
}

// Settles one use on the button, in GameModel and on the HUD, but does not touch the tray; each
// caller ends the tray's mode itself. The button must be armed, which OnItemButtonClicked allows
// only with stock.
void JourneyPlayViewController::bookUse(ItemButton& button) {
    const data::ItemKind kind = kindOf(button);
    button.setSelected(false);
    // The button's count and GameModel's stock are two copies and must fall together. From a stock
    // of 3 with 5 uses left, both copies go to 2 and the uses to 4.
    button.consume(1);
    button.stopHighlight();
    add(stockOf(*GameModel, kind), -1);
    services::AnalyticsService::LogItemUsed(static_cast<int>(kind) + 1, roundId_, getScore());
    itemModeController->setSelectedIndex(0);
}

void JourneyPlayViewController::showStocks() {
    // GameModel is the source here, so this also brings the buttons back in line with it after a
    // start or a restore.
    for (ItemButton* b : {rotateButton, swapButton, superShapeButton})
        b->setCount(stockOf(*GameModel, kindOf(*b)).get());
}

void JourneyPlayViewController::OfferItemByAd(ItemButton& button) {
    // Released at once, since the item is not armed until the ad has paid.
    button.setSelected(false);
    engine::logInfo(kTag, "item offer for ", button.name());
    const bool share = isShareMode();
    if (!itemByAdWindow) {
        itemByAdWindow = keepWindow(ui::make<GetItemByAdWindow>());
        itemByAdWindow->onResult.set(life_, [this, share](bool granted, int kind) {
            if (!granted)
                return;
            if (ItemButton* b = buttonOf(static_cast<data::ItemKind>(kind))) {
                // Raised here and on the button below, to keep the two copies equal.
                add(stockOf(*GameModel, static_cast<data::ItemKind>(kind)), 1);
                engine::logInfo(kTag, "item ", kind, " granted by an ad");
                b->setCount(b->count() + 1);
                // Repeats a click: the check state is set first, then the handler runs. With the
                // stock raised from 0 to 1 and uses left, getState answers CanBeUsed and the item
                // is armed without another press.
                b->setSelected(true);
                OnItemButtonClicked(*b);
            }
            countRewardUse(share, 1);
        });
    }
    // The kind travels as a plain number and comes back through onResult, where it is cast to
    // ItemKind again.
    itemByAdWindow->show(static_cast<int>(kindOf(button)), share ? 1 : 0);
}

}  // namespace play
