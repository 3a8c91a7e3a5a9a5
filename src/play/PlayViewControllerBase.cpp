/*
 * Turns drags of tray pieces into board placements and runs the round around them. A pick-up event
 * sets DraggedPiece, each stage touch move recomputes PreviewCells from it, and the release drops
 * the piece on exactly those cells and starts afterPlacement, which clears lines, scores, deals,
 * judges the round and plays the animation through virtual steps. InputEnabled and RoundEnded gate
 * that path: afterPlacement sets both, and a new round puts them back. The base onStart has to run
 * first because it fills GameModel, Board and Tray, and the latter two stay null when the panel or
 * its board view is missing. Teardown saves first, then drops the listeners, then takes the
 * objects apart.
 */
#include "play/PlayViewControllerBase.h"

#include <algorithm>

#include "arch/EventBus.h"
#include "board/AudioManager.h"
#include "board/view/BoardView.h"
#include "board/view/PieceView.h"
#include "data/GameModel.h"
#include "data/IStorage.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "data/progress/TaskEvents.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/AdPlacements.h"
#include "services/AnalyticsService.h"
#include "services/InterstitialAdController.h"
#include "services/RemoteConfigManager.h"
#include "shell/PauseMenuWindow.h"
#include "shell/SceneNames.h"
#include "ui/Button.h"
#include "ui/Factory.h"
#include "ui/FullScreen.h"
#include "ui/Image.h"
#include "ui/Loader.h"
#include "ui/Root.h"
#include "ui/Window.h"

namespace play {

namespace {

constexpr const char* kTag = "play";

// The list holds weak references, so an object that has already gone is skipped. Clearing it
// afterwards makes a second call do nothing.
template <typename T>
void disposeAll(std::vector<std::weak_ptr<T>>& objects) {
    for (auto& weak : objects)
        if (auto object = weak.lock())
            object->dispose();
    objects.clear();
}

}  // namespace

board::AudioManager* PlayViewControllerBase::audio() {
    return board::AudioManager::Instance();
}

// Whole seconds, with the milliseconds dropped by the integer division: 1999 ms gives 1.
std::int64_t PlayViewControllerBase::nowSeconds() {
    return data::TimeUtil::NowMs() / 1000;
}

int PlayViewControllerBase::remoteInt(const std::string& key) {
    return services::RemoteConfigManager::GetConfigInt(key);
}

void PlayViewControllerBase::flushStore() {
    data::TileDropGame::Instance().storage().Save();
}

void PlayViewControllerBase::tryInterstitial(const char* placement) {
    if (auto* ads = services::InterstitialAdController::Instance())
        ads->TryShowInterstitial(placement);
}

// --- Set-up and teardown ---

void PlayViewControllerBase::createPanel(const char* package, const char* component) {
    // A null panel is still handed to setUiRoot. onStart tests uiRoot before it looks up any
    // child, so a failed build ends there.
    auto panel = ui::create(package, component);
    if (panel)
        ui::keepFullScreen(*panel);
    setUiRoot(std::move(panel));
}

void PlayViewControllerBase::onStart() {
    ViewControllerBase::onStart();
    if (engine::hasDevice())
        engine::device().setTargetFrameRate(kTargetFrameRate);
    // Set before the panel check, so the model is there even when the rest of the set-up is given
    // up.
    GameModel = &GetArchitecture().gameModel();
    if (!uiRoot) {
        engine::logError(kTag, "the play screen has no panel");
        return;
    }
    // A layout may hold these in its groups (a centred body, a HUD row).
    PauseButton = uiRoot->findNearest<ui::Button>(kPauseButtonName);
    BoardPanel = uiRoot->findNearest<board::BoardView>(kBoardName);
    TestButton1 = uiRoot->findNearest<ui::Button>(kTestButton1Name);
    TestButton2 = uiRoot->findNearest<ui::Button>(kTestButton2Name);
    // Minus one rather than 0, because afterPlacement reads 0 as "moves used up" and then deals no
    // new pieces.
    MovesLeft = -1;
    if (PauseButton)
        PauseButton->onClick(life_, [this] { openPauseMenu(); });
    // Listens on the stage, so a move arrives wherever the finger is. onTouchMove therefore runs
    // for touches that drag nothing and leaves early when DraggedPiece is empty.
    if (ui::Root* root = ui::installedRoot())
        life_.add(root->onStageTouchMove([this](ui::InputEvent& e) { onTouchMove(e); }));
    // The drag listeners are in place before the board is checked, so they can run on a screen
    // without one. That is why the handlers test Board and Tray themselves.
    life_.add(arch::bus().subscribe<board::DragStarEvent>(
        [this](const board::DragStarEvent& e) { onDragStart(e); }));
    life_.add(arch::bus().subscribe<board::DragEndEvent>(
        [this](const board::DragEndEvent& e) { onDragEnd(e); }));
    if (!BoardPanel) {
        // Without its board the screen cannot play; a package fault.
        engine::logError(kTag, "the play screen's panel has no board view '", kBoardName, "'");
        return;
    }
    // The order matters: board() dereferences Board unchecked and ReadSlotMarkers gives an empty
    // list without trayView_, so both exist before the tray, which is handed this object as its
    // owner.
    Board = BoardPanel->makeBoard(this);
    trayView_ = std::make_unique<board::TrayView>(*uiRoot);
    Tray = std::make_unique<board::ShapeTray>(*this);
    RequestBannerSlot(services::placements::kBannerPlay);
    services::AnalyticsService::LogPlayStart(GameModel->gamesStarted.get(),
                                             GameModel->currentRoundId.get());
    for (ui::Button* test : {TestButton1, TestButton2})
        if (test)
            test->setVisible(false);
}

void PlayViewControllerBase::onDestroy() {
    // The save reads the board and the tray, so it runs while both stand.
    ReleaseBannerSlot();
    saveGame();
    // The listeners capture this object, so they go before the board, tray and effects they would
    // reach.
    life_.reset();
    stopGuideHand();
    shake_.kill();
    // Board and Tray are null when onStart stopped early, and the effect holders are optional,
    // hence the tests from here on.
    if (Board)
        Board->DestroyCells();
    if (Tray)
        Tray->DestroyTray();
    for (auto* holder : {&PraiseEffectHolder, &ComboEffectHolder})
        if (*holder)
            (*holder)->clear();
    // These sit on the top-level root, which outlives the screen: they go
    // now, their tweens with them, uncompleted.
    disposeAll(introPopups_);
    disposeAll(gemFlyers_);
    ViewControllerBase::onDestroy();
}

// Saves only on the way to the background; coming back needs nothing.
void PlayViewControllerBase::onApplicationPause(bool paused) {
    if (paused)
        saveGame();
}

// --- Board and tray hooks ---

std::optional<std::map<int, int>> PlayViewControllerBase::GetRemainingGemGoals() {
    return std::nullopt;
}

std::vector<board::Vec3f> PlayViewControllerBase::ReadSlotMarkers() {
    return trayView_ ? trayView_->ReadSlotMarkers() : std::vector<board::Vec3f>{};
}

void PlayViewControllerBase::AttachPiece(board::ShapePiece& piece) {
    if (trayView_)
        trayView_->AttachPiece(piece);
}

std::optional<board::GemFlyTarget> PlayViewControllerBase::getGemFlyTarget(int /*gemKind*/) {
    return std::nullopt;
}

// Without a board panel or a root there is nothing to convert between, so the point comes back
// unchanged with z at 0.
board::Vec3f PlayViewControllerBase::boardToRoot(board::Vec2f point) {
    if (!BoardPanel || !uiRoot)
        return {point.x, point.y, 0};
    const engine::Vec2 p = BoardPanel->localToOther({point.x, point.y}, *uiRoot);
    return {p.x, p.y, 0};
}

// Empty when the piece has no view, the board panel is missing, or the view itself reports no
// probe point. Callers have to handle that case.
std::optional<board::Vec2f> PlayViewControllerBase::pieceProbe(const board::ShapePiece& piece) {
    const board::PieceView* view = board::PieceView::of(piece);
    if (!view || !BoardPanel)
        return std::nullopt;
    const auto probe = view->probeIn(*BoardPanel);
    if (!probe)
        return std::nullopt;
    return board::Vec2f{probe->x, probe->y};
}

GemItem* PlayViewControllerBase::getGemTarget(int /*gemKind*/) {
    return nullptr;
}

// --- Drag and drop ---

void PlayViewControllerBase::onDragStart(const board::DragStarEvent& e) {
    // InputEnabled is deliberately not part of this test: a piece can be lifted while a placement
    // sequence still runs, and the move and release handlers check the flag instead.
    if (RoundEnded || !e.Target)
        return;
    stopGuideHand();
    // Held weakly, so a drag never keeps a removed piece alive. A second pick-up replaces the
    // first, whose own release is then ignored by onDragEnd.
    DraggedPiece = e.Target->weak_from_this();
    if (auto* a = audio())
        a->PlayPickUp();
    if (Tray)
        Tray->BringToFront(*e.Target);
}

void PlayViewControllerBase::onTouchMove(ui::InputEvent& /*e*/) {
    auto piece = DraggedPiece.lock();
    if (!piece || !InputEnabled || RoundEnded || !Board)
        return;
    stopGuideHand();
    piece->ClearHighlights();
    auto cells = Board->GetPreviewCells(piece.get());
    // No cells under the piece means the old preview must go as well. Otherwise a release here
    // would still drop the piece at the last place it fitted.
    if (!cells || cells->empty()) {
        forgetPreview();
        return;
    }
    // onDragEnd places on this stored set and computes nothing anew, so the piece lands where the
    // preview last showed it.
    PreviewCells = std::move(cells);
    Board->ClearPreview(&*PreviewCells);
    const board::Vec3f at = piece->position();
    // Converted now, while the piece still has a position. afterPlacement uses the value later as
    // the anchor of the score popup.
    if (BoardPanel && uiRoot)
        DropPosition = uiRoot->localToOther({at.x, at.y}, *BoardPanel);
    // Until the guide is completed, a preview off the step's target is forgotten, so letting go
    // there counts as giving up rather than as a placement.
    if (GameModel->guideCompleted.get() != 1 && !isOnGuideTarget(BeginnerGuideStep)) {
        forgetPreview();
        return;
    }
    for (const auto& [cell, one] : *PreviewCells) {
        (void)one;
        board::BoardCell* c = Board->GetCell(cell->x, cell->y);
        c->ShowPreviewSkin(piece->colorUrl());
        c->SetPreview(true);
    }
    // Touch moves come in a stream, so the key is compared with the last one and the haptic tick
    // fires only when it changes to a non-empty value. Holding a piece over the same completable
    // lines ticks once.
    const std::string key = Board->HighlightCompletableLines(*piece);
    if (key != LastPreviewLines) {
        LastPreviewLines = key;
        if (!key.empty())
            if (auto* a = audio())
                a->HapticTick();
    }
}

// Board must not be null; onTouchMove has checked it. Emptying LastPreviewLines lets the same
// lines tick again when the piece returns to them.
void PlayViewControllerBase::forgetPreview() {
    Board->ClearLineHighlights();
    Board->ClearPreview(nullptr);
    PreviewCells.reset();
    LastPreviewLines.clear();
}

void PlayViewControllerBase::onDragEnd(const board::DragEndEvent& e) {
    auto piece = DraggedPiece.lock();
    // Another finger's piece, still dragged by this one: only the dragged
    // piece's own release drops it.
    if (piece && e.Target != piece.get())
        return;
    // Cleared ahead of the checks below, so a release while input is off or the round is over
    // still ends the drag.
    DraggedPiece.reset();
    if (!piece || RoundEnded || !InputEnabled || !Board)
        return;
    if (!PreviewCells) {
        Board->ClearPreview(nullptr);
        if (auto* a = audio())
            a->PlayGiveUp();
        return;
    }
    if (piece->mayOverlap())
        onSuperShapePlaced();
    // Moving the set out leaves the optional engaged, so the reset is what actually marks that
    // there is no preview.
    const board::CellSet cells = std::move(*PreviewCells);
    PreviewCells.reset();
    Board->PlaceOnCells(*piece, cells);
    // One call per covered cell: a piece of four cells calls PlayPutDown four times.
    if (auto* a = audio())
        for (std::size_t i = 0; i < cells.size(); ++i)
            a->PlayPutDown();
    // The view goes now; the piece itself is kept by the sequence that reads
    // it (the super shape is not the tray's: it holds its own).
    if (Tray)
        Tray->RemovePiece(*piece, true);
    // Started after the piece has left the tray, because the sequence deals new pieces when it
    // finds the tray empty.
    startRoutine(afterPlacement(piece));
    if (Board)
        Board->ClearLineHighlights();
    LastPreviewLines.clear();
}

// Having no preview, or an empty one, is ruled out first, since all_of is true for an empty range.
bool PlayViewControllerBase::isOnGuideTarget(int step) const {
    if (!PreviewCells || PreviewCells->empty())
        return false;
    auto all = [&](auto&& pred) {
        return std::all_of(PreviewCells->begin(), PreviewCells->end(),
                           [&](const auto& entry) { return pred(*entry.first); });
    };
    // Step 1 wants column 4, rows 2 to 4, and step 2 wants row 4, columns 3 to 5. Cells (4,2),
    // (4,3), (4,4) pass step 1; a cell at (5,3) fails both. Only lying inside is tested, not
    // filling the target. Any other step refuses every preview.
    switch (step) {
        case 1:
            return all([](const board::BoardCell& c) { return c.x == 4 && c.y >= 2 && c.y <= 4; });
        case 2:
            return all([](const board::BoardCell& c) { return c.y == 4 && c.x >= 3 && c.x <= 5; });
        default:
            return false;
    }
}

// --- The placement sequence and the round ---

int PlayViewControllerBase::clearScore(int lines) {
    // The per-line value is 10 * lines - 10 but at least 10, which keeps a single line from
    // scoring 0. One line gives 10, two give 2 * 10 = 20, three give 3 * 20 = 60, four give 4 * 30
    // = 120.
    return lines <= 0 ? 0 : lines * std::max(10 * lines - 10, 10);
}

int PlayViewControllerBase::goalPercent(int done, int total) {
    if (total <= 0)
        return 100;
    // Both counts become floats before the division; integer division would give 0 for every
    // unfinished goal. 7 of 8 is 87.5 and yields 87.
    return static_cast<int>(static_cast<float>(done) / static_cast<float>(total) * 100.0f);
}

void PlayViewControllerBase::countCombo(int lines) {
    if (lines >= 1) {
        // The first clear only opens a streak, as EliminateTimes is still 0. Clear, clear, miss,
        // miss, clear leaves ComboNum at 0, 1, 1, 1, 2.
        if (NonEliminateTimes <= 2 && EliminateTimes >= 1)
            ++ComboNum;
        ++EliminateTimes;
        NonEliminateTimes = 0;
        arch::bus().send(data::ClearLineTaskEvent(lines));
    } else if (++NonEliminateTimes >= 3) {
        // A third miss in a row wipes all three counters, so the next clear opens a new streak
        // instead of extending the old one.
        ComboNum = NonEliminateTimes = EliminateTimes = 0;
    }
}

// The order of steps carries the rules. Lines are cleared and scored before the deal, so the tray
// is dealt by the updated board and getScore(); the deal precedes isRoundOver, so the round is
// judged with the new pieces. Board and Tray must both exist.
engine::Routine PlayViewControllerBase::afterPlacement(std::shared_ptr<board::ShapePiece> piece) {
    Board->HideHintMarkers();
    // Stays false through the sequence unless an override of playScoreAnimation sets it again; in
    // this class only resetRoundState turns it back on.
    InputEnabled = false;
    const board::ClearedLines cleared = Board->ClearFullLines();
    const ScoreData score = scorePlacement(cleared.rows, cleared.columns, cleared.gems, *piece);
    // No deal when the moves have run out, nor in the guide, which deals its
    // own scripted pieces.
    if (MovesLeft != 0 && Tray->pieces().empty() && GameModel->guideCompleted.get() == 1)
        Tray->DealShapes(false, getScore(), 3);
    bool won = false;
    const bool over = isRoundOver(won);
    // Set before the animation is awaited, so drags are refused while it plays even if the
    // animation turns input on again.
    RoundEnded = over;
    if (over)
        Tray->SetAllGreyed(true);
    else
        greyOutUnplaceable();
    const engine::Vec2 position = scorePopupPosition(cleared.rows, cleared.columns, DropPosition);
    co_await playScoreAnimation(position, score, piece->colorUrl(), cleared.rows, cleared.columns,
                                cleared.gems);
    Board->ClearPreview(nullptr);
    if (!over)
        co_return;
    // The extra wait of 0.8 seconds applies only when this last placement cleared gems; otherwise
    // roundOver follows the animation directly.
    if (!cleared.gems.empty())
        co_await engine::waitSeconds(kGemFlightWaitSec);
    co_await roundOver(won);
}

// The arguments are taken by value because a coroutine keeps its own copies in its frame, so an
// override may still read them after it has suspended.
engine::Routine PlayViewControllerBase::playScoreAnimation(
    engine::Vec2 /*position*/, ScoreData /*score*/, std::string /*colorUrl*/,
    std::vector<int> /*rows*/, std::vector<int> /*columns*/,
    std::vector<board::CollectFlyInfo> /*gemFlights*/) {
    co_return;
}

engine::Routine PlayViewControllerBase::roundOver(bool /*won*/) {
    RoundEnded = true;
    co_return;
}

// afterPlacement looks at `won` only when this returns true, so the value set here has no effect
// as long as the answer is false.
bool PlayViewControllerBase::isRoundOver(bool& won) {
    won = true;
    return false;
}

ScoreData PlayViewControllerBase::scorePlacement(
    const std::vector<int>& /*rows*/, const std::vector<int>& /*columns*/,
    const std::vector<board::CollectFlyInfo>& /*gemFlights*/, const board::ShapePiece& /*piece*/) {
    return {};
}

void PlayViewControllerBase::startRound() {
    // Memory of disposed objects is released at the end of every frame
    // already; nothing more to free here.
    data::GameModel& m = *GameModel;
    m.gamesStarted.set(m.gamesStarted.get() + 1);
    // Read after the increment, so the count includes the round now starting.
    const int games = m.gamesStarted.get();
    // Asks only while no rating is stored, on the configured round and on every 15th. With a
    // configured value of 4, that means rounds 4, 15, 30 and so on.
    if (m.ratingStars.get() <= 0 && games > 0 &&
        (games == services::RemoteConfigManager::GetConfigInt(
                      services::RemoteConfigManager::KRatingUsRounds) ||
         games % 15 == 0))
        m.ratingPromptPending.set(1);
    RoundEnded = false;
    resetRoundState();
    if (Tray) {
        Tray->setDealtCount(0);
        Tray->RollHelperThreshold();
    }
    stopGuideHand();
}

// The count is read before startRound sets it back to 0. At 3 no interstitial is asked for; from 4
// on it is.
void PlayViewControllerBase::restartRound() {
    if (Tray && Tray->dealtCount() > 3)
        if (auto* ads = services::InterstitialAdController::Instance())
            ads->TryShowInterstitial(services::placements::kInterstitialRestart);
    startRound();
}

void PlayViewControllerBase::goHome() {
    using services::RemoteConfigManager;
    // Only a configured value of 1 asks for the interstitial, and it shares the placement used by
    // restartRound.
    if (RemoteConfigManager::GetConfigInt(RemoteConfigManager::KShowBackHomeAd) == 1)
        if (auto* ads = services::InterstitialAdController::Instance())
            ads->TryShowInterstitial(services::placements::kInterstitialRestart);
    GameModel->homeTab.set(1);
    app().loadScene(shell::scenes::kHome);
}

// Clears the board, tray, combo counters and drag state. score_, MovesLeft, ShareTimes and
// ReviveTimes are left alone, so a round that needs them fresh has to set them elsewhere.
void PlayViewControllerBase::resetRoundState() {
    if (Board)
        Board->ResetCells();
    if (Tray)
        Tray->ClearPieces();
    ComboNum = NonEliminateTimes = EliminateTimes = 0;
    InputEnabled = true;
    PreviewCells.reset();
    // A finger may still be down when the round is reset. With no dragged piece, its later moves
    // and release do nothing.
    DraggedPiece.reset();
}

bool PlayViewControllerBase::greyOutUnplaceable() {
    bool any = false;
    // Runs through the whole tray without stopping at the first hit, because a piece that fits
    // again after a clear must also lose its grey.
    for (const auto& p : Tray->pieces()) {
        const bool grey = !Board->CanPlaceAnywhere(*p);
        p->SetGreyed(grey);
        any = any || grey;
    }
    return any;
}

// An empty tray answers false: none_of is true for an empty range and would otherwise report a
// lost position with no piece to place.
bool PlayViewControllerBase::noShapeFits() const {
    if (!Tray || Tray->pieces().empty())
        return false;
    return std::none_of(Tray->pieces().begin(), Tray->pieces().end(),
                        [&](const auto& p) { return Board->CanPlaceAnywhere(*p); });
}

void PlayViewControllerBase::countRewardUse(bool shared, int count) {
    data::GameModel& m = *GameModel;
    // Today's counter and the total rise by the same amount. A share also raises ShareTimes, which
    // lives on this screen and not in the model.
    auto add = [count](auto& value) { value.set(value.get() + count); };
    if (shared) {
        ShareTimes += count;
        add(m.shareBonusesToday);
        add(m.shareBonusesTotal);
    } else {
        add(m.adBonusesToday);
        add(m.adBonusesTotal);
    }
}

engine::Vec2 PlayViewControllerBase::scorePopupPosition(const std::vector<int>& rows,
                                                        const std::vector<int>& columns,
                                                        engine::Vec2 drop) const {
    // Starts from the drop point and replaces at most one axis. Columns alone set x: column tops
    // at x 100 and 300 give 200, with y kept. Once a row is cleared, only y is taken from the rows
    // and x stays at the drop, even if columns went too. With three or more lines, the first and
    // last decide.
    engine::Vec2 p = drop;
    if (rows.empty() && !columns.empty()) {
        p.x = Board->GetColumnTopPosition(columns.front()).x;
        if (columns.size() >= 2)
            p.x = (p.x + Board->GetColumnTopPosition(columns.back()).x) * 0.5f;
    }
    if (!rows.empty()) {
        p.y = Board->GetRowStartPosition(rows.front()).y;
        if (rows.size() >= 2)
            p.y = (p.y + Board->GetRowStartPosition(rows.back()).y) * 0.5f;
    }
    return p;
}

// --- Pause menu ---

void PlayViewControllerBase::openPauseMenu() {
    // Saved before the menu appears, since its buttons can leave or restart the round.
    saveGame();
    // The window is built once and reused, so its handlers are attached a single time and are
    // bound to life_, which teardown releases.
    if (!PauseMenu) {
        auto menu = ui::make<shell::PauseMenuWindow>();
        menu->onHome.set(life_, [this] { goHome(); });
        menu->onRestart.set(life_, [this] { restartRound(); });
        PauseMenu = keepWindow(menu);
    }
    PauseMenu->show();
}

// --- The guide's hand ---

void PlayViewControllerBase::showGuideHand(engine::Vec2 target, engine::Vec2 offset,
                                           engine::Vec2 scale) {
    board::ShapePiece* piece = Tray ? Tray->GetPiece(0) : nullptr;
    if (!piece || !uiRoot)
        return;
    // An earlier demonstration is removed first, since the fields below hold just one copy and one
    // hand. When there is no first piece or no root, the return above leaves a running one
    // untouched.
    stopGuideHand();
    GuideCopy = board::PieceView::CloneForDemo(*piece);
    board::PieceView* view = board::PieceView::of(*GuideCopy);
    if (!view) {
        GuideCopy.reset();
        return;
    }
    // The scale multiplies the copy's own: a copy at 0.5 with a factor of 2 ends at 1.
    const board::Vec2f s = GuideCopy->scale();
    GuideCopy->setScale({s.x * scale.x, s.y * scale.y});
    const board::Vec3f from0 = GuideCopy->position();
    const engine::Vec2 from{from0.x + offset.x, from0.y + offset.y};
    GuideCopy->setPosition({from.x, from.y, 0});
    uiRoot->addChild(view->component()->shared_from_this());

    GuideHand = ui::make<ui::Image>();
    GuideHand->setUrl(kGuideHandUrl);
    GuideHand->setSize(122, 124);
    GuideHand->setPivot(0.15f, 0.1f, true);
    GuideHand->setScale(scale);
    GuideHand->setPosition(from);
    // The hand lies over the tray piece it points at, so it must let touches through for the
    // player to grab that piece.
    GuideHand->setTouchable(false);
    uiRoot->addChild(GuideHand);

    // The callbacks hold weak references, so the tweens do not keep the copy or the hand alive,
    // and an update after their release does nothing.
    std::weak_ptr<board::ShapePiece> copy = GuideCopy;
    // Both tweens share start, target, duration and ease, which keeps the piece under the hand.
    // They repeat for ever, so the completion callbacks run only when stopGuideHand kills them as
    // completed.
    GuideShapeTween = ui::tweens()
                          .to(from, target, kGuideGlideSec)
                          .setEase(ui::Ease::QuartOut)
                          .setRepeat(-1)
                          .setTarget(*view->component())
                          .onUpdate([copy](const ui::TweenValue& v) {
                              if (auto c = copy.lock())
                                  c->setPosition({v.x, v.y, 0});
                          })
                          .onComplete([copy] {
                              if (auto c = copy.lock())
                                  c->DisposePiece();
                          });
    std::weak_ptr<ui::Image> hand = GuideHand;
    GuideHandTween = ui::tweens()
                         .to(from, target, kGuideGlideSec)
                         .setEase(ui::Ease::QuartOut)
                         .setRepeat(-1)
                         .setTarget(*GuideHand)
                         .onUpdate([hand](const ui::TweenValue& v) {
                             if (auto h = hand.lock())
                                 h->setPosition(v.x, v.y);
                         })
                         .onComplete([hand] {
                             if (auto h = hand.lock())
                                 h->dispose();
                         });
}

void PlayViewControllerBase::stopGuideHand() {
    // Killed as completed: the completions dispose the copy and the hand.
    GuideShapeTween.kill(true);
    // The kills come before the resets below, because each completion locks a weak reference that
    // could find nothing once its owner is released.
    GuideHandTween.kill(true);
    GuideShapeTween = {};
    GuideHandTween = {};
    // The completion may have disposed the copy already, so DisposePiece, and dispose on the hand,
    // must tolerate a second call. With no demonstration running, the whole method does nothing,
    // which lets onTouchMove call it freely.
    if (GuideCopy)
        GuideCopy->DisposePiece();
    GuideCopy.reset();
    if (GuideHand)
        GuideHand->dispose();
    GuideHand.reset();
}

}  // namespace play
